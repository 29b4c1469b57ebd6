/*
 * Types into a text field and checks its text, its events and whether the platform's text input is
 * on. A tap on the field attaches it; typed text has no effect before that or after it has given
 * up the keyboard. The length limit counts code points but cuts between whole letters, so the text
 * kept can be shorter than the limit.
 */
#include "EngineTest.h"

#include "engine/scene/TextField.h"

namespace engine {
namespace {

constexpr Vec2 OnField{384, 700};

class TextFieldTest : public EngineTest {
public:
    TextFieldTest()
    {
        field->setListener([this](TextField&, TextField::Event event) {
            // Indexed by the event's value, so the names must stay in the order of the
            // enumerators.
            constexpr const char* Names[] = {"attached", "detached", "inserted", "deleted"};
            journal.add(Names[static_cast<int>(event)]);
        });
    }

    void type(std::string text) { send({.kind = Kind::Text, .text = std::move(text)}); }

    TextField* field =
        scene().addChild(make<TextField>("Name", Font::system("Arial", 35), Size{300, 80}), {.at = OnField});
};

TEST_F(TextFieldTest, CountsCodePointsAndReportsOnlyRealChanges)
{
    field->setMaxLength(4);
    type("unheard");
    tap(OnField);
    tap(OnField);
    press(Key::Backspace);
    type("\n");
    EXPECT_EQ(journal.take(), "attached");

    type("é");
    type("कमला");
    // The limit of four leaves room for three of the word's four code points, but the third would
    // lose its vowel sign. That letter is dropped whole, which leaves three code points in the
    // field.
    EXPECT_EQ(field->getString(), "éकम");
    // Past the limit nothing more is taken, not even what would fit, until a deletion.
    type("x");
    EXPECT_EQ(field->getString(), "éकम");
    press(Key::Backspace);
    type("xy");
    EXPECT_EQ(field->getString(), "éकxy");
    EXPECT_EQ(journal.take(), "inserted inserted deleted inserted");
}

TEST_F(TextFieldTest, EndsAtAWholeLetterInEveryScript)
{
    // Each word past a limit of three: a vowel, then a conjunct of a consonant, a virama and a consonant.
    const std::pair<std::string, std::string> cases[] = {
        {"अक्षर", "अ"},
        {"অক্ষর", "অ"},
        {"ਅਪ੍ਰੈਲ", "ਅ"},
        {"અક્ષર", "અ"},
        {"ଅକ୍ଷର", "ଅ"},
        {"అక్షర", "అ"},
        {"ಅಕ್ಷರ", "ಅ"},
        {"അക്ഷര", "അ"},
        // A Tamil virama ends a letter; an accent belongs to its letter.
        {"அக்கா", "அக்"},
        {"cafe\u0301s", "caf"},
    };
    field->setMaxLength(3);
    for (const auto& [typed, kept] : cases) {
        tap(OnField);
        type(typed);
        EXPECT_EQ(field->getString(), kept) << typed;
        // Emptying the field by deletions also lifts the refusal that typing past the limit has
        // left, so the next word starts afresh.
        while (!field->getString().empty())
            press(Key::Backspace);
        press(Key::Enter);
    }
}

TEST_F(TextFieldTest, GivesUpTheKeyboard)
{
    addProbe(scene(), "behind", {.z = -1});
    const std::pair<Callback, std::string> cases[] = {
        {[&] { press(Key::Enter); }, "attached detached behind.key"},
        {[&] { press(Key::Back); }, "attached detached behind.key"},
        {[&] {
             tap({10, 10});
         },
         "attached detached behind.began behind.ended"},
        {[&] { field->removeFromParent(); }, "attached"},
    };
    for (const auto& [leave, heard] : cases) {
        tap(OnField);
        EXPECT_TRUE(platform.textInput);
        leave();
        type("x");
        EXPECT_FALSE(platform.textInput);
        EXPECT_EQ(journal.take(), heard);
    }
}

} // namespace
} // namespace engine
