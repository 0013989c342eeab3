/*
 * Key strokes are pushed into SDL's event queue, read back through the program's own keyboard
 * routines, and compared with a table of expected codes. The fixture opens one window for the test
 * and closes it afterwards. Each row is a full stroke, pressed and released, and must leave
 * neither a waiting code nor a held Alt, since the next row uses the same window and queue.
 */
#include "pc/video.h"
#include "platform/keys.h"
#include "platform/wait.h"

#include <gmock/gmock.h>

#include <SDL.h>

namespace {

class RealKeyboard : public testing::Test {
protected:
    RealKeyboard() {
        // The driver must be chosen before the window opens, because SDL reads the variable when
        // its video part starts. The dummy driver needs no display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        window_ = pc::video::open("keys", {640, 480, 480});
    }
    ~RealKeyboard() override { pc::video::close(); }

    /// Strikes a key as the window system reports it, and returns the code that the program reads.
    static std::optional<Touche> strike(SDL_Keycode key, Uint16 held, const char* text) {
        SDL_Event event{};
        event.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = key, .mod = held}};
        SDL_PushEvent(&event);
        if (text) {
            event.text = {.type = SDL_TEXTINPUT};
            SDL_strlcpy(event.text.text, text, sizeof event.text.text);
            SDL_PushEvent(&event);
        }
        // The release carries no modifier, so it also tells the program that Alt is up.
        event.key = {.type = SDL_KEYUP, .state = SDL_RELEASED, .keysym = {.sym = key}};
        SDL_PushEvent(&event);
        // A key that yields nothing ends the bounded wait and gives an empty result, so the row
        // fails instead of hanging.
        if (!Attendre(KeyPressed, 100))
            return std::nullopt;
        const Touche code = Normaliser_Touche();
        Attendre([] { return !AltPresse(); }, 100);
        // A second code still waiting also fails the row, as when a key and its text are both
        // turned into codes.
        return KeyPressed() ? std::nullopt : std::optional(code);
    }

    bool window_;
};

TEST_F(RealKeyboard, EveryNamedKeyGivesItsCode) {
    ASSERT_TRUE(window_);
    struct Case {
        SDL_Keycode key;
        Uint16 held;
        const char* text;
        Touche code;
    };
    // The text decides for the right-hand Alt: Q with "@" gives the sign, while X with its own
    // letter counts as Alt+X.
    const Case cases[] = {
        {SDLK_F1, KMOD_NONE, nullptr, _F1},
        {SDLK_F10, KMOD_NONE, nullptr, _F10},
        {SDLK_F1, KMOD_LALT, nullptr, _AltF1},
        {SDLK_F10, KMOD_LALT, nullptr, _AltF10},
        {SDLK_x, KMOD_LALT, nullptr, _AltX},
        {SDLK_q, KMOD_LALT, nullptr, _AltQ},
        {SDLK_m, KMOD_LALT, nullptr, _AltM},
        {SDLK_q, KMOD_RALT, "@", '@'}, // AltGr
        {SDLK_x, KMOD_RALT, "x", _AltX},
        {SDLK_HOME, KMOD_NONE, nullptr, _Debut},
        {SDLK_UP, KMOD_NONE, nullptr, _Haut},
        {SDLK_KP_8, KMOD_NONE, nullptr, _Haut},
        {SDLK_LEFT, KMOD_NONE, nullptr, _Gauche},
        {SDLK_RIGHT, KMOD_NONE, nullptr, _Droite},
        {SDLK_END, KMOD_NONE, nullptr, _Fin},
        {SDLK_DOWN, KMOD_NONE, nullptr, _Bas},
        {SDLK_INSERT, KMOD_NONE, nullptr, _Ins},
        {SDLK_DELETE, KMOD_NONE, nullptr, _Del},
        {SDLK_a, KMOD_NONE, "a", 'a'},
        {SDLK_KP_8, KMOD_NUM, "8", '8'},
        {SDLK_RETURN, KMOD_NONE, nullptr, _Entree},
        {SDLK_KP_ENTER, KMOD_NONE, nullptr, _Entree},
        {SDLK_ESCAPE, KMOD_NONE, nullptr, _Escape},
        {SDLK_BACKSPACE, KMOD_NONE, nullptr, _BackSp},
        {SDLK_TAB, KMOD_NONE, nullptr, _Tab},
        {SDLK_SPACE, KMOD_NONE, " ", _Espace},
    };
    for (const auto& [key, held, text, code] : cases)
        EXPECT_EQ(strike(key, held, text), code) << SDL_GetKeyName(key) << " held " << held;
}

} // namespace
