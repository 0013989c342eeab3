/*
 * Compares small drawings with pictures written as text, then checks rules that hold for a great
 * many drawings. In a picture, spaces part the rows, a dot is colour 0 and a digit is a colour.
 * outlines() and fills() build lists of deferred drawings from two points, the first for shapes
 * that obey the write mode, the second for those that always copy. for_many() feeds random points
 * to such a list and hands each drawing to a check, which draws it on two canvases, or twice on
 * one, and compares.
 */
#include "graphics/canvas.h"

#include "graphics/picture.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>

namespace graphics {
namespace {

using Drawing = std::function<void(Canvas&)>;

struct Case {
    Drawing draw;
    std::string expected;
};

/// Draws each case on a canvas of the size of its expected picture.
void expect_pictures(std::initializer_list<Case> cases) {
    for (const auto& [draw, expected] : cases) {
        // "1.... .11.. ...11" gives a canvas of 5 by 3. Without a space find() returns npos, and
        // the whole length is the width.
        Canvas canvas(static_cast<int>(std::min(expected.find(' '), expected.size())),
                      static_cast<int>(std::ranges::count(expected, ' ') + 1));
        draw(canvas);
        EXPECT_EQ(picture(canvas), expected);
        EXPECT_NE(canvas.revision(), 0U) << expected;
    }
}

/// One of each outline, placed by two points.
std::vector<Drawing> outlines(Pixel a, Pixel b) {
    // The points are captured by value because the drawings run after this function has returned.
    // b.x doubles as the radius, so negative and enormous radii occur too.
    std::vector<Drawing> drawings{[=](Canvas& c) { c.circle(a, b.x, 5); }, [=](Canvas& c) { c.put_pixel(a, 5); }};
    for (const Pen pen : {Pen{5}, Pen{5, 0xE4B1}, Pen{5, solid_line, 3}, Pen{5, dotted_line, 3}}) {
        drawings.push_back([=](Canvas& c) { c.line(a, b, pen); });
        drawings.push_back([=](Canvas& c) { c.rectangle({a.x, a.y, b.x, b.y}, pen); });
    }
    return drawings;
}

/// One of everything that ignores the write mode.
std::vector<Drawing> fills(Pixel a, Pixel b) {
    return {
        [=](Canvas& c) {
            c.bar({a.x, a.y, b.x, b.y}, 5);
        },
        [=](Canvas& c) {
            c.bar({a.x, a.y, b.x, b.y}, 5, {1, 2, 3, 4, 5, 6, 7, 8});
        },
        [=](Canvas& c) {
            c.fill_polygon(std::array{a, b, Pixel{b.y, a.x}}, 5);
        },
        [=](Canvas& c) { c.fill_ellipse(a, b.x, b.y, 5); },
        [=](Canvas& c) { c.pie_slice(a, b.x, 30, 250, 5); },
        [=](Canvas& c) { c.text(a, "Gare", 5, Anchor::centre); },
        [=](Canvas& c) {
            c.stroked_text(a, "Quai g.", 5, {200, b.x > b.y});
        },
        [=](Canvas& c) {
            c.put(a, {3, 2, {1, 2, 3, 4, 5, 6}});
        },
    };
}

std::vector<Drawing> everything(Pixel a, Pixel b) {
    auto drawings = outlines(a, b);
    std::ranges::copy(fills(a, b), std::back_inserter(drawings));
    return drawings;
}

constexpr int side = 24;

/// Gives `check` a great many drawings that lie in and around a canvas of `side` by `side`.
void for_many(auto make, auto check) {
    // The default seed gives the same points in each run, so a round named in a failure can be
    // repeated. Coordinates go from -4 to 27.
    std::minstd_rand random;
    const auto coordinate = [&] { return static_cast<int>(random() % (side + 8)) - 4; };
    for (int round = 0; round < 200; ++round) {
        const Pixel a{coordinate(), coordinate()};
        const Pixel b{coordinate(), coordinate()};
        for (int number = 0; const Drawing& draw : make(a, b)) {
            SCOPED_TRACE(testing::Message() << "drawing " << number++ << " of round " << round);
            // A fatal failure inside `check` leaves only `check`; this also ends the loop, so one
            // fault is not reported thousands of times.
            ASSERT_NO_FATAL_FAILURE(check(draw));
        }
    }
}

// clang-format off
TEST(Canvas, DrawsLinesAndRectangles) {
    // A pattern is read from its highest bit, starts at the first point and repeats after 16
    // pixels: 0xB001 is 1011 0000 0000 0001, so pixel 16 is inked again. Gaps keep the background,
    // as the 2s under the dotted line show. Of a colour such as 0x11 only the low four bits count.
    expect_pictures({
        {[](Canvas& c) { c.line({0, 0}, {4, 2}, {0x11}); }, "1.... .11.. ...11"},
        {[](Canvas& c) { c.line({4, 2}, {0, 0}, {1}); }, "1.... .11.. ...11"},
        {[](Canvas& c) { c.line({1, 0}, {0, 3}, {1}); }, ".1 .1 1. 1."},
        {[](Canvas& c) { c.line({1, 0}, {1, 0}, {1}); }, ".1."},
        {[](Canvas& c) { c.line({0, 0}, {17, 0}, {1, 0xB001}); }, "1.11...........11."},
        {[](Canvas& c) { c.bar(c.bounds(), 2); c.line({6, 0}, {0, 0}, {1, dotted_line}); }, "2112211"},
        {[](Canvas& c) { c.line({0, 1}, {3, 2}, {1, solid_line, 3}); }, "11.. 1111 1111 ..11"},
        {[](Canvas& c) { c.rectangle({3, 2, 0, 0}, {1}); }, "1111 1..1 1111"},
        {[](Canvas& c) { c.rectangle({0, 0, 5, 4}, {1, dotted_line}); }, "11..11 1....1 ...... ...... 11..11"},
        {[](Canvas& c) { c.rectangle({1, 1, 5, 5}, {1, solid_line, 3}); },
         "1111111 1111111 1111111 111.111 1111111 1111111 1111111"},
    });
}

TEST(Canvas, DrawsRoundAndFilledShapes) {
    // Radius 0 is a single pixel and a negative radius draws nothing. Angles run anticlockwise
    // from the right, so 0 to 90 is the upper right quarter. A bar may be given by its corners in
    // reverse.
    expect_pictures({
        {[](Canvas& c) { c.circle({1, 0}, 0, 1); c.circle({0, 0}, -1, 1); }, ".1."},
        {[](Canvas& c) { c.circle({1, 1}, 1, 1); }, ".1. 1.1 .1."},
        {[](Canvas& c) { c.circle({2, 2}, 2, 1); }, ".111. 1...1 1...1 1...1 .111."},
        {[](Canvas& c) { c.fill_ellipse({3, 1}, 3, 1, 1); }, ".11111. 1111111 .11111."},
        {[](Canvas& c) { c.pie_slice({2, 2}, 2, 0, 90, 1); }, "..11. ..111 ..111 ..... ....."},
        {[](Canvas& c) { c.pie_slice({2, 2}, 2, 225, 360, 1); }, "..... ..... ..111 .1111 .111."},
        {[](Canvas& c) { c.fill_polygon(std::array<Pixel, 5>{{{0, 0}, {3, 3}, {6, 0}, {6, 4}, {0, 4}}}, 1); },
         "1.....1 11...11 111.111 1111111 1111111"},
        {[](Canvas& c) { c.bar({2, 1, 1, 0}, 0xF3); }, ".33. .33. ...."},
    });
}

TEST(Canvas, CountsFromTheViewPortButTilesPatternsFromItsOwnCorner) {
    // The edges of a view port belong to it. In the last case 0x60 inks columns 1 and 2 of canvas
    // row 1, and 0x98 inks columns 0, 3 and 4 of row 2, where column 0 lies outside and stays 2.
    // Counted from the view port, row 1 would have taken the empty first byte instead.
    expect_pictures({
        {[](Canvas& c) { c.set_viewport({1, 1, 2, 9}); c.line({-5, 0}, {5, 0}, {1}); }, ".... .11. ...."},
        {[](Canvas& c) { c.set_viewport({-2, -1, 9, 9}); c.bar({0, 0, 2, 1}, 1); }, "1. .."},
        {[](Canvas& c) { c.bar(c.bounds(), 1); c.set_viewport({1, 0, 2, 0}); c.clear(); }, "1..1 1111"},
        {[](Canvas& c) { c.bar(c.bounds(), 2); c.set_viewport({1, 1, 4, 2}); c.bar({0, 0, 9, 9}, 1, {0, 0x60, 0x98}); },
         "22222 211.. 2..11"},
    });
}

TEST(Canvas, PlacesEnormousShapesExactly) {
    // The extent of the first line is 2^32 - 1, more than an int holds. The dotted line reaches x
    // = 0 after 2^31 pixels, a multiple of 16, so its pattern begins afresh there.
    expect_pictures({
        {[](Canvas& c) { c.line({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {1}); }, "1.. .1. ..1"},
        {[](Canvas& c) { c.line({INT_MIN, 0}, {INT_MAX, 1}, {1, dotted_line}); }, "...... 11..11"},
        {[](Canvas& c) { c.circle({1, INT_MAX}, INT_MAX - 1, 1); }, "... 111 ..."},
        {[](Canvas& c) { c.fill_ellipse({INT_MAX, 1}, INT_MAX - 1, INT_MAX, 1); }, ".11 .11 .11"},
    });
}
// clang-format on

TEST(Canvas, TakesAnyCoordinate) {
    constexpr int extremes[] = {INT_MIN, 3, INT_MAX};
    for (const Rect viewport : {Rect{1, 1, 6, 6}, Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, Rect{20, 2, 30, 5}}) {
        Canvas canvas(8, 8, 1.2);
        canvas.set_viewport(viewport);
        // The four base 3 digits of i pick the four coordinates, so 81 rounds try each
        // combination. The view port that starts at 20 lies off the canvas of 8 by 8, and there
        // alone all 64 pixels have to stay 0.
        for (int i = 0; i < 81; ++i)
            for (const Drawing& draw :
                 everything({extremes[i % 3], extremes[i / 3 % 3]}, {extremes[i / 9 % 3], extremes[i / 27]}))
                draw(canvas);
        EXPECT_EQ(std::ranges::count(canvas.pixels(), 0) == 64, viewport.left == 20);
    }
}

TEST(Canvas, ClippingOnlyHidesPixels) {
    constexpr Rect window{0, 0, 13, 9};
    for_many(everything, [&](const Drawing& draw) {
        constexpr int border = 8; // a whole tile of a fill pattern
        Canvas roomy(side + border, side + border);
        // Moving the view port by a whole tile keeps fill patterns in step on both canvases,
        // although they are counted from the canvas corner.
        roomy.set_viewport(Rect{0, 0, side, side}.moved({border, border}));
        draw(roomy);
        Canvas clipped(side, side);
        clipped.set_viewport(window);
        draw(clipped);

        Canvas expected(side, side);
        expected.put({0, 0}, roomy.save(window));
        ASSERT_EQ(picture(clipped), picture(expected));
    });
}

TEST(Canvas, ALineKeepsItsPixelsAndPatternWhenItStartsOutOfSight) {
    constexpr Rect window{9, 8, 14, 15};
    for (int i = 0; i < side * side; ++i) {
        const Pixel from{i % side, i / side};
        const Pixel to{i * 7 % 23, i * 5 % 19};
        for (const Pen pen : {Pen{1}, Pen{1, 0xE4B1, 3}}) {
            Canvas whole(side, side);
            whole.line(from, to, pen);
            Canvas part(window.width(), window.height());
            // The same line, shifted so that the window's corner becomes the origin. Restarting it
            // at the clipped edge would change both the rounding of its steps and the phase of its
            // pattern.
            part.line(from - window.top_left(), to - window.top_left(), pen);
            ASSERT_EQ(part.save(part.bounds()), whole.save(window)) << i;
        }
    }
}

TEST(Canvas, ExclusiveOrShowsAnOutlineWholeAndThenRemovesIt) {
    for_many(outlines, [](const Drawing& draw) {
        Canvas copied(side, side);
        draw(copied);
        Canvas canvas(side, side);
        canvas.set_write_mode(WriteMode::exclusive_or);
        draw(canvas);
        // A pixel visited twice, such as the corner of a rectangle, would cancel itself under
        // exclusive or, so equality shows that each one is drawn once.
        ASSERT_EQ(picture(canvas), picture(copied));
        draw(canvas);
        ASSERT_EQ(std::ranges::count(canvas.pixels(), 0), side * side);
    });
}

TEST(Canvas, FillsTextsAndImagesAlwaysCopy) {
    for (const Drawing& draw : fills({5, 6}, {17, 12})) {
        Canvas canvas(side, side);
        draw(canvas);
        const std::string once = picture(canvas);
        canvas.set_write_mode(WriteMode::exclusive_or);
        draw(canvas);
        EXPECT_EQ(picture(canvas), once);
    }
}

TEST(Canvas, CirclesFollowTheAspectRatio) {
    Canvas canvas(50, 50, 0.75);
    canvas.circle({25, 25}, 20, 1);
    // The ratio shrinks the height only: 20 across, and 20 * 0.75 = 15 up and down.
    EXPECT_EQ(inked(canvas), (Rect{5, 10, 45, 40}));
}

TEST(Canvas, SavesWhatIsOutsideTheViewPortAsColourZero) {
    Canvas canvas(4, 2);
    canvas.put({0, 0}, {4, 2, {1, 2, 3, 4, 5, 0x16, 7, 8}});
    canvas.set_viewport({1, 0, 2, 1});
    // The area covers canvas columns 0 to 3 of rows 1 and 2. Columns 0 and 3 are outside the view
    // port and row 2 is off the canvas, which leaves 0x16, kept as 6, and 7.
    EXPECT_EQ(canvas.save({-1, 1, 2, 2}), (Image{4, 2, {0, 6, 7, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(canvas.pixel({1, 0}), 3);
    EXPECT_EQ(canvas.pixel({2, 0}), 0);
}

} // namespace
} // namespace graphics
