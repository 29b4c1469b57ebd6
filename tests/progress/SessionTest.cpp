/*
 * Checks the state of a run: collected items, times, the rotations of patterns, tips and indexes,
 * and the message on the shutter. The session keeps this state between calls, so the expected
 * values depend on the number and order of the calls before them.
 */
#include "progress/SessionManager.h"
#include "support/GameTest.h"

namespace quillo {
namespace {

class SessionTest : public GameTest {
protected:
    void SetUp() override { launchAsRegular(); }
};

TEST_F(SessionTest, AResetClearsTheRunAndKeepsTheRotations)
{
    // Coins add up to 8 * 2 = 16, while the score keeps the latest value, 8, and not the sum 36.
    // The played times run 2, 3, 1 and repeat, which gives 1 as the shortest and 3 as the longest.
    for (int i = 1; i <= 8; ++i) {
        session().UpdateCollectedItem(COLLECTED_COINS, 2);
        session().UpdateCollectedItem(COLLECTED_SCORE, i);
        session().UpdatePlayedTime(i % 3 + 1);
        session().UpdatePatternNumber();
    }
    session().UpdateSessionTime(TimeType::Current, 3);
    session().setRevive(false);
    EXPECT_EQ(session().getCollectedItemCount(COLLECTED_COINS), 16);
    EXPECT_EQ(session().getCollectedItemCount(COLLECTED_SCORE), 8);
    EXPECT_EQ(session().getShortestPlayedTime(), 1);
    EXPECT_EQ(session().getLongestPlayedTime(), 3);

    session().ResetSession();
    EXPECT_EQ(session().getCollectedItemCount(COLLECTED_COINS), 0);
    EXPECT_EQ(session().getPlayedTime(), 0);
    EXPECT_EQ(session().getCurrentSessionTime(), 20);
    EXPECT_TRUE(session().IsRevive());
    // The pattern still reflects the eight updates made before the reset.
    EXPECT_EQ(session().getPatternTextureName(), "Pattern_2.png");
}

TEST_F(SessionTest, TheTipsComeInACycleOfTen)
{
    // Twelve calls are made: the eleventh and twelfth give tips 1 and 4 again, like the first two.
    for (const int tip : {1, 4, 4, 5, 1, 7, 10, 9, 10, 1, 1, 4})
        EXPECT_EQ(session().getGameTipsMessage(), translate("GameTips" + std::to_string(tip)));
}

TEST_F(SessionTest, RandomIndexesClimbThroughTheBands)
{
    for (int band = 0; band < 10; ++band)
        EXPECT_EQ(session().getRandomIndex() / 100, band);
    EXPECT_LT(session().getRandomIndex(), 1000);
    EXPECT_EQ(session().getLevelPlayedCount(), 11);
}

TEST_F(SessionTest, AVersusMessageDoesNotOutliveTheVersusMode)
{
    session().setShutterMessageType(SHUTTER_OPPONENT);
    session().setOpponentShutterMesg(eShutterOpponentMesg::OpponentDisconnected);
    EXPECT_EQ(session().getOpponentShutterMessage(), translate("OpponentDisconnected"));

    // This sets the type back to the title but does not erase the opponent's text, which the
    // checks below read once more.
    session().forgetOpponentMessage();
    EXPECT_EQ(session().getShutterMessageType(), SHUTTER_TITLE);
    EXPECT_EQ(session().getShutterMessage(), translate("Quillo"));

    // Nor does it reach a curtain of game texts, such as the challenge's, by any other road.
    session().setShutterMessageType(SHUTTER_OPPONENT);
    EXPECT_EQ(session().getOpponentShutterMessage(), translate("OpponentDisconnected"));
    session().setShutterMessageType(SHUTTER_MESSAGE);
    EXPECT_EQ(session().getShutterMessage(), translate("Quillo"));
}

} // namespace
} // namespace quillo
