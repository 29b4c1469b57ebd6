/*
 * Checks what the renderer puts into its pixels: blending, scaling, clipping, gradients, progress
 * shapes, particles and transitions. Most tests build a scene or a canvas, render it and compare
 * single colours or the lit area with values worked out by hand. Others compare two ways to the
 * same picture, such as a renderer that redraws what changed against one that starts afresh. Image
 * files are written by the tests themselves where exact pixels matter. The tests of damaged and
 * preloaded images read the gathered log lines to tell how often a file was decoded.
 */
#include "RenderTest.h"

#include "engine/base/Random.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Image.h"
#include "engine/render/Outline.h"
#include "engine/render/Png.h"
#include "engine/render/Preload.h"
#include "engine/render/Sampler.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

using namespace colors;
using testing::ElementsAre;
using testing::HasSubstr;
using PictureTest = RenderTest;

// Returns the greatest difference in any one channel, from 0 for equal bitmaps up to 255. The
// loops follow the size of the first bitmap, so the second must be just as large, and both must
// hold their rows one after another without gaps.
int largestDifference(const Bitmap& a, const Bitmap& b)
{
    const auto* first = reinterpret_cast<const std::uint8_t*>(a.at(0, 0));
    const auto* second = reinterpret_cast<const std::uint8_t*>(b.at(0, 0));
    const std::size_t rowBytes = a.width() * sizeof(Pixel);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y, first += rowBytes, second += rowBytes) {
        // Rows that are equal as a whole are skipped, which spares the slow loop over their bytes
        // in the common case.
        if (std::equal(first, first + rowBytes, second))
            continue;
        for (std::size_t i = 0; i < rowBytes; ++i)
            largest = std::max(largest, std::abs(first[i] - second[i]));
    }
    return largest;
}

TEST_F(PictureTest, TintMultipliesAndOpacityBlends)
{
    // Half way up, the gradient is about (0, 50, 100), and the squares and the segment at 512 are
    // blended onto that.
    scene->addChild(make<GradientLayer>(Color(0, 0, 200), Color(0, 100, 0)));
    scene->addChild(square(), {.at = {100, 512}, .tint = {200, 100, 50}});
    // White tinted red gives (255, 0, 0). At 128 of 255 it adds 128 red and leaves about half of
    // the ground, 25 green and 50 blue.
    scene->addChild(square(), {.at = {200, 512}, .tint = Red, .opacity = 128});
    // The segment reaches 1 unit to both sides of its line, from 511 to 513. The ground is
    // therefore halved at 512 and untouched at 513.
    scene->addChild(make<DrawNode>())->drawSegment({300, 512}, {400, 512}, 1, {0, 0, 0, 128});
    render();

    EXPECT_THAT(colorAt({10, 1023}), IsAbout(Color(0, 0, 200)));
    EXPECT_THAT(colorAt({10, 0}), IsAbout(Color(0, 100, 0)));
    EXPECT_EQ(colorAt({100, 512}), Color(200, 100, 50));
    EXPECT_THAT(colorAt({200, 512}), IsAbout(Color(128, 25, 50)));
    EXPECT_THAT(colorAt({350, 512}), IsAbout(Color(0, 25, 50)));
    EXPECT_THAT(colorAt({350, 513}), IsAbout(Color(0, 50, 100)));
}

TEST_F(PictureTest, StretchedEdgesAreHardAndTurnedOnesSmooth)
{
    // The square is 64 units wide, so it is stretched to 549.95 by 72 units. Its edges settle on
    // whole pixels, 550 by 72, and the negative scale flips it without moving them.
    Sprite* panel = scene->addChild(square(), {.at = {384.3, 512}, .scale = {8.593, -1.125}});
    render();
    EXPECT_EQ(litArea(), (PixelRect{109, 476, 659, 548}));
    EXPECT_EQ(colorAt({109, 476}), White);
    EXPECT_EQ(colorAt({658, 547}), White);

    panel->place({.at = {384, 512}, .scale = 4, .rotation = 45});
    render();
    EXPECT_EQ(colorAt({473, 602}), White);
    // The turned edge lies 128 * 1.4142 = 181.02 from the centre, measured as the sum of both
    // offsets. The middle of this pixel is at 90.5 + 90.5 = 181, so the edge cuts it about in
    // half.
    EXPECT_THAT(colorAt({474, 602}), IsAbout(Color(132, 132, 132)));
    EXPECT_EQ(colorAt({476, 602}), Black);
}

