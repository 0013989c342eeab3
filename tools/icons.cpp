// The icon file, from pictures drawn with one character per pixel:
//
//     # a comment
//     colour CHARACTER NUMBER    before the first picture, for each character used
//     @picture NAME              followed by its rows, all of one width

#include "tools/compilers.h"

#include "graphics/image.h"

#include <map>

namespace tools {
namespace {

constexpr std::size_t longest_name = 20;
constexpr std::size_t largest_side = 255;

using Legend = std::map<char, graphics::Colour>;

Legend read_legend(const Source& lines) {
    Legend legend;
    for (const Line& line : lines) {
        Words words(line);
        if (words.accept("colour")) {
            const std::string character = words.word();
            if (character.size() != 1)
                line.refuse("a colour is named by one character");
            // Colours 0 and 15 are whatever the user configures.
            legend[character.front()] = static_cast<graphics::Colour>(words.integer(1, 14));
        }
        words.expect_end();
    }
    return legend;
}

graphics::Image read_picture(const Section& picture, const Legend& legend) {
    const Source& rows = picture.lines;
    if (rows.empty() || rows.size() > largest_side || rows.front().text.size() > largest_side)
        picture.heading.refuse("a picture has 1 to " + std::to_string(largest_side) + " pixels a side");
    graphics::Image image{static_cast<int>(rows.front().text.size()), static_cast<int>(rows.size())};
    for (const Line& row : rows) {
        if (std::ssize(row.text) != image.width)
            row.refuse("this row is not as wide as the first");
        for (const char c : row.text) {
            if (!legend.contains(c))
                row.refuse(std::string("'") + c + "' is not a colour");
            image.pixels.push_back(legend.at(c));
        }
    }
    return image;
}

} // namespace

std::string compile_icons(const Source& source) {
    const auto [preamble, pictures] = outline(without_comments(source), "@picture");
    check_names(pictures, longest_name);
    const Legend legend = read_legend(preamble);
    std::string file;
    for (const Section& picture : pictures) {
        const graphics::Image image = read_picture(picture, legend);
        file += static_cast<char>(picture.name.size()) + picture.name;
        file += {static_cast<char>(image.width), static_cast<char>(image.height)};
        file += to_saved_form(image);
    }
    return file + '\0';
}

} // namespace tools
