// Compiles the sources of the two fonts, which describe their own syntax, into the tables of graphics/font_tables.h.

#include "graphics/code_page.h"
#include "graphics/font_tables.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

using namespace graphics;
using Words = std::vector<std::string>;
using Stroke = std::vector<StrokePoint>;

// Width and points are both in stroke units, as in_units() makes them.
struct Drawing {
    int width = 0;
    std::vector<Stroke> strokes;
};

void require(bool condition, const std::string& complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

/// The shapes of a font by name: its characters, and the parts they are composed of.
template <class Shape>
class Font {
public:
    void add(const std::string& name, const Shape& shape) {
        // Duplicates are judged by key, not by spelling: \65 and A are the same character, so
        // drawing both is a complaint.
        require(shapes_.emplace(key(name), shape).second, name + " is drawn twice");
    }

    // A shape can be used only after the line that draws it, so parts come before what is composed
    // of them. The reference stays good while more shapes are added, since map nodes do not move.
    const Shape& named(const std::string& name) const {
        const auto found = shapes_.find(key(name));
        require(found != shapes_.end(), name + " is not drawn yet");
        return found->second;
    }

    // A code with no drawing gets the shape named "missing", which the font must therefore draw
    // unless it covers each code asked for.
    const Shape& character(int code) const {
        const auto found = shapes_.find(std::string(1, static_cast<char>(code)));
        return found != shapes_.end() ? found->second : named("missing");
    }

private:
    // A backslash and a decimal number name a character by its code; a lone backslash is the
    // character itself. Other names are turned into the code page, so that one character makes a
    // key of one byte, which character() looks up.
    static std::string key(const std::string& name) {
        if (name.size() > 1 && name.front() == '\\')
            return std::string(1, static_cast<char>(std::stoi(name.substr(1))));
        const auto text = from_utf8(name);
        require(text.has_value(), name + " is not in the code page");
        return *text;
    }

    std::map<std::string, Shape> shapes_;
};

/// Calls `read(words)` for each line that is neither blank nor a comment, and adds its place to any complaint.
void for_each_line(const std::string& path, auto read) {
    std::ifstream file(path);
    require(file.is_open(), "cannot read " + path);
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        std::istringstream stream(line);
        const Words words(std::istream_iterator<std::string>(stream), {});
        try {
            // The slashes must stand as a word of their own: a line that starts with "//x" is read
            // as data.
            if (!words.empty() && words.front() != "//")
                read(words);
        } catch (const std::exception& error) {
            throw std::runtime_error(path + ":" + std::to_string(number) + ": " + error.what());
        }
    }
}

// The leftmost pixel becomes the highest bit: ".#......" gives 64 and ".......#" gives 1.
std::uint8_t read_row(const std::string& art) {
    require(art.size() == glyph_size && art.find_first_not_of(".#") == art.npos, art + " is not a row of 8 pixels");
    int row = 0;
    for (const char pixel : art)
        row = row << 1 | (pixel == '#');
    return static_cast<std::uint8_t>(row);
}

Glyph overlay(const Font<Glyph>& font, std::span<const std::string> names) {
    Glyph glyph{};
    for (const auto& name : names)
        std::ranges::transform(glyph, font.named(name), glyph.begin(), std::bit_or<std::uint8_t>());
    return glyph;
}

// A band is a line of names followed by glyph_size lines, each with one row for each name. Names
// is empty between bands, and that is how the next line is known to hold names and not pixels.
Font<Glyph> read_bitmap_font(const std::string& path) {
    Font<Glyph> font;
    Words names;
    std::vector<Glyph> band;
    int rows = 0;
    for_each_line(path, [&](const Words& words) {
        if (words.size() > 2 && words.front() == "compose") {
            font.add(words[1], overlay(font, std::span(words).subspan(2)));
        } else if (names.empty()) {
            names = words;
            band.assign(names.size(), {});
            rows = 0;
        } else {
            require(words.size() == names.size(), "one row is needed under each name");
            for (std::size_t i = 0; i < names.size(); ++i)
                band[i][rows] = read_row(words[i]);
            // Glyphs join the font only when their last row is in, so a compose line cannot pick
            // up a half-drawn one.
            if (++rows < glyph_size)
                return;
            for (std::size_t i = 0; i < names.size(); ++i)
                font.add(names[i], band[i]);
            names.clear();
        }
    });
    require(names.empty(), path + ": the last band is cut short");
    return font;
}

std::int16_t in_units(double pixels) {
    return static_cast<std::int16_t>(std::lround(pixels * stroke_units));
}

// Reads "3,4.5", or "(3,4.5)" for a rounded corner. The end-of-stream check refuses anything left
// after the second number, as in "3,4x".
StrokePoint read_point(const std::string& word) {
    const bool rounded = word.starts_with('(') && word.ends_with(')');
    std::istringstream stream(rounded ? word.substr(1, word.size() - 2) : word);
    double x = 0;
    double y = 0;
    char comma = 0;
    require(stream >> x >> comma >> y && comma == ',' && stream.eof(), word + " is not a point");
    return {in_units(x), in_units(y), rounded};
}