TEST_F(PictureTest, UprightPicturesBlendNeighbouringPixelsAtAnyScaleFlipOrShape)
{
    // Red grows to the right and green downwards, so that any blend of neighbours is known.
    constexpr int Side = 32;
    Bitmap ramp;
    ramp.reset({0, 0, Side, Side});
    for (int y = 0; y < Side; ++y) {
        // Red and green run from 4 in the first pixel to 4 + 8 * 31 = 252 in the last, so neither
        // spills over into the next channel.
        for (int x = 0; x < Side; ++x)
            *ramp.at(x, y) = 0xFF000080 | (4 + 8 * x) << 16 | (4 + 8 * y) << 8;
    }
    ASSERT_TRUE(png::write(ramp, files().writablePath("ramp.png")));
    const Image image(files().writablePath("ramp.png"));

    const struct {
        Rect shown;
        bool round;
    } cases[] = {
        {{{101.3f, 207.7f}, {233.9f, 233.9f}}, false},   // 7.3 times as large
        {{{101.3f, 507.7f}, {292.1f, 21.4f}}, false},    // wider and lower
        {{{401.3f, 207.7f}, {13.7f, 13.7f}}, false},     // smaller, from half the pixels
        {{{687.6f, 507.7f}, {-230.2f, -140.5f}}, false}, // flipped both ways
        {{{420.5f, 600.5f}, {300, 300}}, true},          // in a circle, whose rows all differ
    };
    Canvas canvas;
    for (const auto& [shown, round] : cases) {
        // The area to fill needs a positive size, while the image's own rectangle keeps its sign,
        // which is what flips the picture. For the flipped case, 687.6 and -230.2 give a box from
        // 457.4 to 687.6.
        const Rect box{{std::min(shown.left(), shown.right()), std::min(shown.bottom(), shown.top())},
                       {std::abs(shown.size.width), std::abs(shown.size.height)}};
        canvas.fill({.rect = box,
                     .outline = round ? std::make_shared<Outline>(Outline::roundedRectangle(box, 150)) : nullptr,
                     .color = White,
                     .image = &image,
                     .imageRect = shown});
    }
    render(canvas);

    for (const auto& [shown, round] : cases) {
        int checked = 0;
        for (int x = 0; x < Design.width; ++x) {
            for (int y = 0; y < Design.height; ++y) {
                // Away from the edges, which repeat, and from those of the circle.
                const Vec2 point(x + 0.5f, y + 0.5f);
                // Turns a point in design units into a place between picture pixels, whose centres
                // lie at half units. The middle of the picture is 16 - 0.5 = 15.5, half way
                // between pixels 15 and 16, and its red is 4 + 8 * 15.5 = 128.
                const float across = (point.x - shown.left()) / shown.size.width * Side - 0.5f;
                // Picture rows count from the top, so this is measured down from the top edge.
                // With a negative height both signs turn, and the result still fits the flipped
                // picture.
                const float down = (shown.top() - point.y) / shown.size.height * Side - 0.5f;
                // Places from 2 to 29 are compared. The circle has a radius of 150, and its last 2
                // units are left out for their soft edge.
                if (std::min(across, down) < 2 || std::max(across, down) > Side - 3 ||
                    (round && point.distanceTo(shown.centre()) > 148))
                    continue;
                ++checked;
                const auto channel = [](float place) { return static_cast<std::uint8_t>(std::lround(4 + 8 * place)); };
                ASSERT_THAT(colorAt(point), IsAbout(Color(channel(across), channel(down), 128))) << x << ", " << y;
            }
        }
        // Guards against a case in which the conditions above skip everything and nothing is
        // compared.
        EXPECT_GT(checked, 20) << shown.left();
    }
}

TEST_F(PictureTest, OnlyThePixelsThatReadAPicturesClearPartsAreLeftOut)
{
    // A diamond with clear corners, a clear row across it, and one lit pixel at its right edge.
    constexpr int Side = 40;
    Bitmap diamond;
    diamond.reset({0, 0, Side, Side});
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // Pixel centres are measured from the middle of the picture, at 19.5. Pixel (1, 19)
            // gives 18.5 + 0.5 = 19 and is lit, while (0, 19) gives 20 and stays clear, so the
            // first and last columns hold nothing of the diamond.
            if (std::abs(x - Side / 2 + 0.5f) + std::abs(y - Side / 2 + 0.5f) < Side / 2 && y != 25)
                *diamond.at(x, y) = 0xFF804020;
        }
    }
    *diamond.at(Side - 1, 30) = 0x40404040;
    ASSERT_TRUE(png::write(diamond, files().writablePath("diamond.png")));
    const Image image(files().writablePath("diamond.png"));

    // The picture is taken as a unit square, so the first and fourth numbers are its width and
    // height in the frame, and the last two are its place.
    const Transform placements[] = {
        {Side, 0, 0, -Side, 100, 140},          // pixel for pixel
        {293.7f, 0, 0, -301.1f, 50.3f, 360.8f}, // larger
        {13.3f, 0, 0, -17.9f, 60.6f, 80.2f},    // smaller, from fewer pixels
        {-97.1f, 0, 0, 88.4f, 310.2f, 20.7f},   // flipped both ways
        {150, 0, 0, -150, -75.5f, 200},         // half outside the frame
    };
    for (const Transform& toFrame : placements) {
        Sampler sampler(image, toFrame);
        int lit = 0;
        // The rows and columns begin outside the frame and run past most of the placements, so
        // that the sampler is also asked about places where there is no picture.
        for (int y = -2; y < 400; ++y) {
            const int x = -20;
            const int count = 420;
            // The range is counted from x, not from the frame's edge, and its end is one past the
            // last pixel that may hold ink.
            const auto [from, to] = sampler.inked(x, y, count);
            ASSERT_LE(0, from);
            ASSERT_LE(from, to);
            ASSERT_LE(to, count);
            const Pixel* row = sampler.row(x, y, count);
            std::vector<int> shown;
            for (int i = 0; i < count; ++i) {
                if (row[i] != 0)
                    shown.push_back(i);
            }
            lit += static_cast<int>(shown.size());
            if (shown.empty()) {
                // A row without ink may still give a few pixels, as faint neighbours can round to
                // nothing.
                EXPECT_LE(to - from, 4) << y;
                continue;
            }
            // This is the strict side: a lit pixel outside the range would be lost from the
            // picture. The checks below it only limit how much clear space may be included.
            ASSERT_LE(from, shown.front()) << y << " from " << toFrame.tx;
            ASSERT_LT(shown.back(), to) << y << " from " << toFrame.tx;
            // Left out as nearly as the pixels go: a faint neighbour may round to nothing.
            const int slack = 2 + static_cast<int>(std::ceil(std::abs(toFrame.a) / Side));
            EXPECT_GE(from, shown.front() - slack) << y;
            EXPECT_LE(to, shown.back() + 1 + slack) << y;
        }
        EXPECT_GT(lit, 50) << toFrame.tx;
    }
}

