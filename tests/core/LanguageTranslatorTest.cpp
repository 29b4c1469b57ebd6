#include "support/GameTest.h"

namespace quillo {
namespace {

using LanguageTranslatorTest = GameTest;

TEST_F(LanguageTranslatorTest, GivesTheEmptyTextForWhateverTheFileLacks)
{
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

} // namespace
} // namespace quillo
