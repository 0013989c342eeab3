// The presentation picture, painted from a scene. x grows to the right and y downwards; '#' starts a comment.
//
//     colour NAME RED GREEN BLUE      sixteen of these come first, with levels from 0 to 63
//     @shape NAME                     starts a shape, which may use those before it; the last is the picture
//
// A shape starts with the paint of its user, and what it changes ends with it. COLOUR may also be "clear", or
// "backdrop": the picture as it was at the last "keep".
//
//     paint COLOUR
//     mix COLOUR COLOUR SHARE         a dither that has this share of the second
//     gradient X Y X Y COLOUR...      from one point to the other
//     glow X Y RX RY COLOUR...        from the centre of an ellipse to its edge
//     reflection Y DEPTH RIPPLE       what stands above row Y, DEPTH times as tall and up to RIPPLE pixels aside
//     only COLOUR...                  from here on, paints over these alone; over any when none is named
//     keep
//
//     box X Y X Y
//     ellipse X Y RX RY
//     polygon X Y...
//     crag ROUGHNESS X Y...           a polygon with broken sides
//     line WIDTH X Y...
//     place SHAPE X Y [SCALE [DEGREES]]
//     repeat SHAPE COUNT X Y DX DY
//     fan SHAPE COUNT X Y FIRST STEP  copies turned clockwise about one point, in degrees
//     scatter SHAPE COUNT X Y X Y SCALE SCALE     at random in a box, from the smallest at its top to the largest

#include "tools/compilers.h"

#include "graphics/geometry.h"
#include "graphics/image.h"
#include "graphics/picture_file.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <map>
#include <numbers>
#include <random>

