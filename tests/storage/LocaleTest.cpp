#include "StorageTest.h"
#include "engine/base/Format.h"
#include "engine/storage/Store.h"

#include <clocale>

namespace engine {
namespace {

using LocaleTest = StorageTest;

TEST_F(LocaleTest, NumbersKeepTheirPointUnderADecimalComma)
{
    // No such locale need be installed, so one is made. It defines only numbers, which localedef warns of.
    put("source", "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n");
    put("charmap", "<code_set_name> ANSI_X3.4-1968\n<escape_char> /\nCHARMAP\n<U0000>..<U007F> /x00\nEND CHARMAP\n");
    std::ignore = std::system(("cd '" + folder + "' && localedef -c -f ./charmap -i ./source ./comma 2>log").c_str());
    setenv("LOCPATH", folder.c_str(), 1);
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "comma"));
    ASSERT_EQ(std::to_string(2.5), "2,500000");

    EXPECT_EQ(formatText("%.2f s", 2.5), "2.50 s");
    {
        Store store(path("settings.db"));
        store.setFloat("life", 10.62F);
        store.flush();
    }
    EXPECT_EQ(Store(path("settings.db")).getFloat("life"), 10.62F);

    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
}

} // namespace
} // namespace engine
