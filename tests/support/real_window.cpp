/*
 * Runs a real program on an Xvfb server of its own and judges it by the file in which that server
 * keeps its screen. The constructor starts the server and learns its display number, start() gives
 * that display to the program, and keys and clicks reach it through xdotool. The steps that wait
 * all end in until(), which tries a condition, mostly on a fresh screen(), and throws with a
 * picture when it is not met. start() has to come before them, because until() asks the program
 * whether it still runs.
 */
#include "support/real_window.h"

#include "support/screen_reader.h"

#include <csignal>
#include <numeric>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;
using std::to_string;

/// The numbers of an X window dump's header that matter here, by their rank.
enum class Header { size = 0, width = 4, height = 5, colour_count = 19 };

// The header is a row of four-byte numbers, highest byte first, so rank 4 starts at byte 16. The
// bytes 00 00 02 80 give 2 * 256 + 128 = 640. Without the cast to unsigned, a byte from 0x80 up
// could be negative and would set all the bits above it.
int field(const std::string& dump, Header rank) {
    int value = 0;
    for (const char byte : dump.substr(4 * static_cast<std::size_t>(rank), 4))
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

// Called for every pixel of the screen, so not worth the sanitizers' time.
[[gnu::no_sanitize("address", "undefined")]] void number_colours(const char* from, graphics::Colour* to, int count) {
    // Number n stands for the colour in met[n]. As the table starts as zeros and last_met as 0,
    // black has number 0 even when the screen shows none; the others count up from 1 in the order
    // they are met.
    std::uint32_t met[graphics::colour_count] = {};
    int last_met = 0;
    for (int i = 0; i < count; ++i) {
        std::uint32_t colour = 0;
        // Copies three of a pixel's four bytes and leaves the last one zero, so that the unused
        // byte cannot make equal colours differ.
        __builtin_memcpy(&colour, from + 4 * i, 3);
        int number = 0;
        // Only the numbers given out so far are searched; ending beyond last_met means a new
        // colour. Once the table is full, a further colour ends at colour_count, is not stored,
        // and becomes 0 by the remainder below.
        while (number <= last_met && met[number] != colour)
            ++number;
        if (number > last_met && number < graphics::colour_count)
            met[last_met = number] = colour;
        to[i] = static_cast<graphics::Colour>(number % graphics::colour_count);
    }
}

} // namespace

// With "-displayfd 1" the server picks a free display itself and writes its number to its output,
// so tests can run side by side. screen_file_ must be initialised before server_, whose arguments
// use it.
RealWindow::RealWindow(const Home& home, int width, int height)
    : screen_file_(home.path().parent_path() / "Xvfb_screen0"),
      server_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-nocursor", "-extension", "GLX", "-fbdir",
               screen_file_.parent_path(), "-screen", "0", to_string(width) + "x" + to_string(height) + "x24"}) {
    // The line end shows that the number is complete: without it, "1" might be read where "12" is
    // being written. A server that has died ends the wait early.
    if (!eventually([this] { return server_.output().ends_with('\n') || !server_.running(); }) || !server_.running())
        throw std::runtime_error("Xvfb does not start: " + server_.errors());
    display_ = ":" + to_string(std::stoi(server_.output()));
}

// The program goes first, so that it does not lose its display while it still runs.
RealWindow::~RealWindow() {
    program_.reset();
    end_server();
}

RealWindow& RealWindow::start(CommandLine command, Launch launch) {
    command.front() = fs::path(PROGRAM_DIR) / command.front();
    // The window system's libraries keep memory to the end; the headless tests look for the program's own leaks.
    launch.environment.insert({{"DISPLAY", display_},
                               {"WAYLAND_DISPLAY", ""},
                               {"XMODIFIERS", ""},
                               {"SDL_VIDEODRIVER", "x11"},
                               {"SDL_AUDIODRIVER", "dummy"},
                               {"ASAN_OPTIONS", "detect_leaks=0"}});
    program_.emplace(command, launch);
    return *this;
}

RealWindow& RealWindow::xdotool(CommandLine arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    if (const Outcome outcome = run_program(arguments, {.environment = {{"DISPLAY", display_}}}); outcome.status != 0)
        throw std::runtime_error("xdotool failed: " + outcome.errors);
    return *this;
}

// No delay between press and release: on a busy machine it could grow until the key repeats.
RealWindow& RealWindow::press(const std::string& key) {
    return xdotool({"key", "--delay", "0", key});
}

// The "--" ends xdotool's options, so a text that begins with a dash is typed too.
RealWindow& RealWindow::type(const std::string& text) {
    return xdotool({"type", "--delay", "0", "--", text});
}

RealWindow& RealWindow::move(graphics::Pixel place) {
    return xdotool({"mousemove", to_string(place.x), to_string(place.y)});
}

RealWindow& RealWindow::click(graphics::Pixel place, int x_button) {
    return move(place).xdotool({"click", "--delay", "0", to_string(x_button)});
}

// The condition fills `place` as it searches. until() returns only once it was met and throws
// otherwise, so there is a value to return.
graphics::Pixel RealWindow::place_of(const std::string& text) {
    std::optional<graphics::Pixel> place;
    until("see \"" + text + '"', [&] { return (place = find_text(screen(), text)).has_value(); });
    return *place;
}

RealWindow& RealWindow::sees(const std::string& text) {
    place_of(text);
    return *this;
}

RealWindow& RealWindow::sees_no(const std::string& text) {
    return until("see no \"" + text + '"', [&] { return !find_text(screen(), text); });
}

RealWindow& RealWindow::until(const std::string& description, const std::function<bool()>& condition) {
    bool met = false;
    // Whether the program has ended is asked before the condition is tried. In the other order, a
    // program that drew its last screen and ended between the two would be judged by the older
    // screen. `met` is kept apart because an ended program settles the wait as well, without
    // success.
    const auto settled = [&] {
        const bool ended = !program_->running();
        return (met = condition()) || ended;
    };
    if (eventually(settled) && met)
        return *this;
    const fs::path picture = failure_picture(".xwd");
    write_file(picture, contents_of(screen_file_));
    throw std::runtime_error("the user could not " + description + "\nThe screen at that moment: " + picture.string() +
                             "\n" + program_->output() + program_->errors());
}

// `before` must be as large as the screen: the comparison walks as many of its pixels as the
// screen has. Each differing pair adds one to the sum.
RealWindow& RealWindow::sees_change(const graphics::Canvas& before, std::ptrdiff_t pixels) {
    return until("see a change of more than " + to_string(pixels) + " pixels", [&] {
        const graphics::Canvas now = screen();
        return std::transform_reduce(now.pixels().begin(), now.pixels().end(), before.pixels().begin(),
                                     std::ptrdiff_t{0}, std::plus{}, std::not_equal_to{}) > pixels;
    });
}

graphics::Canvas RealWindow::screen() const {
    // The pixels follow the header and the colour table: a header of 160 bytes and 256 colours put
    // them at 160 + 12 * 256 = 3232.
    constexpr int colour_entry_size = 12;
    const std::string dump = contents_of(screen_file_);
    const int start = field(dump, Header::size) + colour_entry_size * field(dump, Header::colour_count);
    graphics::Image image{.width = field(dump, Header::width), .height = field(dump, Header::height)};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    number_colours(&dump.at(start), image.pixels.data(), image.width * image.height);
    graphics::Canvas canvas(image.width, image.height);
    canvas.put({0, 0}, image);
    return canvas;
}

void RealWindow::end_server() {
    server_.signal(SIGTERM); // so that it removes its socket
    server_.finish();
}
