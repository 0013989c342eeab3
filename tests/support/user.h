#pragma once

#include "host/input.h"
#include "platform/keys.h"
#include "platform/mouse.h"
#include "platform/plane.h"
#include "support/key_event.h"

#include <chrono>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>

using namespace std::chrono_literals;

/// Thrown through the program when its user is stuck.
struct StoryFailed {
    std::string reason;
};

/// Something to point at. It is looked for when its step is taken.
struct Target {
    Target(Pixel pixel);
    Target(Point point_of_the_layout);
    Target(const char* text);
    Target(const std::string& text) : Target(text.c_str()) {}
    /// A picture of the icon file.
    static Target picture(const std::string& name);

    std::string description;
    std::function<std::optional<Pixel>()> find;
};

constexpr host::Modifiers shift{.shift = true};
constexpr host::Modifiers ctrl{.ctrl = true};
constexpr host::Modifiers alt{.alt = true};

/// A script of what the user does. Each time the program has dealt with one step and listens again, even in a wait
/// that would time out, the next is taken; time passes only in `pause` and while the user looks for something.
class User {
public:
    User& press(Touche key, int times = 1);
    /// Strikes the keys one after the other, faster than the program answers: all but the first come in while it works
    /// on the first.
    User& press_together(std::initializer_list<Touche> keys);
    /// UTF-8.
    User& type(const std::string& text);
    /// Replaces the text of an entry line, and presses Enter.
    User& enter(const std::string& text);
    /// These modifiers, and no others, are down from now on.
    User& hold(host::Modifiers modifiers);
    User& let_go() { return hold({}); }

    User& move(const Target& target);
    User& button_down(int button = BoutonGauche);
    User& button_up() { return button_down(0); }
    /// Then taps at once, faster than the program answers: the tap comes in while it works on the step before.
    User& and_tap(const Target& target, int button = BoutonGauche);
    /// Press and release arrive together, as from a touchpad, and no time passes.
    User& tap(const Target& target, int button = BoutonGauche);
    /// A tap, then long enough for it not to be half a double click.
    User& click(const Target& target, int button = BoutonGauche);
    User& double_click(const Target& target) { return tap(target).click(target); }
    /// Scrolls a list down to the first row that holds this text, and chooses it.
    User& choose(const std::string& text);
    User& close_window();

    User& pause(host::Duration span);
    /// Waits until a text of code page 437 is on the screen.
    User& sees(const std::string& text);
    User& sees_no(const std::string& text);
    /// Reads a message, and closes it.
    User& is_told(const std::string& message) { return sees(message).press(_Espace); }
    User& until(const std::string& description, std::function<bool()> condition);
    /// Checks or changes something in mid-story.
    User& then(std::function<void()> action);

    /// Takes the steps that are due, and returns how long the program may sleep.
    host::Duration act();
    /// The next step's description; empty when the script is over.
    std::string next_step() const;

private:
    struct Step {
        std::string description;
        std::function<bool()> attempt; ///< true when done
    };

    User& step(std::string description, std::function<bool()> attempt);
    User& send(std::string description, std::vector<host::Event> events);
    /// Has the last step followed by these events while the program works on it.
    User& at_once(std::function<std::vector<host::Event>()> events);

    std::deque<Step> script_;
    std::optional<host::Duration> step_began_;
    host::Duration nap_ = host::never;
};