TEST_F(PictureTest, APicturesInkIsTheBoxAroundWhatIsNotClear)
{
    // 20 by 10 units, inked from (3, 2) to (15, 8) in units from the bottom left.
    Bitmap bitmap;
    bitmap.reset({0, 0, 40, 20});
    for (int y = 0; y < 20; ++y) {
        // There are two pixels to a unit. Columns 6 to 29 become 3 to 15, and rows 4 to 15,
        // counted from the top, become 2 to 8 from the bottom. Only every third pixel is lit, so
        // the box has to come from the outermost ones.
        for (int x = 0; x < 40; ++x)
            *bitmap.at(x, y) = x >= 6 && x < 30 && y >= 4 && y < 16 && (x + y) % 3 == 0 ? 0xFF804020 : 0;
    }
    ASSERT_TRUE(png::write(bitmap, files().writablePath("inked.png")));
    EXPECT_EQ(Image(files().writablePath("inked.png")).inkBox(), (Rect{{3, 2}, {12, 6}}));

    // The end is the start of a row past the last one, so the fill clears the whole bitmap in one
    // run.
    std::fill(bitmap.at(0, 0), bitmap.at(0, 20), 0);
    ASSERT_TRUE(png::write(bitmap, files().writablePath("clear.png")));
    EXPECT_EQ(Image(files().writablePath("clear.png")).inkBox(), Rect{});
}

TEST_F(PictureTest, WhitePicturesLeaveNoFringeOnWhiteAndKeepTheirWeightWhenSmall)
{
    Node* ground = scene->addChild(make<ColorLayer>(White));
    Sprite* ring =
        scene->addChild(make<Sprite>("HollowCircle.png"), {.at = {384.4, 512.3}, .scale = 0.83, .rotation = 10});
    render();
    // The row of pixels crosses the left part of the ring. White over white has to stay white,
    // also where the soft edges are partly clear.
    for (float x = 200; x < 384; ++x)
        ASSERT_THAT(colorAt({x, 560}), IsAbout(White)) << x;

    // Sampled without a filter, the thin ring would fall apart into bright and missing pieces.
    ground->setVisible(false);
    ring->place({.at = {384.5, 512.5}, .scale = 0.05});
    render();
    std::vector<int> weights;
    // Four rays go out from the centre, and each adds up the brightness it meets over 15 units.
    // The ring has to weigh about the same in every direction, whichever pixels it happens to fall
    // on.
    for (const Vec2 ray : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)}) {
        weights.push_back(0);
        for (float distance = 0; distance < 15; ++distance)
            weights.back() += colorAt(ring->getPosition() + ray * distance).r;
    }
    EXPECT_GT(std::ranges::min(weights), std::ranges::max(weights) * 3 / 4);
}

TEST_F(PictureTest, FlippingMirrorsThePicture)
{
    Sprite* shadow = scene->addChild(make<Sprite>("shadow.png"), {.at = {384, 512}, .scale = 10});
    render();
    const Color top = colorAt({384, 550});
    EXPECT_GT(top.r, colorAt({384, 473}).r);
    shadow->setFlippedY(true);
    render();
    // The pixel from 550 to 551 lies 38 above the centre at 512. Its mirror image runs from 473 to
    // 474, hence 473 and not 474.
    EXPECT_THAT(colorAt({384, 473}), IsAbout(top));
}

