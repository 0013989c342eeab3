/*
 * Plays a user who acts at random, from a seed. Outside a pause, each call of `act` moves one
 * batch of events from the plan to the desktop's queue; when the plan is empty it first looks at
 * the screen and plans another step, or one towards leaving. The choices are drawn in sequence, so
 * adding or reordering draws changes what a seed plays. `play_seeds` runs one user after another
 * and counts the landmarks they saw.
 */
#include "support/random_user.h"

#include "graphics/code_page.h"
#include "platform/keys.h"
#include "platform/view.h"
#include "support/headless/devices.h"
#include "support/headless/headless.h"
#include "support/screen_reader.h"
#include "support/user.h"

#include <array>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>

namespace {

using headless::desktop;

/// Every key that some menu, box, entry line or list listens to, and a few that none does.
constexpr std::array keys{
    _AltA,       _AltB,       _AltC,       _AltD,       _AltE,       _AltF,       _AltG,       _AltH,       _AltI,
    _AltL,       _AltM,       _AltN,       _AltP,       _AltR,       _AltS,       _AltT,       _AltU,       _AltV,
    _AltW,       _AltX,       _AltQ,       _AltZ,       _F1,         _F2,         _F3,         _F4,         _F5,
    _F6,         _F7,         _F8,         _F9,         _F10,        _AltF1,      _AltF2,      _AltF10,     _Haut,
    _Bas,        _Gauche,     _Droite,     _Debut,      _Fin,        _Ins,        _Del,        _Tab,        _Espace,
    _Entree,     _Escape,     _BackSp,     Touche('0'), Touche('1'), Touche('2'), Touche('3'), Touche('4'), Touche('5'),
    Touche('6'), Touche('7'), Touche('8'), Touche('9'), Touche('Y'), Touche('N'), Touche('y'), Touche('n'), Touche('C'),
    Touche('L'), Touche('R'), Touche('A'), Touche('<'), Touche('>'), Touche('+'), Touche('-'), Touche('.'), Touche('Q'),
};
/// The Alt+letters lead the table.
constexpr int alt_letters = 22;
/// The keys that answer a box.
constexpr std::array answers{Touche('Y'), Touche('N'), Touche('y'), Touche('n'), _Entree, _Espace, _Escape};

/// Without a separator or a drive: whatever is saved stays in the current directory.
constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view odd_characters = " .,;-_*!?#&()[]=+'\"\x82\x85\x9c";

/// Numbers at the edges of what a field may hold, and beyond.
constexpr std::array<const char*, 16> extremes{"0",     "-0",    "-1",         "1e308",       "-1e308", "1e-308",
                                               "65535", "65536", "2147483648", "-2147483649", "0.0001", "9.99999",
                                               "1,5",   ".",     "-",          "nan"};

/// With nothing changing on the screen for so long, the user gives up and presses Esc.
constexpr int steps_in_vain = 30;
constexpr host::Duration time_in_vain = 90s;
constexpr int landmarks_a_step = 2;
/// No wait that does not listen lasts that long: a program that sleeps on without its user hangs.
constexpr host::Duration deafness = 10min;
/// Leaving takes a few questions and boxes; a program that has not ended after that many steps would not.
constexpr int steps_to_leave = 400;

} // namespace

RandomUser::RandomUser(std::uint64_t seed, int steps) : random_(seed), seed_(seed), steps_(steps) {}

host::Duration RandomUser::act() {
    // Measured on the host's clock, from one call to the next. The first call has none before it
    // and measures zero.
    if (host::now() - std::exchange(last_act_, host::now()).value_or(host::now()) > deafness)
        throw StoryFailed{"the program did not listen to its user for " +
                          std::to_string(std::chrono::duration_cast<std::chrono::minutes>(deafness).count()) +
                          " minutes"};
    // After a batch with a 500 ms pause queued at 10 s, a call at 10.2 s returns 300 ms and queues
    // nothing.
    if (resume_at_ && host::now() < *resume_at_)
        return *resume_at_ - host::now();
    resume_at_.reset();
    if (plan_.empty()) {
        // Comes before the choice of a step, as `plan_step` goes by the time and count of
        // unchanged steps that this keeps.
        look_around();
        if (before_step)
            before_step();
        if (tired())
            plan_leaving();
        else
            plan_step();
        ++steps_taken_;
    }
    Batch batch = std::move(plan_.front());
    plan_.pop_front();
    // The events of one batch enter the queue together, at one time of the clock. Those between
    // which the program should get a chance to act need batches of their own.
    desktop.events.insert(desktop.events.end(), batch.events.begin(), batch.events.end());
    if (batch.pause > 0s)
        resume_at_ = host::now() + batch.pause;
    return 0s;
}

