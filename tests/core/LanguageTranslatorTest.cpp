/*
 * Swaps the language file for prepared texts, launches, and checks what translate() returns for
 * present, missing and damaged entries, and how often it logs a gap.
 */
#include "support/GameTest.h"

namespace quillo {
namespace {

using LanguageTranslatorTest = GameTest;

TEST_F(LanguageTranslatorTest, GivesTheEmptyTextForWhateverTheFileLacks)
{
    // Bytes after the closing brace are tolerated and %s is handed on untouched. A wrong type, a
    // missing language or a file cut off in mid-text gives an empty text, with no fall back to
    // English.
    const struct {
        const char* file;
        const char* play;
    } cases[] = {
        {R"({"Play":{"ENGLISH":"Go","HINDI":"खेलें %s"}} trailing bytes)", "खेलें %s"},
        {R"({"Play":{"ENGLISH":"Go"}})", ""},
        {R"({"Play":{"HINDI":7}})", ""},
        {R"({"Play":"Go"})", ""},
        {R"({"Play":{"HINDI":"खे)", ""},
        {"[]", ""},
        {"", ""},
    };

    for (const auto& [file, play] : cases) {
        replaceAsset("LanguageData/LanguageData.json", file);
        launch([] { store().setString(key::Language, "HINDI"); });
        wait(0.6);
        EXPECT_EQ(translate("Play"), play) << file;
    }
}

TEST_F(LanguageTranslatorTest, ReportsATextThatItLacksOnceInEachLanguage)
{
    std::vector<std::string> errors;
    setLogSink([&errors](LogLevel kind, std::string_view line) {
        if (kind == LogLevel::Error)
            errors.emplace_back(line);
    });
    replaceAsset("LanguageData/LanguageData.json", R"({"Play":{"ENGLISH":"Go","HINDI":"खेलें"}})");
    launch();
    wait(0.6);

    // Of fifteen calls only four log an error. The second "Stop" in a round is silent, and so are
    // the returns to HINDI and ODIA, so the record is kept per language and outlasts a change.
    for (const char* language : {"ENGLISH", "HINDI", "ODIA", "HINDI", "ODIA"}) {
        me_Language = language;
        translate("Play");
        translate("Stop");
        translate("Stop");
    }
    setLogSink({});
    EXPECT_EQ(errors, (std::vector<std::string>{"there is no ENGLISH text for the tag \"Stop\"",
                                                "there is no HINDI text for the tag \"Stop\"",
                                                "there is no ODIA text for the tag \"Play\"",
                                                "there is no ODIA text for the tag \"Stop\""}));
}

} // namespace
} // namespace quillo