// Needs at least one word, which add_part() checks. A stroke whose first point is rounded counts
// as closed, because a corner needs a neighbour on both sides; hence an open stroke may not end in
// one.
Stroke read_stroke(std::span<const std::string> words) {
    Stroke stroke;
    std::ranges::transform(words, std::back_inserter(stroke), read_point);
    stroke.back().last = true;
    require(stroke.front().rounded || !stroke.back().rounded, "an open stroke ends in a rounded corner");
    // The indices wrap round, so the first point has the last as its neighbour. A rounded corner
    // must join a horizontal and a vertical line: "0,0 (4,0) 4,3" passes, while "0,0 (4,1) 4,3" is
    // refused.
    for (std::size_t i = 0; i < stroke.size(); ++i) {
        const StrokePoint before = stroke[(i + stroke.size() - 1) % stroke.size()];
        const StrokePoint corner = stroke[i];
        const StrokePoint after = stroke[(i + 1) % stroke.size()];
        const bool square =
            (before.x == corner.x && after.y == corner.y) || (before.y == corner.y && after.x == corner.x);
        require(square || !corner.rounded, words[i] + " is not between a row and a column");
    }
    return stroke;
}

/// Adds what stands between two bars: a stroke, or another shape and how far to move it.
void add_part(Drawing& drawing, std::span<const std::string> words, const Font<Drawing>& font) {
    require(!words.empty(), "a stroke has no point");
    if (!words.front().starts_with('@'))
        return drawing.strokes.push_back(read_stroke(words));
    const StrokePoint shift = words.size() > 1 ? read_point(words[1]) : StrokePoint{};
    // Each stroke is copied, so the named shape itself does not move. The copy keeps its rounded
    // and last marks, and the other shape's width is not used.
    for (Stroke stroke : font.named(words.front().substr(1)).strokes) {
        for (StrokePoint& point : stroke) {
            point.x = static_cast<std::int16_t>(point.x + shift.x);
            point.y = static_cast<std::int16_t>(point.y + shift.y);
        }
        drawing.strokes.push_back(stroke);
    }
}

// A line holds a name, a width and any number of parts, as in "L 5 | 0,0 0,7 | @dot 2,3". With no
// parts it is a blank shape that only has a width.
Font<Drawing> read_stroked_font(const std::string& path) {
    Font<Drawing> font;
    for_each_line(path, [&](const Words& words) {
        require(words.size() > 1, "the width is missing");
        Drawing drawing{in_units(std::stod(words[1]))};
        for (auto bar = words.begin() + 2; bar != words.end();) {
            require(*bar == "|", "a stroke starts with a bar");
            // Without a further bar this is the end of the line, which also ends the loop. Two
            // bars in a row, or one at the end, give add_part() an empty range, which it refuses.
            const auto next_bar = std::find(bar + 1, words.end(), "|");
            add_part(drawing, {bar + 1, next_bar}, font);
            bar = next_bar;
        }
        font.add(words.front(), drawing);
    });
    return font;
}

void write_table(std::ostream& out, const Font<Glyph>& font) {
    out << "constinit const std::array<Glyph, character_count> bitmap_glyphs = {{\n";
    for (int code = 0; code < character_count; ++code) {
        out << "    {";
        // Taken as int because a std::uint8_t would be printed as a character.
        for (const int row : font.character(code))
            out << row << ", ";
        out << "},\n";
    }
    out << "}};\n\n";
}

// The points of all characters go into one array, and each glyph refers to its own stretch of it.
// If the first character has 5 points and the second 3, they get points + 0 to points + 5 and
// points + 5 to points + 8. The glyph lines are held back in a string because the array must be
// complete before the glyph table begins.
void write_table(std::ostream& out, const Font<Drawing>& font) {
    std::ostringstream glyphs;
    std::size_t total = 0;
    out << "constexpr StrokePoint points[] = {\n" << std::boolalpha;
    for (int code = 0; code < character_count; ++code) {
        const Drawing& drawing = font.character(code);
        // A character without strokes leaves total unchanged, so its range is empty.
        const std::size_t first = total;
        for (const Stroke& stroke : drawing.strokes) {
            for (const StrokePoint p : stroke)
                out << "    {" << p.x << ", " << p.y << ", " << p.rounded << ", " << p.last << "},\n";
            total += stroke.size();
        }
        glyphs << "    {" << drawing.width << ", {points + " << first << ", points + " << total << "}},\n";
    }
    out << "};\n\nconstinit const std::array<StrokedGlyph, character_count> stroked_glyphs = {{\n"
        << glyphs.str() << "}};\n\n";
}

} // namespace

int main(int argc, char** argv) try {
    require(argc == 4, "usage: font_compiler BITMAP_FONT STROKED_FONT OUTPUT");
    // Both tables are built in memory first, so a mistake in either font stops the program before
    // the output file is opened.
    std::ostringstream tables;
    write_table(tables, read_bitmap_font(argv[1]));
    write_table(tables, read_stroked_font(argv[2]));

    std::ofstream out(argv[3]);
    out << "// Generated by font_compiler.\n\n#include \"graphics/font_tables.h\"\n\nnamespace graphics {\n\n"
        << tables.str() << "} // namespace graphics\n";
    // Also catches a file that could not be opened, as the stream stays in its failed state
    // through the writes.
    require(out.flush().good(), std::string("cannot write ") + argv[3]);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