namespace tools {
namespace {

using graphics::Colour;
using graphics::Image;
using graphics::Pixel;
using graphics::Rect;

constexpr int width = 640;
constexpr int height = 480;
constexpr std::size_t longest_name = 40;

using Point = std::complex<double>; // so that one product scales and turns
using Polygon = std::vector<Point>;
using Paint = std::function<Colour(Pixel)>;

double read_length(Words& words) {
    return words.number(0.01, 10 * width);
}

Point read_point(Words& words) {
    return {words.number(-10 * width, 10 * width), words.number(-10 * width, 10 * width)};
}

Polygon read_points(Words& words) {
    Polygon points{read_point(words), read_point(words)};
    while (!words.at_end())
        points.push_back(read_point(words));
    return points;
}

double read_angle(Words& words) {
    return words.number(-360, 360) * std::numbers::pi / 180;
}

int read_count(Words& words) {
    return words.integer(1, 10000);
}

Point centre_of(Pixel p) {
    return {p.x + 0.5, p.y + 0.5};
}

/// The first of the pixels 0 to `limit` whose centre is not before `edge`.
int first_pixel(double edge, int limit) {
    return static_cast<int>(std::clamp(std::ceil(edge - 0.5), 0.0, static_cast<double>(limit)));
}

/// Calls `visit` for every pixel of the picture that has its centre inside.
void for_each_pixel(const Polygon& polygon, auto visit) {
    const auto [top, bottom] = std::ranges::minmax(polygon, {}, [](Point p) { return p.imag(); });
    for (int y = first_pixel(top.imag(), height); y < first_pixel(bottom.imag(), height); ++y) {
        std::vector<int> crossings;
        Point a = polygon.back();
        for (const Point b : polygon) {
            if ((a.imag() <= y + 0.5) != (b.imag() <= y + 0.5))
                crossings.push_back(first_pixel((a + (b - a) * (y + 0.5 - a.imag()) / (b - a).imag()).real(), width));
            a = b;
        }
        std::ranges::sort(crossings);
        for (std::size_t i = 0; i < crossings.size(); i += 2)
            for (int x = crossings[i]; x < crossings[i + 1]; ++x)
                visit(Pixel{x, y});
    }
}

/// Dithers along the paints as `position` goes from 0 to 1.
Paint ramp(const std::vector<Paint>& paints, const std::function<double(Pixel)>& position) {
    return [=](Pixel p) {
        constexpr int order[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
        const double along = std::clamp(position(p), 0.0, 1.0) * static_cast<double>(paints.size() - 1);
        return paints[static_cast<std::size_t>(along + (order[p.y % 4][p.x % 4] + 0.5) / 16)](p);
    };
}

/// Numbers from 0 to 1 that depend on the text of one line only, so that editing a scene moves nothing else.
class Chance {
public:
    explicit Chance(const Line& line) {
        std::seed_seq seed(line.text.begin(), line.text.end());
        engine_.seed(seed);
    }
    double next() { return static_cast<double>(engine_()) / std::minstd_rand::max(); }

private:
    std::minstd_rand engine_;
};

/// Adds a broken side from the last point to `to`.
void add_broken_side(Polygon& polygon, Point to, double roughness, Chance& chance) {
    const Point side = to - polygon.back();
    if (std::abs(side) > 3) {
        add_broken_side(polygon, polygon.back() + side * Point(0.5, roughness * (chance.next() - 0.5)), roughness,
                        chance);
        add_broken_side(polygon, to, roughness, chance);
    } else {
        polygon.push_back(to);
    }
}

/// The picture, and the names that the scene defines.
struct Easel {
    std::vector<Colour> pixels = std::vector<Colour>(width * height);
    std::vector<Colour> backdrop = pixels;
    std::map<std::string, Colour> colours;
    std::map<std::string, Source> shapes;

    static std::size_t index(Pixel p) { return static_cast<std::size_t>(p.y) * width + static_cast<std::size_t>(p.x); }
};

template <typename Value>
const Value& look_up(const std::map<std::string, Value>& known, Words& words) {
    const std::string name = words.word();
    if (!known.contains(name))
        words.refuse("'" + name + "' is not defined");
    return known.at(name);
}

/// Paints one shape, in that shape's coordinates.
class Brush {
public:
    explicit Brush(Easel& easel) : easel_(easel) {}

    void draw(const Source& shape) {
        static const std::map<std::string, void (Brush::*)(Words&)> commands = {
            {"paint", &Brush::paint},     {"mix", &Brush::mix},       {"gradient", &Brush::gradient},
            {"glow", &Brush::glow},       {"only", &Brush::only},     {"reflection", &Brush::reflection},
            {"keep", &Brush::keep},       {"box", &Brush::box},       {"ellipse", &Brush::ellipse},
            {"polygon", &Brush::polygon}, {"crag", &Brush::crag},     {"line", &Brush::line},
            {"place", &Brush::place},     {"repeat", &Brush::repeat}, {"fan", &Brush::fan},
            {"scatter", &Brush::scatter},
        };
        for (const Line& line : shape) {
            Words words(line);
            line_ = &line;
            if (!words.at_end())
                (this->*look_up(commands, words))(words);
            words.expect_end();
        }
    }

private:
    Point on_picture(Point p) const { return origin_ + p * unit_; }

    Paint read_paint(Words& words) const {
        if (words.accept("clear"))
            return [&pixels = easel_.pixels](Pixel p) { return pixels[Easel::index(p)]; };
        if (words.accept("backdrop"))
            return [&pixels = easel_.backdrop](Pixel p) { return pixels[Easel::index(p)]; };
        return [colour = look_up(easel_.colours, words)](Pixel) { return colour; };
    }

    std::vector<Paint> read_paints(Words& words) const {
        std::vector<Paint> paints{read_paint(words)};
        while (!words.at_end())
            paints.push_back(read_paint(words));
        return paints;
    }

    void paint(Words& words) { paint_ = read_paint(words); }

    void mix(Words& words) {
        const std::vector<Paint> pair{read_paint(words), read_paint(words)};
        paint_ = ramp(pair, [share = words.number(0, 1)](Pixel) { return share; });
    }

    void gradient(Words& words) {
        const Point from = on_picture(read_point(words));
        const Point to = on_picture(read_point(words));
        if (from == to)
            words.refuse("a gradient needs two different points");
        paint_ = ramp(read_paints(words), [=](Pixel p) { return ((centre_of(p) - from) / (to - from)).real(); });
    }

    void glow(Words& words) {
        const Point centre = on_picture(read_point(words));
        const Point radii{read_length(words), read_length(words)};
        paint_ = ramp(read_paints(words), [=, unit = unit_](Pixel p) {
            const Point offset = (centre_of(p) - centre) / unit;
            return std::hypot(offset.real() / radii.real(), offset.imag() / radii.imag());
        });
    }

    void reflection(Words& words) {
        const int shore = words.integer(0, height - 1);
        const double depth = read_length(words);
        const double ripple = words.number(0, width);
        paint_ = [=, pixels = easel_.pixels](Pixel p) {
            const double below = p.y - shore;
            const double sway = ripple * below / (height - shore) * std::sin(9 * std::sqrt(std::abs(below)));
            const Pixel seen{first_pixel(p.x + sway, width - 1), first_pixel(shore - 1 - below / depth, height - 1)};
            return pixels[Easel::index(seen)];
        };
    }

    void only(Words& words) {
        only_.clear();
        while (!words.at_end())
            only_.push_back(look_up(easel_.colours, words));
    }

    void keep(Words&) { easel_.backdrop = easel_.pixels; }

    void fill(Polygon polygon) const {
        for (Point& point : polygon)
            point = on_picture(point);
        for_each_pixel(polygon, [&](Pixel p) {
            Colour& pixel = easel_.pixels[Easel::index(p)];
            if (only_.empty() || std::ranges::count(only_, pixel) > 0)
                pixel = paint_(p);
        });
    }

    void box(Words& words) {
        const Point a = read_point(words);
        const Point b = read_point(words);
        fill({a, {b.real(), a.imag()}, b, {a.real(), b.imag()}});
    }

    void ellipse(Words& words) {
        constexpr int sides = 96;
        const Point centre = read_point(words);
        const Point radii{read_length(words), read_length(words)};
        Polygon edge;
        for (int i = 0; i < sides; ++i) {
            const double angle = 2 * std::numbers::pi * i / sides;
            edge.push_back(centre + Point(radii.real() * std::cos(angle), radii.imag() * std::sin(angle)));
        }
        fill(edge);
    }

    void polygon(Words& words) { fill(read_points(words)); }

    void crag(Words& words) {
        const double roughness = words.number(0, 1);
        const Polygon corners = read_points(words);
        Chance chance(*line_);
        Polygon edge{corners.front()};
        for (const Point corner : corners)
            add_broken_side(edge, corner, roughness, chance);
        fill(edge);
    }

    void line(Words& words) {
        const double thickness = read_length(words);
        const Polygon points = read_points(words);
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Point a = points[i - 1];
            const Point b = points[i];
            const Point aside = std::polar(thickness / 2, std::arg(b - a) + std::numbers::pi / 2);
            fill({a + aside, b + aside, b - aside, a - aside});
        }
    }

    const Source& read_shape(Words& words) const {
        const Source& shape = look_up(easel_.shapes, words);
        if (!shape.empty() && shape.back().number >= line_->number)
            words.refuse("a shape may use only those before it");
        return shape;
    }

    void stamp(const Source& shape, Point at, double scale = 1, double angle = 0) const {
        Brush inner = *this;
        inner.origin_ = on_picture(at);
        inner.unit_ *= std::polar(scale, angle);
        inner.draw(shape);
    }

    void place(Words& words) {
        const Source& shape = read_shape(words);
        const Point at = read_point(words);
        const double scale = words.at_end() ? 1 : read_length(words);
        stamp(shape, at, scale, words.at_end() ? 0 : read_angle(words));
    }

    /// How every command that makes copies begins.
    struct Copies {
        const Source& shape;
        int count;
        Point at;
    };

    Copies read_copies(Words& words) const { return {read_shape(words), read_count(words), read_point(words)}; }

    void repeat(Words& words) {
        const auto [shape, count, at] = read_copies(words);
        const Point step = read_point(words);
        for (int i = 0; i < count; ++i)
            stamp(shape, at + static_cast<double>(i) * step);
    }

    void fan(Words& words) {
        const auto [shape, count, at] = read_copies(words);
        const double first = read_angle(words);
        const double step = read_angle(words);
        for (int i = 0; i < count; ++i)
            stamp(shape, at, 1, first + i * step);
    }

    void scatter(Words& words) {
        const auto [shape, count, corner] = read_copies(words);
        const Point size = read_point(words) - corner;
        const double smallest = read_length(words);
        const double largest = read_length(words);
        Chance chance(*line_);
        for (int i = 0; i < count; ++i) {
            const double down = (i + chance.next()) / count;
            const Point offset(size.real() * chance.next(), size.imag() * down);
            stamp(shape, corner + offset, std::lerp(smallest, largest, down));
        }
    }

    Easel& easel_;
    const Line* line_ = nullptr;
    Point origin_;
    Point unit_ = 1;
    Paint paint_ = [](Pixel) { return Colour{}; };
    std::vector<Colour> only_;
};

/// Names the colours, and returns their levels as the file holds them.
std::string read_palette(const Source& lines, Easel& easel) {
    std::string levels;
    for (const Line& line : lines) {
        Words words(line);
        if (words.accept("colour")) {
            if (!easel.colours.emplace(words.word(), static_cast<Colour>(easel.colours.size())).second)
                line.refuse("this colour is already defined");
            for (int primary = 0; primary < 3; ++primary)
                levels += static_cast<char>(words.integer(0, 63));
        }
        words.expect_end();
    }
    return levels;
}

Image cut_out(const Easel& easel, Rect block) {
    Image image{block.width(), block.height()};
    for (int y = block.top; y <= block.bottom; ++y)
        for (int x = block.left; x <= block.right; ++x)
            image.pixels.push_back(easel.pixels[Easel::index({x, y})]);
    return image;
}

} // namespace

std::string compile_picture(const Source& source) {
    const auto [preamble, shapes] = outline(source, "@shape");
    if (shapes.empty())
        throw std::runtime_error("a scene needs a shape");
    check_names(shapes, longest_name);

    Easel easel;
    std::string file = "VELDORAN picture\r\n\x1A";
    file.resize(graphics::picture_file::unused_size);
    file += read_palette(preamble, easel);
    if (easel.colours.size() != graphics::colour_count)
        shapes.front().heading.refuse("sixteen colours come before the first shape");

    for (const Section& shape : shapes)
        easel.shapes[shape.name] = shape.lines;
    Brush(easel).draw(shapes.back().lines);
    for (const Rect block : graphics::picture_file::blocks)
        file += to_saved_form(cut_out(easel, block));
    return file;
}

} // namespace tools
