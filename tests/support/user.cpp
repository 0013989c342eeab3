/*
 * Builds a script of steps and plays it while the program waits. The building methods only queue a
 * description and an attempt; nothing is looked up or sent until act() tries the step at the
 * front. An attempt that returns false is tried again at the next wait, until the step succeeds or
 * patience runs out. Events go to the headless desktop, from which the program receives them.
 */
#include "support/user.h"

#include "platform/icons.h"
#include "platform/view.h"
#include "support/headless/headless.h"
#include "support/screen_reader.h"

namespace {

using headless::desktop;

constexpr host::Duration patience = 60s;
constexpr host::Duration between_clicks = 600ms;

/// Reads the screen only when it has changed.
std::function<std::optional<Pixel>()> watch(std::function<std::optional<Pixel>()> find) {
    // `seen` starts empty, so the first call always searches. A search that found nothing is
    // remembered as well, and is not repeated until the screen's revision changes.
    return [find, seen = std::optional<std::uint64_t>(), place = std::optional<Pixel>()]() mutable {
        if (std::exchange(seen, Ecran.revision()) != Ecran.revision())
            place = find();
        return place;
    };
}

} // namespace

Target::Target(Pixel pixel) : description("a pixel"), find([pixel] { return pixel; }) {}

// The point is converted at each call, so it is placed by the view at the time of the step, not
// when the script was written.
Target::Target(Point point) : description("a point of the layout"), find([point] { return Scrn(point); }) {}

Target::Target(const char* text)
    : description(text), find(watch([text = description] { return find_text(Ecran, text); })) {}

Target Target::picture(const std::string& name) {
    Target target(name);
    target.find = watch([name] { return find_picture(Ecran, *Dessin_Icone(name)); });
    return target;
}

User& User::step(std::string description, std::function<bool()> attempt) {
    script_.push_back({std::move(description), std::move(attempt)});
    return *this;
}

User& User::send(std::string description, std::vector<host::Event> events) {
    return step(std::move(description), [events] {
        desktop.events.insert(desktop.events.end(), events.begin(), events.end());
        return true;
    });
}

User& User::press(Touche key, int times) {
    for (int i = 0; i < times; ++i)
        send("press key " + std::to_string(key), {key_event(key)});
    return *this;
}

// Needs at least one key. The first is an ordinary step; the others are added to that same step
// and go to desktop.meanwhile once it has succeeded.
User& User::press_together(std::initializer_list<Touche> keys) {
    press(*keys.begin());
    std::vector<host::Event> rest;
    for (auto key = keys.begin() + 1; key != keys.end(); ++key) {
        rest.push_back(key_event(*key));
        script_.back().description += ", and at once " + std::to_string(*key);
    }
    return at_once([rest] { return rest; });
}

User& User::and_tap(const Target& target, int button) {
    script_.back().description += ", and at once tap " + target.description;
    // A missing target throws instead of returning false: the step it belongs to has already done
    // its part, and another try would do that twice.
    return at_once([target, button]() -> std::vector<host::Event> {
        const auto place = target.find();
        if (!place)
            throw StoryFailed{"the user found no " + target.description + " to tap at"};
        return {host::PointerMoved{place->x, place->y}, host::Buttons{button}, host::Buttons{0}};
    });
}

// Wraps the attempt of the last step, so the script must not be empty. The further events are
// worked out only after that attempt succeeds, hence at playing time.
User& User::at_once(std::function<std::vector<host::Event>()> events) {
    Step& last = script_.back();
    last.attempt = [attempt = std::move(last.attempt), events = std::move(events)] {
        if (!attempt())
            return false;
        const std::vector<host::Event> more = events();
        desktop.meanwhile.insert(desktop.meanwhile.end(), more.begin(), more.end());
        return true;
    };
    return *this;
}

User& User::type(const std::string& text) {
    return send("type " + text, {host::TextTyped{text}});
}

User& User::enter(const std::string& text) {
    return hold(shift).press(_BackSp).let_go().type(text).press(_Entree);
}

User& User::hold(host::Modifiers modifiers) {
    return send("change modifiers", {modifiers});
}

// Sends nothing until the target is found, so pointing at something also waits for it to appear.
User& User::move(const Target& target) {
    return step("point at " + target.description, [target] {
        const auto place = target.find();
        if (place)
            desktop.events.emplace_back(host::PointerMoved{place->x, place->y});
        return place.has_value();
    });
}

User& User::button_down(int button) {
    return send("change buttons", {host::Buttons{button}});
}

User& User::tap(const Target& target, int button) {
    return move(target).send("tap " + target.description, {host::Buttons{button}, host::Buttons{0}});
}

User& User::click(const Target& target, int button) {
    return tap(target, button).pause(between_clicks);
}

User& User::choose(const std::string& text) {
    constexpr int longest_list = 500;
    // Each failed try sends one Down key and returns false; the program handles the key, waits
    // again, and the text is looked for anew. After 499 keys no more are sent, and the step fails
    // when patience runs out. A match outside the work area does not count.
    step("find " + text + " in a list", [text, rows = 0]() mutable {
        const auto place = find_text(Ecran, text);
        const bool found = place && work_area().contains(*place);
        if (!found && ++rows < longest_list)
            desktop.events.push_back(key_event(_Bas));
        return found;
    });
    return tap(text).press(_Entree);
}

User& User::close_window() {
    return send("close the window", {host::CloseAsked{}});
}

// The end is fixed at the first try, so being woken early does not lengthen the pause: 600 ms
// begun at 10.0 s and tried again at 10.2 s leaves a nap of 400 ms. Each try also sets
// step_began_, so patience counts from the latest one.
User& User::pause(host::Duration span) {
    return step("pause", [this, span, end = std::optional<host::Duration>()]() mutable {
        end = end.value_or(host::now() + span);
        step_began_ = host::now();
        nap_ = *end - host::now();
        return nap_ <= 0s;
    });
}

User& User::sees(const std::string& text) {
    return step("see \"" + text + '"', [target = Target(text)] { return target.find().has_value(); });
}

User& User::sees_no(const std::string& text) {
    return step("see no \"" + text + '"', [target = Target(text)] { return !target.find(); });
}

User& User::until(const std::string& description, std::function<bool()> condition) {
    return step("wait until " + description, std::move(condition));
}

User& User::then(std::function<void()> action) {
    return step("look", [action] {
        action();
        return true;
    });
}

// Returns zero once there are events to handle, otherwise how long the program may sleep. Steps
// that send nothing, such as sees(), can follow one another within a single wait; the first that
// queues events ends the loop, so the program handles them before the next step is judged.
host::Duration User::act() {
    while (desktop.events.empty()) {
        step_began_ = step_began_.value_or(host::now());
        if (host::now() - *step_began_ > patience)
            throw StoryFailed{script_.empty() ? "the program still waits, and the script is over"
                                              : "the user could not " + next_step()};
        // Set before every attempt, so the nap of an earlier pause does not carry over; only a
        // pause shortens it.
        nap_ = host::never;
        if (script_.empty() || !script_.front().attempt())
            return nap_;
        script_.pop_front();
        // Each step gets its full patience. With the script used up, the same clock limits how
        // long the program may go on waiting.
        step_began_.reset();
    }
    return 0s;
}

std::string User::next_step() const {
    return script_.empty() ? "" : script_.front().description;
}
