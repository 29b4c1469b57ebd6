/*
 * Drives the profile pop-up and the sign-in reminder through taps, keys and host answers, then
 * compares what is shown with what is stored. A regular launch with the name "Asha" in the store
 * comes before each test. Tests that edit the name go from startTyping through some input and a
 * way of leaving to expectClosedWithName.
 */
#include "MenusTest.h"
#include "engine/scene/TextField.h"

namespace quillo {
namespace {

class ProfileTest : public MenusTest {
protected:
    void SetUp() override
    {
        launchAsRegular([] { store().setString(key::ProfileName, "Asha"); });
    }

    // The pop-up has to be open before the tap, since the text field is looked up in the running
    // scene. What is typed afterwards replaces the old name instead of extending it.
    void startTyping()
    {
        open(PopUpType::Profile);
        tap(*find<TextField>());
    }

    // Settling first lets the closing animation end. The name must then agree in three places, the
    // screen, the global and the store, and text input must have stopped.
    void expectClosedWithName(const std::string& name)
    {
        settle();
        EXPECT_EQ(openPopUp(), PopUpType::None);
        EXPECT_FALSE(platform->textInput);
        EXPECT_TRUE(shows(name));
        EXPECT_EQ(me_ProfileName, name);
        EXPECT_EQ(store().getString(key::ProfileName), name);
    }
};

TEST_F(ProfileTest, NameAndAvatarReachTheMenuAndSurviveAKill)
{
    // The typed name has twelve code points, and these are its first ten. The cut falls between
    // whole letters here, so nothing more is dropped.
    const std::string tenCodePoints = "लक्ष्मी दे";
    startTyping();
    type("लक्ष्मी देवी");
    press("Avatar7.png");
    EXPECT_LT(screenCentreOf(*findLabel("Selected")).distanceTo(screenCentreOf(*findButton("Avatar7.png"))), 1);
    press(image::Close);
    expectClosedWithName(tenCodePoints);
    EXPECT_TRUE(showsPicture("Avatar7.png"));

    // After the relaunch the name and picture can come only from what was stored.
    launchToMenu();
    EXPECT_TRUE(shows(tenCodePoints));
    EXPECT_TRUE(showsPicture("Avatar7.png"));
}

TEST_F(ProfileTest, ANameTypedPastTheLimitEndsAtAWholeLetter)
{
    // Ten code points are the limit, but a cut inside a letter moves further back. The first name
    // has twelve; its tenth is a virama, so the whole conjunct goes and eight remain.
    const struct {
        std::string typed;
        std::string kept;
    } cases[] = {
        // A conjunct would be cut after its virama, a vowel sign taken from its consonant, a family after a joiner.
        {"प्रधानमंत्री", "प्रधानमं"},
        {"தமிழ்செல்வி", "தமிழ்செல்"},
        {"Family👨‍👩‍👧‍👦", "Family"},
    };
    for (const auto& [typed, kept] : cases) {
        for (const bool byCodePoint : {false, true}) {
            SCOPED_TRACE(typed + (byCodePoint ? " by code point" : " at once"));
            startTyping();
            if (byCodePoint) {
                // Bytes of the form 10xxxxxx continue a UTF-8 code point, so next stops at the
                // start of the following one and no character is typed in halves.
                for (std::size_t at = 0, next = 0; at < typed.size(); at = next) {
                    next = at + 1;
                    while (next < typed.size() && (static_cast<unsigned char>(typed[next]) & 0xC0) == 0x80)
                        ++next;
                    type(typed.substr(at, next - at));
                }
            } else {
                type(typed);
            }
            // The shortened name is in the store before Enter or the close button is pressed.
            EXPECT_EQ(store().getString(key::ProfileName), kept);
            pressKey(Key::Enter);
            press(image::Close);
            expectClosedWithName(kept);
        }
    }
}

TEST_F(ProfileTest, TouchingTheFieldWithoutTypingKeepsTheName)
{
    startTyping();
    pressKey(Key::Enter);
    press(image::Close);
    expectClosedWithName("Asha");
}

TEST_F(ProfileTest, DeletionsCountHoweverThePopUpIsLeft)
{
    startTyping();
    type("Ravi");
    pressKey(Key::Backspace);
    // Neither Enter nor the close button is used here, so leaving must not depend on either to
    // keep the edit.
    pressBack();
    expectClosedWithName("Rav");

    startTyping();
    // Deleting the single letter leaves an empty name, which becomes the default "Guest" and not
    // the earlier "Rav".
    type("X");
    pressKey(Key::Backspace);
    tap(OutsideAnyPopUp);
    expectClosedWithName("Guest");
}

TEST_F(ProfileTest, TheDefaultNameIsShownInThePlayersLanguageAndStoredAsItIs)
{
    launchAsRegular([] {
        store().setString(key::Language, "HINDI");
        store().setString(key::ProfileName, "");
    });
    const std::string guest = translate("Guest");
    // Were the translation equal to the English word, the later check that "Guest" is not shown
    // could not hold.
    ASSERT_NE(guest, "Guest");
    EXPECT_TRUE(shows(guest));
    open(PopUpType::Profile);
    EXPECT_TRUE(findLabel(guest, find<TextField>()));
    tap(OutsideAnyPopUp);
    settle();
    open(PopUpType::Stats);
    EXPECT_TRUE(findLabel(guest, find<PopUp>()));
    EXPECT_FALSE(shows("Guest"));
    EXPECT_EQ(store().getString(key::ProfileName), "Guest");
}

TEST_F(ProfileTest, TheSignInReminderStandsInUntilItIsTurnedOff)
{
    press(image::RoundAvatarPlate);
    settle();
    press("Don't remind me again");

    launchToMenu();
    press(image::RoundAvatarPlate);
    EXPECT_EQ(openPopUp(), PopUpType::Profile);
}

TEST_F(ProfileTest, TheReminderWaitsForTheHostAndClosesOnceSignedIn)
{
    open(PopUpType::SignIn);
    press("Sign In");
    // The second press comes before the host has answered and must not start another login. A
    // failure frees the button again, which brings the count to two.
    press("Sign In");
    EXPECT_EQ(script.count("playServicesLogIn"), 1);

    host().OnLogInFailed();
    press("Sign In");
    EXPECT_EQ(script.count("playServicesLogIn"), 2);

    script.answers["isPlayServiceLoggedIn"] = true;
    host().OnLogInSuccess();
    settle();
    press(image::RoundAvatarPlate);
    EXPECT_EQ(openPopUp(), PopUpType::Profile);
}

} // namespace
} // namespace quillo
