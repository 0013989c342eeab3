#pragma once

#include "graphics/canvas.h"
#include "support/home.h"
#include "support/process.h"

/// One of the real programs on an X server of its own, in real time, and a user at it.
///
/// The server's screen has the size of the program's, so their pixels are the same. A step returns when it is done;
/// one that cannot be done throws, which fails the test, and leaves a picture of the screen.
class RealWindow {
public:
    explicit RealWindow(const Home& home, int width = 640, int height = 480);
    ~RealWindow();

    /// Starts a program of the program directory, such as {"VDN", "/S"}. Keys are lost until something is seen.
    RealWindow& start(CommandLine command, Launch launch = {});

    /// A key by its X name: "Return", "F1", "alt+h".
    RealWindow& press(const std::string& key);
    RealWindow& type(const std::string& text);
    RealWindow& hold(const std::string& key) { return xdotool({"keydown", key}); }
    RealWindow& let_go(const std::string& key) { return xdotool({"keyup", key}); }
    RealWindow& move(graphics::Pixel place);
    RealWindow& click(graphics::Pixel place, int x_button = 1);
    RealWindow& click(const std::string& text) { return click(place_of(text)); }

    /// Waits until a text of code page 437 is on the screen. The cursor hides what it covers.
    RealWindow& sees(const std::string& text);
    RealWindow& sees_no(const std::string& text);
    RealWindow& until(const std::string& description, const std::function<bool()>& condition);
    /// Waits until more than `pixels` pixels differ from `before`. A menu drops the keys typed while it works, so the
    /// next key waits for the answer to the last.
    RealWindow& sees_change(const graphics::Canvas& before, std::ptrdiff_t pixels = 0);

    /// More than the cursor covers, and fewer than any plan that a test loads.
    static constexpr std::ptrdiff_t plan_pixels = 1000;

    /// What the server shows. Its colours are numbered as they come, not as in the program.
    graphics::Canvas screen() const;

    Process& program() { return *program_; }
    /// Waits for the program's end.
    Outcome finish() { return program_->finish(); }
    void end_server();

private:
    graphics::Pixel place_of(const std::string& text);
    RealWindow& xdotool(CommandLine arguments);

    std::filesystem::path screen_file_;
    Process server_;
    std::string display_;
    std::optional<Process> program_;
};