void RandomUser::look_around() {
    if (std::exchange(revision_, Ecran.revision()) != Ecran.revision()) {
        changed_at_ = host::now();
        steps_unchanged_ = 0;
        // Reading the screen costs more than the program's own work: a few landmarks a time, in turn.
        std::vector<std::string> unseen;
        for (const auto& [name, text] : landmarks)
            if (!seen[name])
                unseen.push_back(name);
        // The counter runs on from step to step: with five unseen and a counter of 4, this step
        // reads numbers 4 and 0. A landmark once seen drops out of the next step's list.
        for (int i = 0; i < landmarks_a_step && !unseen.empty(); ++i) {
            const std::string& name = unseen[next_landmark_++ % unseen.size()];
            seen[name] = find_text(Ecran, landmarks[name]).has_value();
        }
    } else {
        ++steps_unchanged_;
    }
}

host::Event RandomUser::random_key() {
    return key_event(keys[pick(keys.size())]);
}

std::string RandomUser::random_text() {
    std::string text;
    const int length = 1 + pick(chance(5) ? 200 : chance(20) ? 40 : 8);
    switch (pick(4)) {
    case 0: text = std::to_string(pick(2000) - 200); break;
    case 1: text = extremes[pick(extremes.size())]; break;
    case 2:
        for (int i = 0; i < length; ++i)
            text += letters[pick(letters.size())];
        break;
    default:
        for (int i = 0; i < length; ++i)
            text += chance(70) ? letters[pick(letters.size())] : odd_characters[pick(odd_characters.size())];
    }
    return graphics::to_utf8(text);
}

// Band 1 lies above the work zone, 2 is the work zone, 3 lies below it, and 0 is the whole screen.
// Where the work zone reaches the screen's edge, band 1 or 3 has no room and becomes the whole
// screen.
host::PointerMoved RandomUser::random_place(int band) {
    const Rect screen = Ecran.bounds();
    const Rect work = Zone_Travail();
    Rect area = screen;
    if (band == 1 && work.top > screen.top)
        area.bottom = work.top - 1;
    else if (band == 2)
        area = work;
    else if (band == 3 && work.bottom < screen.bottom)
        area.top = work.bottom + 1;
    if (area.width() <= 0 || area.height() <= 0)
        area = screen;
    return {area.left + pick(area.width()), area.top + pick(area.height())};
}

void RandomUser::plan_click(host::PointerMoved place, int button) {
    plan_.push_back({{place}});
    if (chance(30)) {
        // Held down: a list scrolls, a speed zone repeats.
        plan_.push_back({{host::Buttons{button}}, std::chrono::milliseconds(pick(1500))});
        plan_.push_back({{host::Buttons{0}}});
    } else {
        // Pressed and released in one batch: the button is up again with no time passed on the
        // clock.
        plan_.push_back({{host::Buttons{button}, host::Buttons{0}}});
    }
}

void RandomUser::plan_drag(host::PointerMoved from, host::PointerMoved to) {
    plan_.push_back({{from}});
    plan_.push_back({{host::Buttons{BoutonGauche}}});
    const int moves = 1 + pick(6);
    // The division comes last, so the final move lands on `to` exactly: from 10 to 20 in 3 moves
    // gives 13, 16 and 20.
    for (int i = 1; i <= moves; ++i)
        plan_.push_back(
            {{host::PointerMoved{from.x + (to.x - from.x) * i / moves, from.y + (to.y - from.y) * i / moves}}, 20ms});
    plan_.push_back({{host::Buttons{0}}});
}

