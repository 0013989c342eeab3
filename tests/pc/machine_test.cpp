/*
 * Feeds host events to the headless desktop and checks what the program sees of them: keys,
 * clicks, modifiers, the mouse position and the frames shown. Events wait in the desktop's queue
 * until the program pauses or waits, so the moment at which a test adds them relative to those
 * calls matters. Frames are compared with the screen, since the cursor appears in the former
 * alone.
 */
#include "pc/machine.h"

#include "pc/mouse_driver.h"
#include "platform/input.h"
#include "support/story.h"

#include <set>

namespace {

using headless::desktop;
using PC = Story;

// Adds behind whatever is still queued, so events of successive calls keep their order.
void happen(std::initializer_list<host::Event> events) {
    desktop.events.insert(desktop.events.end(), events);
}

Pixel mouse_after(std::initializer_list<host::Event> events) {
    happen(events);
    // The deadline is the present moment, so a wait only takes in what is already there. The loop
    // goes on until a wait reports nothing more.
    while (pc::wait(pc::now(), pc::Listen::everything)) {
    }
    return pc::mouse::read().position;
}

TEST_F(PC, InputThatPiledUpComesInOrderWithTheModifiersOfItsMoment) {
    happen({shift, host::TextTyped{"é"}, alt, host::PointerMoved{10, 20}, host::Buttons{BoutonDroit}, host::Buttons{},
            host::Modifiers{}, host::PointerMoved{30, 40}, host::TextTyped{"€"}, host::KeyStruck{59}});
    Temporisation(100);
    // A pause alone does not hand the piled up key to the program.
    EXPECT_FALSE(KeyPressed());

    EXPECT_EQ(Attendre_Touche_Ou_Clic(), 0x82);
    // Shift is as it was when the key was typed, although Alt has taken its place in the queue
    // since.
    EXPECT_TRUE(ShiftPresse());
    // No key means that a click ended the wait.
    EXPECT_EQ(Attendre_Touche_Ou_Clic(), std::nullopt);
    EXPECT_EQ(Click, (Pixel{10, 20}));
    EXPECT_EQ(BoutonPresse, BoutonDroit);
    EXPECT_TRUE(AltPresse() && !ShiftPresse());
    // The euro sign has no place in the code page and gives no key, so F1 comes next.
    EXPECT_EQ(Attendre_Touche_Ou_Clic(), _F1);
    EXPECT_FALSE(AltPresse());
}

TEST_F(PC, EmptyingTheKeyboardDropsEveryKeyTypedSoFarAndNothingElse) {
    happen({host::TextTyped{"a"}});
    Attendre(KeyPressed);
    happen({host::TextTyped{"b"}, host::PointerMoved{10, 20}, host::Buttons{BoutonGauche}, host::Buttons{}});
    Temporisation(1); // which keeps them for later
    happen({host::KeyStruck{59}});
    // The three keys are at different stages by now: "a" has reached the keyboard, "b" is kept
    // from the pause and F1 is still with the desktop. All must go, while the click queued after
    // "b" stays and comes before the later "c".
    Vide_Clavier();
    EXPECT_FALSE(KeyPressed());

    happen({host::TextTyped{"c"}});
    EXPECT_EQ(Attendre_Touche_Ou_Clic(), std::nullopt);
    EXPECT_EQ(Click, (Pixel{10, 20}));
    EXPECT_EQ(Attendre_Touche_Ou_Clic(), 'C');
}

TEST_F(PC, InputKeptForLaterEndsAWaitAllTheSame) {
    const pc::Duration before = pc::now();
    happen({host::TextTyped{"x"}});
    // The wait ends at once rather than after its second, and returns false, although it listens
    // to nothing and leaves the key queued.
    EXPECT_FALSE(pc::wait(before + 1s, pc::Listen::nothing));
    EXPECT_EQ(pc::now(), before);
    EXPECT_TRUE(pc::key_queued());
}

TEST_F(PC, AHeldKeyDoesNotPileUpBehindABusyProgram) {
    const host::KeyStruck repeat{.scan_code = 80, .repeated = true};
    happen({host::KeyStruck{80}, repeat, repeat, repeat, host::TextTyped{"x"}});
    // The first press counts, the three repeats behind it melt into one, and "x" follows. A repeat
    // that arrives with nothing waiting passes as usual.
    EXPECT_EQ(Normaliser_Touche(), _Bas);
    EXPECT_EQ(Normaliser_Touche(), _Bas);
    EXPECT_EQ(Normaliser_Touche(), 'x');
    happen({repeat});
    EXPECT_EQ(Normaliser_Touche(), _Bas);
}

TEST_F(PC, TheMouseIsPlacedAndConfinedWhereTheDesktopRefusesToMoveItsPointer) {
    using host::PointerMoved;
    desktop.moves_pointer = false;
    mouse_after({PointerMoved{100, 100}});
    Placer_Souris({300, 200});
    // The desktop's pointer is still at 100, 100 while the mouse was placed at 300, 200. Its
    // movement by 5, -2 is what counts, which gives 305, 198.
    EXPECT_EQ(mouse_after({PointerMoved{105, 98}}), (Pixel{305, 198}));
    {
        const auto confined = Souris_Rectangle({290, 190, 310, 210});
        // A movement by 95, -48 would lead from 305, 198 to 400, 150. The rectangle holds it at
        // 310, 190.
        EXPECT_EQ(mouse_after({PointerMoved{200, 50}}), (Pixel{310, 190}));
    }
    EXPECT_EQ(mouse_after({PointerMoved{0, 50}}), (Pixel{0, 50})) << "the two meet at the edge";
    Placer_Souris({300, 200});
    EXPECT_EQ(mouse_after({PointerMoved{300, 200}}), (Pixel{300, 200})) << "the desktop obeyed late";
    Placer_Souris({50, 50});
    // Once the pointer enters the window anew, its real position counts again, without the
    // distance left by the last placing.
    EXPECT_EQ(mouse_after({host::PointerEntered{}, PointerMoved{400, 400}}), (Pixel{400, 400}));
}

TEST_F(PC, TheCursorIsInTheFrameAndNeverOnTheScreen) {
    const auto cursor_pixels = [] {
        // Lets a new frame appear before the pixels are counted.
        Temporisation(2);
        return std::ranges::count(desktop.frame, 15);
    };
    Souris_Forme_Fleche();
    const auto whole = cursor_pixels();
    EXPECT_GT(whole, 0);
    EXPECT_EQ(count_pixels(15, Ecran.bounds()), 0);
    {
        const SourisMasquee hidden;
        EXPECT_EQ(cursor_pixels(), 0);
    }
    EXPECT_EQ(cursor_pixels(), whole);
    Placer_Souris({MaxScrnX + 50, MaxScrnY + 50});
    // The place asked for is beyond the last corner. The mouse is held on the screen, so one pixel
    // of the arrow still shows.
    EXPECT_EQ(cursor_pixels(), 1);
    Souris_Forme_Vide();
    EXPECT_EQ(cursor_pixels(), 0);
}

TEST_F(PC, TheHourglassTurnsUntilAnotherShapeIsChosen) {
    const auto different_frames = [] {
        std::set<std::string> frames;
        for (int i = 0; i < 20; ++i) {
            Temporisation(10);
            // Whole frames are kept as byte strings in a set, so equal ones count once. Twenty
            // samples are enough to meet all eight pictures of the hourglass.
            frames.emplace(reinterpret_cast<const char*>(desktop.frame.data()), desktop.frame.size());
        }
        return frames.size();
    };
    Souris_Forme_Sablier();
    EXPECT_EQ(different_frames(), 8);
    Souris_Forme_Main();
    EXPECT_EQ(different_frames(), 1);
}

TEST_F(PC, SixtyFramesASecondAtMostAndTheLastOneAlways) {
    desktop.frames_shown = 0;
    // 500 changes, each followed by 2 ms, make one second, so at most 60 frames may appear.
    for (int i = 0; i < 500; ++i) {
        Ecran.put_pixel({i, 0}, Rouge);
        pc::wait(pc::now() + 2ms, pc::Listen::nothing);
    }
    EXPECT_THAT(desktop.frames_shown, testing::AllOf(testing::Gt(45), testing::Le(60)));
    // The last change may have come too soon after a frame to be shown with it. A short pause must
    // bring it out, and after that an unchanged screen costs no frames.
    Temporisation(2);
    EXPECT_EQ(desktop.frame[499], Rouge);

    desktop.frames_shown = 0;
    Temporisation(100);
    EXPECT_EQ(desktop.frames_shown, 0);
}

} // namespace