TEST_F(PictureTest, BothClippingsMeetWithoutASeamUnderAScaledParent)
{
    Node* gauge = scene->addChild(make<Node>(), {.at = {384, 512}, .scale = {1, 0.5}});
    // Adds a clipping whose stencil is a diamond and returns its content. Both calls below use the
    // same stencil, once inverted, so the edge of one picture is the edge of the other.
    const auto clipped = [&](ClippingNode::Mode mode, const Placement& content) {
        ClippingNode* clip = gauge->addChild(make<ClippingNode>(square(), mode));
        clip->getStencil()->place({.scale = 4, .rotation = 45});
        return clip->addChild(square(), content);
    };
    Sprite* ring = clipped(ClippingNode::Mode::Inverted, {.scale = 5, .rotation = 45, .tint = Red});
    // The anchor in the middle of the top edge hangs the content below the centre, so the upper
    // half of the diamond stays empty.
    clipped(ClippingNode::Mode::Normal, {.anchor = {0.5, 1}, .scale = 10, .tint = Green});
    render();

    EXPECT_EQ(colorAt({384, 500}), Green);
    EXPECT_EQ(colorAt({384, 530}), Black) << "the stencil is never seen, and the ring is hollow";
    // The parent halves the heights: the stencil reaches 181 / 2 = 90.5 above the centre and the
    // ring's content 226 / 2 = 113, so 100 lies between the two.
    EXPECT_EQ(colorAt({384, 612}), Red);
    EXPECT_EQ(colorAt({384, 412}), Red);
    EXPECT_EQ(colorAt({234, 412}), Black);

    ring->setColor(Green);
    render();
    // At 480 the row passes from the ring into the filled half at about x = 267. With both in one
    // colour, a seam would show there as a darker pixel.
    for (float x = 250; x < 384; ++x)
        ASSERT_THAT(colorAt({x, 480}), IsAbout(Green)) << x;
}

TEST_F(PictureTest, AStencilClipsByItsAlphaAlsoInsideAGroup)
{
    // The stencil is a bare node whose picture is a child, so its shape comes from what the whole
    // subtree draws.
    auto stencil = make<Node>();
    stencil->addChild(make<Sprite>("Solid_circle.png"), {.at = {384, 512}});
    scene->addChild(make<ClippingNode>(stencil))->addChild(make<ColorLayer>(Red));
    Canvas canvas;
    canvas.beginGroup(128);
    scene->visit(canvas, {});
    canvas.endGroup();
    render(canvas);

    EXPECT_THAT(colorAt({384 + 70, 512}), IsAbout(Color(128, 0, 0)));
    // A point 70 units to the side is in the circle. One 70 to the side and 70 up is 99 units away
    // and outside it.
    EXPECT_EQ(colorAt({384 + 70, 512 + 70}), Black);
}

TEST_F(PictureTest, AFillClippedByOneShapeLooksAsOnALayerOfItsOwn)
{
    // Makes a square fill turned about its own middle, which is put at a fractional place so that
    // its edges do not fall on whole pixels.
    const auto turned = [](float degrees, float side, Color color) {
        const float cosine = std::cos(degrees * std::numbers::pi_v<float> / 180);
        const float sine = std::sin(degrees * std::numbers::pi_v<float> / 180);
        const Rect rect{{-side / 2, -side / 2}, {side, side}};
        return Fill{
            .toWorld = {cosine, sine, -sine, cosine, 384.3f, 512.6f}, .rect = rect, .color = color, .imageRect = rect};
    };
    Fill image = turned(30, 500, {200, 150, 100, 160});
    image.image = &Image::named("Avatar1.png");
    Fill gradient = turned(20, 400, {250, 100, 20, 200});
    gradient.gradient = true;
    gradient.bottomColor = {20, 40, 240, 90};
    Fill light = turned(10, 300, {100, 40, 20});
    light.additive = true;
    const Fill contents[] = {image, gradient, light, turned(0, 450.5f, Green), turned(60, 350, {0, 0, 255, 128})};
    // The rectangle is empty because the outline alone gives this stencil its shape.
    Fill frame = turned(45, 0, White);
    auto outline = std::make_shared<Outline>(Outline::rectangle({{-180, -180}, {360, 360}}));
    // The inner square leaves a hole in the outer one, which makes a frame from 100 to 180 units
    // from the middle.
    outline->addPolygon(std::array<Vec2, 4>{{{-100, -100}, {-100, 100}, {100, 100}, {100, -100}}});
    frame.outline = outline;
    const Fill stencils[] = {turned(45, 360, White), turned(45, 360, {255, 255, 255, 100}), frame};

    // With a second fill out of sight, the layer is drawn, masked and blended as one; alone, the fill is laid straight.
    const auto draw = [&](const Fill& content, const Fill& stencil, bool inverted, int opacity, bool alone) {
        Canvas canvas;
        canvas.fill({.rect = {{0, 0}, Design}, .color = Red, .gradient = true, .bottomColor = {0, 90, 255}});
        canvas.beginGroup(opacity);
        if (!alone)
            canvas.fill({.rect = {{-100, -100}, {10, 10}}});
        canvas.fill(content);
        // The stencil is applied to what the group holds by then, so the content has to be filled
        // before it.
        canvas.beginStencil();
        canvas.fill(stencil);
        canvas.endStencil(inverted);
        canvas.endGroup();
        render(canvas);
        return picture;
    };
    for (const Fill& content : contents) {
        for (const Fill& stencil : stencils) {
            for (const auto& [inverted, opacity] : {std::pair(false, 255), {true, 255}, {false, 100}, {true, 100}}) {
                const Bitmap layered = draw(content, stencil, inverted, opacity, false);
                // No tolerance is given: the short way for a single fill must give the very same
                // bytes as the layer.
                EXPECT_EQ(largestDifference(draw(content, stencil, inverted, opacity, true), layered), 0)
                    << &content - contents << ' ' << &stencil - stencils << ' ' << inverted << ' ' << opacity;
            }
        }
    }
    // The frame keeps nothing in its hole, and all around it.
    for (const bool inverted : {false, true}) {
        for (const bool alone : {false, true}) {
            draw(turned(0, 450.5f, Green), frame, inverted, 255, alone);
            EXPECT_EQ(colorAt({384.3f, 512.6f}) == Green, inverted);
            // 160 units to the right become 160 * 0.7071 = 113 on both axes of the turned frame,
            // between its hole at 100 and its rim at 180.
            EXPECT_EQ(colorAt({544.3f, 512.6f}) == Green, !inverted);
        }
    }
}

