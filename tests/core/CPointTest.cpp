/*
 * Pins down an integer point: results are worked out in fractions and cut towards zero, lines are
 * told apart from segments, and broken preconditions are logged without ending the program.
 */
#include "core/CPoint.h"

#include "engine/base/Log.h"

#include <gmock/gmock.h>

namespace quillo {
namespace {

TEST(CPointTest, ResultsAreTruncated)
{
    EXPECT_EQ(CPoint(3, 4).length(), 5);
    EXPECT_EQ(CPoint::ZERO.distance(CPoint::ONE), 1);
    // The exact result is (0.6, 0.8), and both parts are cut to 0.
    EXPECT_EQ(CPoint(3, 4).getNormalized(), CPoint::ZERO);
    EXPECT_EQ(CPoint::UNIT_Y.getNormalized(), CPoint::UNIT_Y);
    EXPECT_EQ(CPoint::forAngle(0), CPoint::UNIT_X);
    EXPECT_EQ(CPoint::forAngle(1), CPoint::ZERO);
    // The angle is -1.57, cut to -1 and not rounded down to -2.
    EXPECT_EQ(CPoint::UNIT_Y.getAngle(CPoint::UNIT_X), -1);
    EXPECT_EQ(CPoint::angle(CPoint::UNIT_Y, CPoint::UNIT_X), 1);

    CPoint point(110, 10);
    // The offset (100, 0) turned by 1 radian is (54.03, 84.15); adding the centre back gives (64,
    // 94).
    point.rotate({10, 10}, 1);
    EXPECT_EQ(point, CPoint(64, 94));
}

TEST(CPointTest, LinesCrossRunSideBySideOrOverlap)
{
    const CPoint a(0, 0);
    const CPoint b(2, 0);
    EXPECT_TRUE(CPoint::isSegmentIntersect(a, b, {1, -1}, {1, 1}));
    EXPECT_FALSE(CPoint::isSegmentIntersect(a, b, {6, -1}, {6, 1}));
    EXPECT_EQ(CPoint::getIntersectPoint(a, b, {6, -1}, {6, 1}), CPoint(6, 0));
    EXPECT_FALSE(CPoint::isLineIntersect(a, a, {1, -1}, {1, 1}));
    EXPECT_TRUE(CPoint::isLineParallel(a, b, {0, 1}, {5, 1}));
    // One line lying on another does not count as parallel.
    EXPECT_FALSE(CPoint::isLineParallel(a, b, {3, 0}, {5, 0}));
    EXPECT_FALSE(CPoint::isSegmentOverlap(a, b, {3, 0}, {5, 0}));

    CPoint start;
    CPoint end;
    EXPECT_TRUE(CPoint::isSegmentOverlap(a, {4, 4}, {6, 6}, {2, 2}, &start, &end));
    EXPECT_EQ(start, CPoint(2, 2));
    EXPECT_EQ(end, CPoint(4, 4));
}

TEST(CPointTest, ABrokenPreconditionIsLoggedAndSurvived)
{
    std::vector<std::string> log;
    engine::setLogSink([&log](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    CPoint point(5, 5);
    point.set(nullptr);
    CPoint::add(point, point, nullptr);
    // The bounds are crossed, and the upper one wins: 5 becomes 2 and 3.
    point.clamp({9, 9}, {2, 3});
    engine::setLogSink({});

    using testing::HasSubstr;
    EXPECT_EQ(point, CPoint(2, 3));
    EXPECT_THAT(
        log, testing::ElementsAre(HasSubstr("function:set"), HasSubstr("function:add"), HasSubstr("function:clamp")));
}

} // namespace
} // namespace quillo