void RandomUser::plan_step() {
    // Either limit is enough: many quick steps may take hardly any clock time, while a few long
    // pauses take much. Both start again here, so ordinary steps follow the Esc.
    if (steps_unchanged_ >= steps_in_vain || host::now() - changed_at_ > time_in_vain) {
        steps_unchanged_ = 0;
        changed_at_ = host::now();
        plan_.push_back({{key_event(_Escape)}});
        return;
    }
    // The three are drawn apart, so all may turn out false. They go down ahead of the step's
    // batches and come up in its last, so none lasts into the next step.
    std::optional<host::Modifiers> held;
    if (chance(12))
        held = host::Modifiers{.shift = chance(40), .ctrl = chance(50), .alt = chance(40)};
    if (held)
        plan_.push_back({{*held}});

    // The limits add up: a roll from 28 to 35 takes the second branch, which makes 8 rolls in 100.
    // Widening one branch takes from the next unless the later limits move too.
    const int roll = pick(100);
    if (roll < 28) {
        plan_.push_back({{random_key()}});
    } else if (roll < 36) {
        // The buttons' own keys, which lead from menu to menu.
        plan_.push_back({{key_event(keys[pick(alt_letters)])}});
    } else if (roll < 38) {
        // Held down, the key repeats.
        const host::Event key = random_key();
        host::Event repeat = key;
        std::visit(
            [](auto& event) {
                if constexpr (requires { event.repeated; })
                    event.repeated = true;
            },
            repeat);
        // The first press waits 500 ms and each of 0 to 19 repeats 30 ms, so 1070 ms at most.
        plan_.push_back({{key}, 500ms});
        for (int i = pick(20); i > 0; --i)
            plan_.push_back({{repeat}, 30ms});
    } else if (roll < 52) {
        plan_click(random_place(1), chance(85) ? BoutonGauche : BoutonDroit);
    } else if (roll < 66) {
        plan_click(random_place(chance(85) ? 2 : 0), chance(75) ? BoutonGauche : BoutonDroit);
    } else if (roll < 72) {
        // Without objects a key is struck instead: `act` takes the front of the plan unchecked, so
        // each branch has to add a batch.
        const auto objects = places ? places() : std::vector<host::PointerMoved>{};
        if (objects.empty())
            plan_.push_back({{random_key()}});
        else
            plan_click(objects[pick(objects.size())], chance(85) ? BoutonGauche : BoutonDroit);
    } else if (roll < 74) {
        plan_click(random_place(3), BoutonGauche);
    } else if (roll < 76) {
        const auto place = random_place(2);
        plan_.push_back({{place}});
        plan_.push_back(
            {{host::Buttons{BoutonGauche}, host::Buttons{0}, host::Buttons{BoutonGauche}, host::Buttons{0}}});
    } else if (roll < 82) {
        auto to = random_place(chance(80) ? 2 : 0);
        if (chance(10)) {
            // The desktop reports a held button beyond the window's edge.
            to.x += pick(2) ? 100 : -to.x - 30;
            // Each axis is chosen separately: 100 further on, or to -30 exactly, since 200 + (-200
            // - 30) is -30.
            to.y += pick(2) ? 100 : -to.y - 30;
        }
        plan_drag(random_place(2), to);
    } else if (roll < 89) {
        plan_.push_back({{host::TextTyped{random_text()}}});
        if (chance(70))
            plan_.push_back({{key_event(_Entree)}});
    } else if (roll < 95) {
        plan_.push_back({{key_event(answers[pick(answers.size())])}});
    } else if (roll < 97) {
        plan_.push_back({{random_place(0)}, std::chrono::milliseconds(pick(5000))});
    } else if (roll < 98) {
        plan_.push_back({{host::CloseAsked{}}});
    } else {
        plan_.push_back({{random_place(0)}});
    }
    if (held)
        plan_.push_back({{host::Modifiers{}}});
}

void RandomUser::plan_leaving() {
    // Counted before the switch, so a round runs 'y', Esc, 'y', close, and a yes follows each
    // request to leave. The limit of 400 steps allows 100 rounds.
    if (++leaving_steps_ > steps_to_leave)
        throw StoryFailed{"the program would not end"};
    // Esc climbs out of any menu and the main menu's Esc asks to leave; the close button asks wherever it can.
    switch (leaving_steps_ % 4) {
    case 0: plan_.push_back({{host::Modifiers{}, host::Buttons{0}, host::CloseAsked{}}}); break;
    case 2: plan_.push_back({{key_event(_Escape)}}); break;
    default: plan_.push_back({{key_event('y')}});
    }
}

void start_afresh(const std::filesystem::path& home) {
    for (const auto& entry : std::filesystem::directory_iterator(home))
        std::filesystem::remove_all(entry.path());
    std::filesystem::current_path(home);
    // Belongs before a user's first `act`: with the clock back at zero, the times that a user has
    // kept would lie in the future.
    headless::desktop.clock = {};
    headless::desktop.events.clear();
    headless::devices = {};
}

void play_seeds(const std::vector<std::uint64_t>& seeds, const std::function<void(RandomUser&)>& play, int steps,
                int long_steps) {
    using Clock = std::chrono::steady_clock;
    // Without minutes, the given seeds are played once with `steps` each, and the seed variable
    // has no effect. With minutes, seeds count up from that variable, or from 1, with `long_steps`
    // each; time is checked between seeds, so the last may overrun.
    const char* minutes = std::getenv("VDN_RANDOM_MINUTES");
    const char* first = std::getenv("VDN_RANDOM_SEED");
    const auto end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double, std::ratio<60>>(minutes ? std::atof(minutes) : 0));
    std::map<std::string, int> seen;
    int played = 0;
    long taken = 0;
    for (std::uint64_t seed = first ? std::strtoull(first, nullptr, 10) : 1, n = 0;
         minutes ? Clock::now() < end : n < seeds.size(); ++seed, ++n) {
        RandomUser user(minutes ? seed : seeds[n], minutes ? long_steps : steps);
        play(user);
        ++played;
        taken += user.steps_taken();
        // Counts users, not sightings: each adds 1 at most, and a landmark that nobody saw is
        // still listed with 0.
        for (const auto& [name, text] : user.landmarks)
            seen[name] += user.seen[name] ? 1 : 0;
        if (testing::Test::HasFailure()) {
            std::cout << "The random user failed with seed " << user.seed() << " after " << user.steps_taken()
                      << " steps\n";
            break;
        }
    }
    std::cout << played << " seeds, " << taken << " steps; seen in how many:";
    for (const auto& [name, count] : seen)
        std::cout << ' ' << name << ' ' << count << ',';
    std::cout << '\n';
}
