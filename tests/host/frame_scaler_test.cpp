#include "host/frame_scaler.h"

#include <gmock/gmock.h>

#include <random>
#include <string>
#include <vector>

namespace host {
namespace {

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t red = 0xFF0000;
constexpr std::uint32_t blue = 0x0000FF;

/// '.' white, '#' black, 'r' red, 'b' blue.
constexpr Colours colours{white, black, red, blue};

struct Frame {
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
};

Frame frame(const std::vector<std::string>& rows) {
    Frame result{static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), {}};
    for (const auto& row : rows)
        for (const char c : row)
            result.pixels.push_back(static_cast<std::uint8_t>(std::string_view(".#rb").find(c)));
    return result;
}

Frame random_frame(int width, int height, std::mt19937& random) {
    Frame result{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
    std::ranges::generate(result.pixels, [&] { return static_cast<std::uint8_t>(random() % 16); });
    return result;
}

std::vector<std::uint32_t> shown(const Frame& frame, int width, int height, const Colours& palette = colours) {
    FrameScaler scaler(frame.width, frame.height, width, height);
    std::vector<std::uint32_t> window(static_cast<std::size_t>(width) * height);
    scaler.paint(frame.pixels, palette, 0, height - 1, window);
    return window;
}

/// Whether each channel is within one level of the other's.
MATCHER_P(Nearly, expected, "") {
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) > 1)
            return false;
    return true;
}

/// How dark a window row or column is, added up in levels of grey.
int darkness(const std::vector<std::uint32_t>& window) {
    int sum = 0;
    for (const std::uint32_t pixel : window)
        sum += 255 - static_cast<int>(pixel & 0xFF);
    return sum;
}

TEST(FrameScaler, EachWindowPixelIsTheAverageOfTheFramePixelsItCovers) {
    struct Case {
        std::vector<std::string> frame;
        int width, height;
        std::vector<std::uint32_t> expected;
    };
    const Case cases[] = {
        // The last column shares a window pixel with one and a half white ones: 255 × 1.5 / 2.5.
        {{"....#"}, 2, 1, {white, 0x999999}},
        // A dot in a corner covers 0.4 × 0.4 of its window pixel.
        {{".....", ".....", ".....", ".....", "....#"}, 2, 2, {white, white, white, 0xD6D6D6}},
        // Each window row covers one and a half frame rows: 255 × 1 / 1.5.
        {{".", "#", "."}, 1, 2, {0xAAAAAA, 0xAAAAAA}},
        {{"rb"}, 1, 1, {0x800080}},
        {{"rb", "##"}, 1, 1, {0x400040}},
        // Grown by a fraction, a window pixel on a border between two takes half of each.
        {{".#"}, 3, 1, {white, 0x808080, black}},
        {{"r#", "b#"}, 3, 3, {red, 0x800000, black, 0x800080, 0x400040, black, blue, 0x000080, black}},
    };
    for (const auto& [rows, width, height, expected] : cases) {
        std::vector<testing::Matcher<std::uint32_t>> nearly;
        for (const std::uint32_t colour : expected)
            nearly.push_back(Nearly(colour));
        EXPECT_THAT(shown(frame(rows), width, height), testing::ElementsAreArray(nearly)) << rows.front();
    }
}

TEST(FrameScaler, ShrunkAsAHighModeOnASmallDesktopEveryLineKeepsItsInk) {
    // 1280 by 1024 shown at 900 by 720 is 64 frame pixels to 45 window pixels along both axes.
    for (int line = 0; line < 64; ++line) {
        std::string row(64, '.');
        row[line] = '#';
        std::vector<std::string> across(64, ".");
        across[line] = "#";
        // A line one pixel wide is 45/64 of a window pixel's worth of black.
        EXPECT_NEAR(darkness(shown(frame({row}), 45, 1)), 255 * 45 / 64, 2) << "column " << line;
        EXPECT_NEAR(darkness(shown(frame(across), 1, 45)), 255 * 45 / 64, 2) << "row " << line;
    }
}

TEST(FrameScaler, AtOneToOneAndWholeMultiplesEachFramePixelIsCopiedExactly) {
    std::mt19937 random(1);
    Colours palette;
    std::ranges::generate(palette, [&] { return static_cast<std::uint32_t>(random() & 0xFFFFFF); });
    const Frame original = random_frame(7, 5, random);
    for (const int times : {1, 2, 3, 4}) {
        const auto window = shown(original, 7 * times, 5 * times, palette);
        for (int y = 0; y < 5 * times; ++y)
            for (int x = 0; x < 7 * times; ++x)
                ASSERT_EQ(window[y * 7 * times + x], palette[original.pixels[y / times * 7 + x / times]])
                    << times << " times, at " << x << ", " << y;
    }
}

TEST(FrameScaler, ARowThatChangedIsRepaintedWhereverItShows) {
    struct Case {
        int frame_width, frame_height, width, height;
    };
    // Shrunk, grown by a fraction, 4:3 from tall pixels, doubled.
    const Case cases[] = {{64, 64, 45, 45}, {40, 30, 97, 73}, {64, 35, 64, 48}, {20, 10, 40, 20}};
    std::mt19937 random(2);
    Colours palette;
    std::ranges::generate(palette, [&] { return static_cast<std::uint32_t>(random() & 0xFFFFFF); });
    for (const auto& [frame_width, frame_height, width, height] : cases) {
        Frame changed = random_frame(frame_width, frame_height, random);
        FrameScaler scaler(frame_width, frame_height, width, height);
        for (const int row : {0, 1, frame_height / 2, frame_height - 1}) {
            const auto before = shown(changed, width, height, palette);
            std::ranges::generate_n(changed.pixels.begin() + row * frame_width, frame_width,
                                    [&] { return static_cast<std::uint8_t>(random() % 16); });
            const auto after = shown(changed, width, height, palette);
            const auto [top, bottom] = scaler.rows_showing(row, row);
            for (int y = 0; y < height; ++y) {
                const auto start = static_cast<std::ptrdiff_t>(y) * width;
                const bool unchanged =
                    std::equal(before.begin() + start, before.begin() + start + width, after.begin() + start);
                EXPECT_TRUE(unchanged || (y >= top && y <= bottom))
                    << "row " << row << " of " << frame_width << " by " << frame_height << " shows in " << y;
            }
            std::vector<std::uint32_t> painted(static_cast<std::size_t>(bottom - top + 1) * width);
            scaler.paint(changed.pixels, palette, top, bottom, painted);
            EXPECT_TRUE(std::ranges::equal(painted, std::span(after).subspan(top * width, painted.size())))
                << "row " << row << " of " << frame_width << " by " << frame_height;
        }
    }
}

} // namespace
} // namespace host