TEST_F(PictureTest, RadialProgressRunsClockwiseFromTheTop)
{
    ProgressTimer* timer = scene->addChild(make<ProgressTimer>("particle.png"), {.at = {384, 512}, .scale = 4});
    // One mark stands for 12.5 percent. Values below 0 and above 100 are held to those limits, and
    // 99 lights the last mark because its sample lies at about 93 percent of the way round.
    const std::pair<float, std::string_view> cases[] = {{-5, "........"},   {12.5, "#......."}, {25, "##......"},
                                                        {62.5, "#####..."}, {99, "########"},   {250, "########"}};
    for (const auto& [percentage, expected] : cases) {
        timer->setPercentage(percentage);
        render();
        std::string eighths;
        // The samples go clockwise from just right of the top, one in the middle part of each
        // eighth, clear of the edges between them.
        for (const Vec2 at : {Vec2(1, 2), {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}})
            eighths += colorAt(timer->getPosition() + at * 60) == White ? '#' : '.';
        EXPECT_EQ(eighths, expected) << percentage;
        // Two recordings of an unchanged timer have to be equal, as a renderer can then tell that
        // nothing moved.
        EXPECT_EQ(record(), record()) << "a still timer must not be drawn again";
    }
    EXPECT_EQ(timer->getPercentage(), 100);
}

TEST_F(PictureTest, BarProgressFillsFromItsMidpoint)
{
    auto* bar = scene->addChild(make<ProgressTimer>("particle.png", ProgressTimer::Type::Bar), {.at = {132, 992}});
    bar->setPercentage(25);
    // The bar is 64 wide, from 100 to 164, and a quarter of it is 16. It starts at the left edge,
    // at 132 - 8 = 124 around the middle, or at 164 - 16 = 148 against the right edge.
    for (const auto& [midpoint, left] : {std::pair(0.0f, 100), {0.5f, 124}, {1.0f, 148}}) {
        bar->setMidpoint(midpoint);
        render();
        EXPECT_EQ(litArea(), (PixelRect{left, 0, left + 16, 64}));
    }
}

TEST_F(PictureTest, ACrossFadeBlendsWholeScenesIntoTheCapturedFile)
{
    scene->addChild(make<ColorLayer>(Red));
    auto next = make<Scene>();
    next->addChild(make<ColorLayer>(White));
    next->addChild(make<ColorLayer>(Green));
    director().replaceScene(next, Transition::crossFade(1));
    // Half of the fade's one second has passed after 30 steps.
    run(30);
    director().captureScreen("shot.png", *next, [](bool succeeded, const std::string&) { EXPECT_TRUE(succeeded); });
    run(2);

    // The captured file takes the place of the last rendered frame, so that the colour helper
    // reads from it.
    picture = png::read(folder + "/shot.png").value();
    ASSERT_EQ(picture.area(), (PixelRect{0, 0, 768, 1024}));
    const Color halfway = colorAt({384, 512});
    EXPECT_NEAR(halfway.r, 128, 12);
    // The two scenes' shares have to add up to a whole at whatever moment the capture was taken,
    // so this is stricter than the check on red alone.
    EXPECT_NEAR(halfway.r + halfway.g, 255, 1);
    EXPECT_EQ(halfway.b, 0) << "what the incoming scene covers must not shine through";

    // The folder does not exist, so writing fails, which is reported both by the result and by one
    // log line.
    EXPECT_FALSE(renderToFile({}, Design, Design, folder + "/nowhere/shot.png"));
    EXPECT_EQ(errors.size(), 1U);
}

