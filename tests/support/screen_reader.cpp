/*
 * Looks for texts, pictures and colours by comparing pixels. The two searches try every corner
 * from the top left, row by row, and give the middle of the first match, which is a point fit for
 * a click. The functions without a canvas read the program's own screen, Ecran; colour_at() and
 * count_pixels() both do so through picture_of(). The rest leaves pictures in files for failed
 * tests.
 */
#include "support/screen_reader.h"

#include "platform/view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>

namespace {

using graphics::glyph_size;

// Called for every pixel of the screen, so not worth the sanitizers' time. The whole cell is read: the line and block
// characters reach into its last column.
[[gnu::no_sanitize("address", "undefined")]] bool shows_glyph(const graphics::Colour* corner, int stride,
                                                              const std::uint8_t* glyph, graphics::Colour ink) {
    // Bit 7 of a glyph's row is its leftmost pixel: 0x18 has ink in columns 3 and 4. Pixels
    // without ink must differ from the ink colour too, or a filled block would pass for any
    // character.
    for (int row = 0; row < glyph_size; ++row, corner += stride)
        for (int column = 0; column < glyph_size; ++column)
            if ((corner[column] == ink) != ((glyph[row] << column & 0x80) != 0))
                return false;
    return true;
}

/// From a glyph's corner to its first pixel of ink.
int first_ink(const graphics::Glyph& glyph, int stride) {
    // The glyph must have some ink, or there is no row to read. If the first inked row is row 2
    // with bits 0x18, a stride of 640 gives 2 * 640 + 3 = 1283.
    const auto* row = std::ranges::find_if(glyph, [](int bits) { return bits != 0; });
    return static_cast<int>(row - glyph.begin()) * stride + std::countl_zero(*row);
}

} // namespace

// The text needs a character other than a blank. Blanks at both ends are dropped, since the first
// glyph has to supply the ink colour, and the middle returned is that of what remains.
std::optional<Pixel> find_text(const graphics::Canvas& canvas, std::string_view text) {
    text.remove_prefix(text.find_first_not_of(' '));
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    const int stride = canvas.bounds().width();
    const int height = canvas.bounds().height();
    const int width = glyph_size * static_cast<int>(text.size());
    const std::uint8_t* first = graphics::bitmap_glyph(text.front()).data();
    const int ink_offset = first_ink(graphics::bitmap_glyph(text.front()), stride);
    const graphics::Colour* pixels = canvas.pixels().data();

    for (int y = 0; y + glyph_size <= height; ++y) {
        for (int x = 0; x + width <= stride; ++x) {
            const graphics::Colour* corner = pixels + y * stride + x;
            // The colour is taken from where the first glyph would have its first ink, so one
            // comparison per corner serves for every colour.
            const graphics::Colour ink = corner[ink_offset];
            if (!shows_glyph(corner, stride, first, ink))
                continue;
            // The character comes by reference because its address gives its position in the text,
            // and thus its cell; a copy would have an unrelated address.
            const auto shown = [&](const char& c) {
                return shows_glyph(corner + glyph_size * (&c - text.data()), stride, graphics::bitmap_glyph(c).data(),
                                   ink);
            };
            if (std::ranges::all_of(text, shown))
                return Pixel{x + width / 2, y + glyph_size / 2};
        }
    }
    return std::nullopt;
}

// Unlike a text, a picture must match in its exact colours. The row comparison counts bytes, so it
// relies on a Colour taking one byte.
std::optional<Pixel> find_picture(const graphics::Canvas& canvas, const graphics::Image& picture) {
    const int stride = canvas.bounds().width();
    for (int y = 0; y + picture.height <= canvas.bounds().height(); ++y) {
        for (int x = 0; x + picture.width <= stride; ++x) {
            int row = 0;
            while (row < picture.height && std::memcmp(&canvas.pixels()[(y + row) * stride + x],
                                                       &picture.pixels[row * picture.width], picture.width) == 0)
                ++row;
            if (row == picture.height)
                return Pixel{x + picture.width / 2, y + picture.height / 2};
        }
    }
    return std::nullopt;
}

bool on_screen(std::string_view text) {
    return find_text(Ecran, text).has_value();
}

graphics::Colour colour_at(Pixel pixel) {
    return picture_of({pixel.x, pixel.y, pixel.x, pixel.y}).pixels.front();
}

int count_pixels(graphics::Colour colour, Rect area) {
    return static_cast<int>(std::ranges::count(picture_of(area).pixels, colour));
}

graphics::Image picture_of(Rect area) {
    const EtatGraphique state;
    Ecran_Total();
    return Ecran.save(area);
}

Rect work_area() {
    return Zone_Travail().inset(1);
}

// Declares 63 as full brightness, so the palette's components are written as they stand, without
// scaling.
void save_screen(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << "P6 " << Ecran.bounds().width() << ' ' << Ecran.bounds().height() << " 63\n";
    for (const graphics::Colour colour : Ecran.pixels()) {
        const auto [red, green, blue] = pc::video::palette()[colour];
        out << red << green << blue;
    }
}

// Works only while a test runs, as the name comes from it. Parameterised tests have slashes in
// their names, which would be read as directories: "All/Story" and "Runs/0" give
// "All-Story.Runs-0".
std::filesystem::path failure_picture(const std::string& extension) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name() + extension;
    std::ranges::replace(name, '/', '-');
    return std::filesystem::path(PICTURES_DIR) / name;
}
