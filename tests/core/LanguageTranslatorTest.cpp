#include "engine/storage/Files.h"
#include "support/GameTest.h"

#include <filesystem>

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

    assetFolder = dataFolder + "/assets";
    std::filesystem::copy(QUILLO_ASSET_DIR, assetFolder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::create_symlinks);
    launch();
    me_Language = "HINDI";
    for (const auto& [file, play] : cases) {
        ASSERT_TRUE(writeFileSafely(assetFolder + "/LanguageData/LanguageData.json", file));
        LanguageTranslator::getInstance()->LoadTranslationFile();
        EXPECT_EQ(translate("Play"), play) << file;
    }
}

} // namespace
} // namespace quillo
