/*
 * Checks how labels measure, wrap, align, shrink and draw their text. The tests compare the
 * content size, ink box and baseline that a label reports with one another and with the lit pixels
 * of a rendered frame, in which the rows count downwards while design units count upwards. Text in
 * several scripts is also followed into the Pango layout to see which font was picked. The log
 * lines gathered by the fixture show what a label complained of.
 */
#include "RenderTest.h"

#include "engine/scene/Label.h"
#include "engine/text/Fonts.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using LabelTest = RenderTest;

Font arial(float size)
{
    return Font::system("Fonts/arial.ttf", size);
}

// Measures a label made afresh for the call, so that a result can stand as the reference for a
// label that was changed step by step. A zero side of the box leaves that side to the text.
Size sizeOf(std::string_view text, float fontSize = 30, Size box = {})
{
    return make<Label>(text, arial(fontSize), box)->getContentSize();
}

TEST_F(LabelTest, BoxesGiveTheContentSize)
{
    const Size line = sizeOf("one two three");
    EXPECT_NEAR(line.width, 195.0, 0.5);
    EXPECT_NEAR(line.height, 34.5, 0.1);
    EXPECT_EQ(sizeOf("one two three", 30, {0, 420}), Size(line.width, 420));
    EXPECT_EQ(sizeOf("one two three", 30, {130, 420}), Size(130, 420));
    // The line is about 195 units wide, so a box of 130 breaks it into two lines; with no height
    // given, the box grows to fit both.
    EXPECT_EQ(sizeOf("one two three", 30, {130, 0}), Size(130, 2 * line.height));
    EXPECT_EQ(sizeOf("one\none two three"), Size(line.width, 2 * line.height));
    // Spaces at both ends count towards the width, and are not trimmed.
    EXPECT_NEAR(sizeOf(" one two three ").width, line.width + 2 * sizeOf(" ").width, 0.01);
    EXPECT_GT(sizeOf(" ").width, 8);
    EXPECT_NEAR(sizeOf("one two three", 17.5).width, line.width * 17.5 / 30, 0.01);
    EXPECT_EQ(sizeOf(""), Size(0, line.height));
    EXPECT_EQ(sizeOf("one", 0), Size());
    EXPECT_LE(sizeOf("ಸ್ತ್ರೀ\nతెలుగు\nहिन्दी").height, 128);

    // Text and size are set after creation here, and must lead to the same size as a label built
    // with them.
    const auto label = make<Label>("", Font::trueType("Fonts/arial.ttf", 15));
    label->setString("one two three");
    label->setFontSize(30);
    EXPECT_EQ(label->getContentSize(), line);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(LabelTest, TextIsAlignedInItsBoxAndDrawnWhereItsInkBoxSays)
{
    Label* label = scene->addChild(make<Label>("HH", arial(60), Size(400, 420)), {.at = {384, 512}});
    // The middles for left and right lie 43 units from their own edge of the 400 wide box, since
    // 400 - 357 = 43.
    for (const auto& [align, middle] :
         {std::pair(TextAlign::Left, 43), {TextAlign::Centre, 200}, {TextAlign::Right, 357}}) {
        label->setAlignment(align);
        const Rect ink = label->getInkBox();
        EXPECT_NEAR(ink.centre().x, middle, 1);
        EXPECT_NEAR(ink.centre().y, 210, 1);
        render();
        EXPECT_NEAR(litArea().left, label->toWorldSpace(ink.origin).x, 1.5);
    }

    // Marks far above and below the line, in a box too low for them.
    label->setBox({0, 10});
    label->setString("ర్స్త్రీ र्द्धूँ");
    label->setCentredOnInk(true);
    render();
    const PixelRect lit = litArea();
    EXPECT_NEAR(lit.height(), label->getInkBox().size.height, 2);
    // The label stands at 512, so equal room above and below the ink makes the two rows add up to
    // 2 * 512 = 1024.
    EXPECT_NEAR(lit.top + lit.bottom, 1024, 2);
}

TEST_F(LabelTest, LabelsWithOneBaselineDropStandOnOneLineWhateverSizeTheyShrinkTo)
{
    Label* marked = scene->addChild(make<Label>("र्द्धूँ", arial(60)), {.at = {300, 512}});
    Label* shrunk = scene->addChild(make<Label>("HH", arial(60)), {.at = {500, 512}});
    // Only the width is limited, as a height of 0 sets no bound.
    shrunk->shrinkToFit({20, 0});
    for (Label* label : {marked, shrunk}) {
        label->setBaselineDrop(12);
        // Both labels stand at 512, and a drop of 12 puts the baseline at 512 - 12 = 500, whatever
        // the font size has become.
        EXPECT_NEAR(label->toWorldSpace({0, label->getBaseline()}).y, 500, 0.01);
        EXPECT_NEAR(label->toWorldSpace(label->getInkBox().centre()).x, label->getPosition().x, 0.01);
    }
    EXPECT_LE(shrunk->getInkBox().size.width, 20);
    EXPECT_NEAR(shrunk->getInkBox().bottom(), shrunk->getBaseline(), 1) << "H stands on the baseline";
}

TEST_F(LabelTest, ShrinksToFitAndGrowsBack)
{
    const auto label = make<Label>("A rather long caption", arial(30));
    label->shrinkToFit({200, 0});
    EXPECT_NEAR(label->getContentSize().width, 195, 5);
    label->setString("OK");
    EXPECT_EQ(label->getContentSize(), sizeOf("OK"));

    const auto wrapped = make<Label>("Congratulations", arial(30), Size(150, 0));
    EXPECT_GT(wrapped->getContentSize().height, 60);
    wrapped->shrinkToFit({});
    EXPECT_LT(wrapped->getContentSize().height, 30) << "a word is not broken";
}

TEST_F(LabelTest, IsAsSharpInsideAStretchedButtonAndFadesWithItsShadow)
{
    // The two scales undo each other's distortion: 8 * 0.5 across and 0.5 * 8 upwards both make 4,
    // so the letter must look like one set four times as large.
    Node* button = scene->addChild(make<Node>(), {.at = {384.3, 512.4}, .scale = {8, 0.5}});
    Label* label = button->addChild(make<Label>("L", arial(50)), {.scale = {0.5, 8}});
    render();
    const PixelRect letter = litArea();
    // Pixel rows count from the top, and the points for reading colours count from the bottom.
    const auto baseline = static_cast<float>(1024 - letter.bottom);
    EXPECT_NEAR(letter.height(), 138, 1);
    EXPECT_EQ(colorAt({384, baseline}), colors::White);
    EXPECT_EQ(colorAt({static_cast<float>(letter.left + 1), 512}), colors::White);

    label->enableShadow({255, 0, 0, 128}, {2, -2});
    label->setOpacity(128);
    render();
    // The shadow lies 2 * 4 = 8 units below the letter, so 4 units below the baseline there is
    // shadow alone. Its red is halved twice, by its own alpha and by the label's opacity: 255 to
    // 128 to 64.
    EXPECT_THAT(colorAt({384, baseline - 4}), IsAbout(Color(64, 0, 0)));
}

TEST_F(LabelTest, EveryLanguageIsSetInItsSansFaceWithJoinedConjuncts)
{
    struct Case {
        const char* family;
        const char* name;
        std::string half; ///< A consonant and its virama,
        std::string rest; ///< and one that joins it.
    };
    const Case cases[] = {
        {"Liberation Sans", "English", "", ""},      {"Noto Sans Devanagari", "हिन्दी", "क्", "ष"},
        {"Noto Sans Devanagari", "मराठी", "ज्", "ञ"}, {"Noto Sans Kannada", "ಕನ್ನಡ", "ಕ್", "ಕ"},
        {"Noto Sans Tamil", "தமிழ்", "ஸ்", "ரீ"},       {"Noto Sans Telugu", "తెలుగు", "ద్", "ద"},
        {"Noto Sans Malayalam", "മലയാളം", "ട്", "ട"}, {"Noto Sans Bengali", "বাংলা", "ক্", "ষ"},
        {"Noto Sans Gujarati", "ગુજરાતી", "ક્", "ષ"},  {"Lohit Odia", "ଓଡ଼ିଆ", "କ୍", "ଷ"},
        {"Noto Sans Gurmukhi", "ਪੰਜਾਬੀ", "ਪ੍", "ਰ"},
    };
    Label* label = scene->addChild(make<Label>("", arial(30)), {.at = {384, 512}});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        label->setString(test.name + test.half + test.rest);
        EXPECT_EQ(label->countMissingGlyphs(), 0);
        render();
        EXPECT_NEAR(litArea().width(), label->getContentSize().width, 8);
        if (!test.half.empty()) {
            // Set side by side, the two parts would be as wide as their sum; a joined form has to
            // save more than 2 units.
            EXPECT_LT(sizeOf(test.half + test.rest).width, sizeOf(test.half).width + sizeOf(test.rest).width - 2);
        }

        const auto layout = Fonts::shared().makeLayout(arial(30));
        pango_layout_set_text(layout.get(), test.name, -1);
        const auto* firstRun =
            static_cast<PangoGlyphItem*>(pango_layout_get_line_readonly(layout.get(), 0)->runs->data);
        // The description belongs to the caller and has to be freed. The family name read from it
        // lives inside it, so it must last until the comparison is done.
        const Owned<PangoFontDescription, pango_font_description_free> face(
            pango_font_describe(firstRun->item->analysis.font));
        EXPECT_STREQ(pango_font_description_get_family(face.get()), test.family);
    }
    // This code point is set aside for private use, so the fonts have no glyph for it, while the
    // letter before it is found.
    label->setString("a\U0010FFFD");
    EXPECT_EQ(label->countMissingGlyphs(), 1);
}

TEST_F(LabelTest, AMissingFontAndInvalidTextAreLoggedAndStillShown)
{
    // The second round asks for the same absent font, yet the log below holds one line for it.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(make<Label>("one", Font::trueType("Fonts/absent.ttf", 30))->getContentSize(),
                  make<Label>("one", Font::system("Liberation Sans", 30))->getContentSize());

    // The first two bytes begin a sequence of three that is cut short by the space, and 0xFF
    // occurs nowhere in UTF-8.
    Label* label = scene->addChild(make<Label>("one\xE0\xA4 two\xFF", arial(30)), {.at = {384, 512}});
    label->shrinkToFit({140, 0});
    render();
    EXPECT_GT(litArea().width(), sizeOf("one two").width);
    EXPECT_THAT(errors,
                ElementsAre(HasSubstr("absent.ttf"), R"(A label's text is not valid UTF-8: one\xE0\xA4 two\xFF)"));
}

} // namespace
} // namespace engine