TEST_F(PictureTest, AClippingWorksDuringATransition)
{
    const Color blue(0, 0, 255);
    struct Case {
        Transition transition;
        float shift = 0; ///< Of the incoming scene, half way.
        Color inside;
        Color outside;
    };
    // The slide slows down towards its end: at half its time it has covered 0.707 of its way, so
    // the incoming scene is still 768 * 0.293 = 225 units to the right.
    const Case cases[] = {
        {Transition::crossFade(1), 0, {127, 0, 128}, {127, 128, 0}},
        {Transition::slideFromRight(1), 768 * (1 - std::numbers::sqrt2_v<float> / 2), blue, Green},
    };
    for (const auto& [transition, shift, inside, outside] : cases) {
        auto outgoing = make<Scene>();
        outgoing->addChild(make<ColorLayer>(Red));
        director().replaceScene(outgoing);
        run(1);
        auto incoming = make<Scene>();
        incoming->addChild(make<ColorLayer>(Green));
        auto stencil = make<Sprite>("Solid_circle.png");
        stencil->setPosition({384, 512});
        incoming->addChild(make<ClippingNode>(stencil))->addChild(make<ColorLayer>(blue));
        director().replaceScene(incoming, transition);
        run(31);

        Canvas canvas;
        stage().scenes.draw(canvas);
        render(canvas);
        // The samples move with the incoming scene, because its stencil has to slide along with
        // its content.
        EXPECT_THAT(colorAt({384 + shift, 512}), IsAbout(inside));
        EXPECT_THAT(colorAt({384 + shift + 70, 512 + 70}), IsAbout(outside));
    }
}

TEST_F(PictureTest, ParticlesAddLightAreCappedAndRemoveThemselves)
{
    scene->addChild(make<ColorLayer>(Color(0, 0, 100)));
    // Particles add up their light: five on one spot give 5 * 20 = 100 red, while the ground's
    // blue stays. A sixth would show as 120.
    const Color dim(20, 0, 0);
    scene->addChild(make<ParticleSystem>(ParticleSettings{.image = "particle.png",
                                                          .maxParticles = 5,
                                                          .emissionRate = 1000,
                                                          .duration = 0.07f,
                                                          .speed = {200},
                                                          .gravity = {0, -400},
                                                          .life = {1},
                                                          .startSize = {10},
                                                          .endSize = {10},
                                                          .startColor = dim,
                                                          .endColor = dim}),
                    {.at = {100, 500}, .scale = 2});
    // After half a second a particle has gone 200 * 0.5 = 100 across and 400 * 0.25 / 2 = 50 down.
    // Scaled by 2 from (100, 500), that is (300, 400).
    run(30);
    render();
    EXPECT_EQ(colorAt({300, 400}), Color(100, 0, 100));
    // By now 65 steps have passed, more than the particles' life of one second, and only the
    // ground is left in the scene.
    run(35);
    EXPECT_EQ(scene->getChildren().size(), 1U);
}

TEST_F(PictureTest, DrawingOnlyWhatChangedGivesTheSamePicture)
{
    scene->addChild(make<GradientLayer>(Red, Green));
    auto* clip = scene->addChild(make<ClippingNode>(square()));
    clip->addChild(make<Sprite>("Avatar1.png"), {.at = {384, 512}, .scale = 3});
    // A diamond ring, as a shape clipped outside another.
    auto* ring = scene->addChild(make<ClippingNode>(square(), ClippingNode::Mode::Inverted));
    ring->getStencil()->place({.at = {384, 512}, .scale = 7, .rotation = 45});
    Node* band = ring->addChild(square(), {.at = {384, 512}, .scale = 8, .rotation = 45});
    // And a box clipped inside a diamond.
    auto* gauge = scene->addChild(make<ClippingNode>(square()));
    gauge->getStencil()->place({.at = {384, 700}, .scale = 5, .rotation = 45});
    Node* level = gauge->addChild(square(), {.at = {384, 600}, .scale = {9, 4}});
    // The stencil and its clipping node move separately, so that a change reaches the picture
    // through the mask as well as through the content.
    Node* const moving[] = {clip->getStencil(), clip, scene->addChild(make<Sprite>("Zorbix.png")),
                            scene->addChild(square(), {.opacity = 99}),
                            scene->addChild(make<Label>("Quillo\nक्षत्रिय", Font::system("sans", 40)))};
    Node* const recoloured[] = {band, level, clip->getChildren().front().get(), moving[3]};

    // The larger frame is drawn in bands. Half the time a node only takes another colour.
    for (const Size frame : {Size(270, 480), Size(1080, 1440)}) {
        chance::seed(1);
        // This renderer lives through all rounds of one frame size and builds on what it drew
        // before. The fresh one made in each round has nothing to build on, and so gives the
        // expected picture.
        Renderer running(Design, frame);
        for (int round = 0; round < (frame.width < 500 ? 160 : 20); ++round) {
            // The bounds are in tenths: places run from -50 to 800 or 1100, and scales from -1 to
            // 4, so nodes also leave the frame, flip and shrink to almost nothing.
            const auto between = [](int low, int high) { return static_cast<float>(chance::between(low, high)) / 10; };
            if (chance::below(2) == 0)
                recoloured[chance::below(4)]->setColor(
                    Color(chance::below(256), chance::below(256), chance::below(256)));
            else
                moving[chance::below(5)]->place({.at = {between(-500, 8000), between(-500, 11000)},
                                                 .scale = {between(-10, 40), between(-10, 40)},
                                                 .rotation = chance::below(2) == 0 ? 0 : between(0, 3600),
                                                 .visible = chance::below(4) > 0});
            running.render(record());
            Renderer fresh(Design, frame);
            fresh.render(record());
            // Partly redrawn edges may differ by rounding, hence the 2. Anything left behind by a
            // moved node would differ by far more.
            ASSERT_LE(largestDifference(running.frame(), fresh.frame()), 2) << round;
        }
        // The same recording a second time must leave nothing to draw.
        EXPECT_TRUE(running.render(record()).isEmpty());
    }
}

