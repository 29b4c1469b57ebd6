/*
 * Feeds small XML files to the parser and compares the callbacks with an expected list. The
 * fixture is itself the delegate: parse() hands over `*this`, and each callback adds one entry to
 * `heard`. Neither parse() nor the callbacks clear `heard`, so a second parse in one test adds to
 * the first.
 */
#include "engine/storage/SaxParser.h"

#include "StorageTest.h"
#include "engine/app/Engine.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SaxParserTest : public StorageTest, SaxDelegate {
public:
    bool parse(std::string_view name)
    {
        // The engine has to exist only while the asset is read. Both of its folders are the
        // fixture's, so that a file written with put() is found by its bare name.
        HeadlessPlatform platform;
        const Engine running(platform, {folder, folder});
        return parseXmlAsset(name, *this);
    }

    std::vector<std::string> heard;

private:
    void startElement(std::string_view name, const Attributes& attributes) override
    {
        heard.push_back("start " + std::string(name));
        for (const auto& [key, value] : attributes)
            heard.back().append(" ").append(key).append("=").append(value);
    }
    void endElement(std::string_view name) override { heard.push_back("end " + std::string(name)); }
    void textHandler(std::string_view text) override { heard.emplace_back(text); }
};

TEST_F(SaxParserTest, ReportsElementsAttributesAndWholeTexts)
{
    put("a.xml", "<Levels><Set to='9' from='&#49;'/>शब्द &amp;\nmore</Levels>");
    EXPECT_TRUE(parse("a.xml"));
    // `to` stands first in the file but `from` is heard first, so the order expected is that of
    // the keys. The reference `&#49;` arrives as 1, and the text around `&amp;` as one piece.
    EXPECT_THAT(heard, ElementsAre("start Levels", "start Set from=1 to=9", "end Set", "शब्द &\nmore", "end Levels"));
}

TEST_F(SaxParserTest, AMalformedOrMissingDocumentGetsOneClearLine)
{
    put("a.xml", "<Levels>\n<Set></Levels>");
    EXPECT_FALSE(parse("a.xml"));
    EXPECT_THAT(heard, ElementsAre("start Levels", "\n", "start Set"));
    // By the end the bad file has been parsed three times and the absent one twice, yet each may
    // have logged one line only.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(parse("a.xml"));
        EXPECT_FALSE(parse("missing.xml"));
    }
    EXPECT_THAT(errors, ElementsAre(HasSubstr("a.xml, line 2"), HasSubstr("missing.xml")));
}

} // namespace
} // namespace engine
