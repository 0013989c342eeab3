/*
 * Runs the message boxes, windows and the closing question against a scripted user. The steps on
 * "user" are queued first and played while run() executes the program, so they stand before the
 * call that they act on. The tests then compare answers, pixels, frame counts and the drawing
 * state with those from before.
 */
#include "platform/boxes.h"

#include "platform/input.h"
#include "platform/view.h"
#include "platform/windows.h"
#include "support/story.h"

namespace {

using Boxes = Story;

TEST_F(Boxes, TheQuestionTakesKeysAndTapsAndLeavesNoTrace) {
    const auto before = picture_of(Ecran.bounds());
    const auto answer = [&](Reponse expected) {
        run([&] { EXPECT_EQ(Demander("Shall we take the night train", "and go on ?"), expected); });
        EXPECT_EQ(picture_of(Ecran.bounds()), before);
    };
    // A key that is no answer is passed over, and the question stays open for the next one.
    user.sees("go on ?").press('x').press('y');
    answer(Reponse::Oui);
    // A tap on the question's own text does nothing, while one on the title further down gives the
    // question up, as Escape does.
    user.tap("Shall we").tap("NO");
    answer(Reponse::Non);
    user.tap("YES");
    answer(Reponse::Oui);
    user.tap("CONFIRMATION");
    answer(Reponse::Abandon);
    user.press(_Escape);
    answer(Reponse::Abandon);
}

TEST_F(Boxes, AButtonPressedBeforeTheQuestionIsSeenIsNoAnswer) {
    // The first run only finds out where YES is drawn. The second can then have the button down at
    // that spot before the box opens.
    std::optional<Pixel> yes;
    user.sees("go on ?").then([&] { yes = find_text(Ecran, "YES"); }).press('n');
    run([] { Demander("Shall we take the night train", "and go on ?"); });
    ASSERT_TRUE(yes);
    // Pressed on YES as the question opens, and let go once it is seen.
    headless::desktop.events = {host::PointerMoved{yes->x, yes->y}, host::Buttons{BoutonGauche}};
    // If letting go on YES counted as a click, the answer would be Oui. Non shows that only the
    // key was taken.
    user.sees("go on ?").button_up().press('n');
    run([] { EXPECT_EQ(Demander("Shall we take the night train", "and go on ?"), Reponse::Non); });
}

TEST_F(Boxes, AMessageBoxIsAsWideAsItsMessage) {
    struct Case {
        void (*box)(std::string_view);
        std::string message;
        Couleur ink;
        int width;
    };
    const Case cases[] = {{Fenetre_Erreur, "Twelve chars", Rouge, 136},
                          {Fenetre_Erreur, "Eight ch", Rouge, 160},
                          {Fenetre_Info, "Eleven char", Vert, 128},
                          {Fenetre_Info, "Ten chars.", Vert, 176}};
    for (const auto& [box, message, ink, width] : cases) {
        // The top edge of the frame, which a box of 74 pixels in height has on that row.
        const Rect top_edge{0, MaxScrnY / 2 - 74 / 2 - 5, MaxScrnX, MaxScrnY / 2 - 74 / 2 - 5};
        // The rectangle has the same top and bottom, so one row of pixels is counted. Both ends of
        // the edge are drawn, so a width of 136 gives 137 pixels.
        user.sees(message).then([&] { EXPECT_EQ(count_pixels(ink, top_edge), width + 1) << message; });
        user.press(_Escape);
        run([&] { box(message); });
    }
}

TEST_F(Boxes, AWindowOpensAStepAFrameInTenAtMostAndWhatCameMeanwhileWaitsForIt) {
    struct Case {
        int steps;
        int frames;
    };
    std::vector<std::uint8_t> window_alone;
    // The steps are those of the setting, the frames those expected: one for each step up to ten,
    // then ten, even for 65535 steps.
    for (const auto [steps, frames] : {Case{1, 1}, {5, 5}, {25, 10}, {600, 10}, {65535, 10}}) {
        home.configure("TempsApparition", std::to_string(steps));
        // Starts the program again, so that the new setting is read.
        start();
        const SourisMasquee hidden; // so that a frame shows the screen alone
        Temporisation(10);
        headless::desktop.frames_shown = 0;
        const host::Duration opening = host::now();
        headless::desktop.events = {host::Buttons{BoutonGauche}, host::Buttons{}, key_event('x')};
        const auto window = Ouvrir_Fenetre_Centree("OPENING", {200, 100});
        Ecrire_TexteCentre("and its contents", 2);
        // Opening shows all frames but the last, which is left until the program waits for input
        // and so includes the text written meanwhile.
        EXPECT_EQ(headless::desktop.frames_shown, frames - 1) << steps;
        // The click and the key were queued before the window opened, yet neither may be taken
        // before the window has been seen whole.
        EXPECT_FALSE(Souris_Pressee() || KeyPressed()) << steps;

        EXPECT_EQ(Attendre_Touche_Ou_Clic(), std::nullopt);
        EXPECT_EQ(headless::desktop.frames_shown, frames) << "the whole window was shown before the click was taken";
        EXPECT_TRUE(std::ranges::equal(headless::desktop.frame, Ecran.pixels()));
        // Ten frames have nine periods between them, so 25 steps take as long as 65535.
        EXPECT_EQ(host::now() - opening, (frames - 1) * pc::video::frame_period) << steps;
        // The last step covers all the others, so whatever was left out leaves no trace.
        if (window_alone.empty())
            window_alone = headless::desktop.frame;
        EXPECT_EQ(headless::desktop.frame, window_alone) << steps;
        EXPECT_EQ(Attendre_Touche_Ou_Clic(), 'X');
    }
}

TEST_F(Boxes, TheCloseButtonInterruptsADialogAndLeavesItAsItWas) {
    // The close request comes while the help is open. After "N" the question disappears and the
    // help must still respond to its own QUIT button.
    user.press(_AltH).sees("H E L P").close_window().sees("discarding").press('N');
    user.sees_no("discarding").click("QUIT").sees_no("H E L P");
    run();
}

TEST_F(Boxes, TheCloseButtonInterruptsADragAndLeavesItAsItWas) {
    const auto hidden = FormeSouris(Souris_Forme_Vide);
    const auto confined = Souris_Rectangle({10, 30, 100, 100});
    Ecran_Travail();
    const Rect viewport = Ecran.viewport();
    const EtatGraphique dragging(ModeBit::Xor);
    // Two requests to close come in a row and a single NO settles them. The space then reaches the
    // wait that was interrupted.
    user.move(Pixel{50, 50}).close_window().close_window().tap("NO").press(_Espace);
    run([] { EXPECT_EQ(Attendre_Touche_Ou_Clic(), _Espace); });
    // The question is drawn over the work area, so viewport and drawing mode must be put back, or
    // the drag would go on in the wrong place and mode.
    EXPECT_EQ(Ecran.viewport(), viewport);
    EXPECT_EQ(Ecran.write_mode(), graphics::WriteMode::exclusive_or);
    // Click is relative to the viewport, so its corner is added to compare with the place on the
    // screen.
    EXPECT_EQ(Click + viewport.top_left(), (Pixel{50, 50}));
}

} // namespace