TEST_F(PictureTest, ShapesThatTurnUnderAStillPictureAreDrawnAgainOnlyWhereTheirEdgesPassed)
{
    scene->addChild(make<GradientLayer>(Red, Green));
    // Thin bars from one centre, as rays, under a picture and a text that stay.
    Node* rays = scene->addChild(make<Node>(), {.at = {384, 512}});
    for (const float angle : {0.0f, 60.0f, 120.0f})
        rays->addChild(square(), {.scale = {0.6f, 12}, .rotation = angle, .tint = {255, 220, 120}, .opacity = 180});
    scene->addChild(make<Sprite>("Avatar1.png"), {.at = {384, 512}, .scale = 1.5});
    scene->addChild(make<Label>("Quillo", Font::system("sans", 40)), {.at = {384, 300}});

    const Size frame(540, 720);
    Renderer running(Design, frame);
    running.render(record());
    for (int step = 1; step <= 30; ++step) {
        // The rays turn by 1.5 degrees a step, so most of what a bar covers is also covered in the
        // next step.
        for (const Ref<Node>& ray : rays->getChildren())
            ray->setRotation(ray->getRotation() + 1.5f);
        running.render(record());
        Renderer fresh(Design, frame);
        fresh.render(record());
        ASSERT_LE(largestDifference(running.frame(), fresh.frame()), 2) << step;
        // Sums the areas of this step's redraw. Redrawing the whole square around the rays would
        // give 291600 pixels, and the limit is a third of that, 97200.
        std::size_t drawn = 0;
        for (const PixelRect& area : running.changedAreas())
            drawn += static_cast<std::size_t>(area.width()) * area.height();
        // The bars reach over a square of 540 pixels a side.
        EXPECT_LT(drawn, 540 * 540 / 3) << step;
    }
}

TEST_F(PictureTest, AChangeThatComesAgainIsLaidAsItWasDrawn)
{
    scene->addChild(make<GradientLayer>(Red, Green));
    Node* rays = scene->addChild(make<Node>(), {.at = {384, 512}});
    for (const float angle : {0.0f, 60.0f, 120.0f})
        rays->addChild(square(), {.scale = {0.6f, 12}, .rotation = angle, .tint = {255, 220, 120}, .opacity = 180});
    Node* avatar = scene->addChild(make<Sprite>("Avatar1.png"), {.at = {384, 512}, .scale = 1.5});
    Node* text = scene->addChild(make<Label>("Quillo", Font::system("sans", 40)), {.at = {384, 300}});

    // The rays turn through six steps over and over; now and then the picture moves, the text comes or goes, or the
    // picture stands still, so that the same canvases follow others, and others follow them.
    for (const Size frame : {Size(270, 480), Size(1080, 1440)}) {
        chance::seed(3);
        Renderer running(Design, frame);
        int turn = 0;
        for (int round = 0; round < 240; ++round) {
            // Nine of twelve rounds turn the rays, and the other three are shared among the
            // picture, the text and standing still. The turn wraps at six, so the same canvases
            // come back soon.
            switch (chance::below(12)) {
            case 0: avatar->setPosition({chance::below(2) == 0 ? 384.0f : 300.0f, 512}); break;
            case 1: text->setVisible(!text->isVisible()); break;
            case 2:
                // One time in four of this case, and the scene stays as it was, so the renderer is
                // then given an unchanged canvas.
                if (chance::below(4) == 0)
                    running.standsStill();
                break;
            default: turn = (turn + 1) % 6; rays->setRotation(1.5f * static_cast<float>(turn));
            }
            running.render(record());
            Renderer fresh(Design, frame);
            fresh.render(record());
            ASSERT_LE(largestDifference(running.frame(), fresh.frame()), 2) << round;
        }
        // Without this the test would also pass if every round were drawn anew and nothing were
        // ever laid again.
        EXPECT_GT(running.replayed(), 40u);
    }
}

TEST_F(PictureTest, OnlyWhatAnOpaqueLayerCoversIsHiddenUnderIt)
{
    scene->addChild(make<GradientLayer>(Red, Green));
    // The opaque layer covers only the left half, so the gradient must still be drawn on the
    // right, under the half clear white.
    scene->addChild(make<ColorLayer>(Color(0, 0, 255)))->setContentSize({384, 1024});
    scene->addChild(make<ColorLayer>(Color(255, 255, 255, 128)));
    render();

    // White at 128 of 255 lifts a channel at 0 to 128 and leaves one at 255 as it is.
    EXPECT_THAT(colorAt({100, 512}), IsAbout(Color(128, 128, 255)));
    EXPECT_THAT(colorAt({740, 1020}), IsAbout(Color(255, 128, 128)));
    EXPECT_THAT(colorAt({740, 2}), IsAbout(Color(128, 255, 128)));
}

TEST_F(PictureTest, AbsurdTransformsAreHarmless)
{
    Node* parent = scene->addChild(make<Node>(), {.at = {384, 512}});
    parent->addChild(make<Sprite>("Zorbix.png"));
    parent->addChild(make<Label>("Quillo", Font::system("sans", 40)));
    for (const float scale : {0.0f, 1e-30f, 1e-6f, -1e4f, 1e12f, 1e37f, INFINITY, NAN}) {
        for (const float rotation : {0.0f, 30.0f}) {
            // The scale is tried on both axes and on one alone, which gives a transform that is
            // extreme in one direction only.
            for (const Scale both : {Scale(scale), Scale(scale, 1)}) {
                parent->place({.scale = both, .rotation = rotation});
                render();
            }
        }
    }
    // This looks at the last frame, drawn with a scale that is not a number. The renders before it
    // only have to return.
    EXPECT_EQ(litArea(), PixelRect());
}

TEST_F(PictureTest, AMissingOrDamagedImageIsEmptyAndLoggedOnce)
{
    Sprite* sprite = scene->addChild(make<Sprite>("absent.png"), {.at = {384, 512}});
    // A second node uses the same absent file, and the log must still hold a single line for it.
    scene->addChild(make<ProgressTimer>("absent.png"))->setPercentage(50);
    EXPECT_EQ(sprite->getContentSize(), Size());

    // The file starts like a proper image but ends after 2000 bytes, so the trouble shows only
    // when its pixels are decoded.
    ASSERT_TRUE(files().writeDocument("cut.png", files().readAsset("Avatar1.png")->substr(0, 2000)));
    const Image cut(files().writablePath("cut.png"));
    Canvas canvas = record();
    canvas.fill({.rect = {{}, Design}, .image = &cut, .imageRect = {{}, Design}});
    render(canvas);
    // Rendering again must not log the damaged file again.
    render(canvas);
    EXPECT_EQ(litArea(), PixelRect());
    EXPECT_THAT(errors, ElementsAre(HasSubstr("absent.png"), HasSubstr("cut.png")));

    // A sprite that began with an absent image must take the size of a good one given to it later.
    sprite->setImage("particle.png");
    EXPECT_EQ(sprite->getContentSize(), Size(64, 64));
}

TEST_F(PictureTest, ALargePictureIsDecodedAheadWhileShownAndGivenBackAfter)
{
    for (const auto& [copy, asset] :
         {std::pair("early.png", "star.png"), {"late.png", "HollowCircle.png"}, {"small.png", "Avatar1.png"}})
        ASSERT_TRUE(files().writeDocument(copy, *files().readAsset(asset)));
    const auto image = [](const char* name) -> const Image& { return Image::at(files().writablePath(name)); };
    // This use begins before the preloader exists and the next one while it is there; both
    // pictures must be decoded ahead.
    std::optional<ImageUse> early(image("early.png"));
    std::optional<ImageUse> late;
    {
        Preloader preloader(1);
        late.emplace(image("late.png"));
        const ImageUse small(image("small.png"));
        // The files are removed below, so the work in the background has to be finished first.
        preloader.wait();
    }
    // A higher number asks for a smaller version. The picture is asked for small here and larger
    // further down, and must grow without another look at its file.
    image("small.png").pixels({4, 4});
    // With the files gone, any further decoding fails and leaves a log line, which is how the
    // checks below notice it.
    for (const char* name : {"early.png", "late.png", "small.png"})
        std::filesystem::remove(files().writablePath(name));

    EXPECT_EQ(image("early.png").pixels({1, 1}).width(), 335);
    EXPECT_EQ(image("late.png").pixels({2, 2}).width(), 203);
    EXPECT_EQ(image("small.png").pixels({1, 2}).area(), (PixelRect{0, 0, 167, 84}));
    EXPECT_THAT(errors, testing::IsEmpty()) << "neither a preloaded nor a growing picture is decoded again";

    // {0, 0} asks for the full size, which was not kept, so both requests go back to the missing
    // files and are logged.
    image("small.png").pixels({0, 0});
    image("early.png").pixels({0, 0});
    EXPECT_THAT(errors, ElementsAre(HasSubstr("small.png"), HasSubstr("early.png")))
        << "a picture is not kept in full unasked";

    errors.clear();
    // The use of the late picture ends here, while the early one's lasts to the end of the test.
    // That is why only the late one has to be decoded again after the long wait.
    late.reset();
    run(60);
    image("late.png").pixels({1, 1});
    EXPECT_THAT(errors, testing::IsEmpty()) << "a picture that was shown a moment ago is kept for a while";
    run(600);
    image("early.png").pixels({1, 1});
    image("late.png").pixels({1, 1});
    EXPECT_THAT(errors, ElementsAre(HasSubstr("late.png"))) << "a picture that nothing shows any longer is given back";
}

} // namespace
} // namespace engine
