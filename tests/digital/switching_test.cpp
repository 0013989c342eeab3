/*
 * Checks how clicks on electros, and the walk that initialises them, turn into coil commands, and
 * that the positions kept in memory and drawn agree with what was sent. In the expected bytes 33
 * or 34 comes before an address and 32, 32 switches the coil off. Switching covers single clicks,
 * held buttons and interruptions; Walks covers the initialisation in its safe form, answered with
 * Y, and its fast form, answered with N. Steps are queued and run when ends(), stop() or play() is
 * called.
 */
#include "digital/running.h"

#include "digital/switching.h"

namespace {

using Wires = std::array<std::uint8_t, 2>;

class Switching : public Running {
protected:
    static int pixels_near(const TypeElectroDCC& device, Couleur colour) {
        return count_pixels(colour, Rect{-60, -25, 60, 25}.moved(Scrn(place_of(device))));
    }
    static bool highlighted(const TypeElectroDCC& device) { return pixels_near(device, Reglages.CouleurSelection) > 0; }

    // Looks once, at the moment the step is reached, without waiting. The pause queued before it
    // therefore fixes the time that is tested.
    User& coil_is(bool on) {
        return user.then([=, this] { EXPECT_EQ(interface.coil_on(), on); });
    }
};

TEST_F(Switching, ACoilIsHeldForTheShutdownTimeOrWhileTheButtonIsDown) {
    const TypeElectroDCC& points = turnout(5);
    const TypeElectroDCC& twin = turnout(5);
    const TypeElectroDCC& unwired = turnout(SansAdresse);
    // At this level the shared address 5 raises no question at the start of the run.
    Reglages.NiveauUtilisation = 2;

    // The shutdown time of 100 means 1 s: the coil is still on after 950 ms and off 100 ms later.
    // The click on the turnout without an address adds no bytes.
    go().click(place_of(unwired)).tap(place_of(points)).pause(950ms);
    coil_is(true).pause(100ms);
    coil_is(false).then([&] { EXPECT_EQ(twin.NumPosActive, 2); });
    sent({34, 5, 32, 32}).button_down();
    // With the button held for 3 s, well past the shutdown time, no 32 goes out until the release.
    // Further down, Q ends such a hold while the button is still down.
    sent({33, 5}).button_up().pause(10ms);
    coil_is(false).button_down().press('Q').pause(10ms);
    coil_is(false);
    sent({32, 32, 34, 5, 32, 32}).button_up();
    stop();
    EXPECT_EQ(points.NumPosActive, 2);
    EXPECT_EQ(unwired.NumPosActive, 1);
}

// The uncoupler sends 33, which leaves address 7 on green. Only the turnout recorded on red has to
// move, so it alone is highlighted beforehand and changes its position.
TEST_F(Switching, AnUncouplerTakesAlongTheTurnoutsOfItsAddressThatAreOnTheOtherWire) {
    const TypeElectroDCC& coil = uncoupler(7);
    TypeElectroDCC& red = turnout(7);
    const TypeElectroDCC& green = turnout(7);
    red.PosDCC[0] = PosDCCRed;
    Reglages.NiveauUtilisation = 2;

    go().move(place_of(coil)).then([&] {
        EXPECT_TRUE(highlighted(coil) && highlighted(red));
        EXPECT_FALSE(highlighted(green));
    });
    user.tap(place_of(coil));
    sent({33, 7, 32, 32}).then([&] { EXPECT_FALSE(highlighted(red)); });
    user.press(_AltS).then([&] { EXPECT_FALSE(highlighted(coil)); });
    stop();
    EXPECT_EQ(red.NumPosActive, 2);
    EXPECT_EQ(red.PosDCC[0], PosDCCGreen);
    EXPECT_EQ(green.NumPosActive, 1);
}

TEST_F(Switching, AThreeWayTurnoutStepsBothWaysAndAnAbortLeavesWhatTheWiresHave) {
    struct Case {
        int from, button;
        Bytes first, second;
        int reached, aborted;
    };
    // 34 sets the wire of an address to 1 and 33 sets it to 0. The left button goes 1, 2, 3, 1 and
    // the right one backwards. From 2 with the left button, {33, 1} gives wires 0, 0, which is
    // position 1 if aborted there; {34, 2} then gives 0, 1, which is position 3. None of the
    // orders passes through both wires set.
    const Case cases[]{{1, BoutonGauche, {34, 1}, {33, 2}, 2, 2}, {2, BoutonGauche, {33, 1}, {34, 2}, 3, 1},
                       {3, BoutonGauche, {33, 1}, {33, 2}, 1, 3}, {1, BoutonDroit, {34, 2}, {33, 1}, 3, 3},
                       {3, BoutonDroit, {33, 2}, {34, 1}, 2, 1},  {2, BoutonDroit, {33, 2}, {33, 1}, 1, 2}};
    TypeElectroDCC& points = three_way(1, 2);
    const auto wires = [](int position) { return Wires{position == 2, position == 3}; };
    const auto set = [&](int position) {
        // The position is captured by value, because the step runs long after the loop has moved
        // on.
        user.then([&, position] {
            points.NumPosActive = position;
            points.PosDCC = wires(position);
        });
    };
    const auto is_at = [&](int position) {
        // The pointer leaves the turnout first, so no highlight is in the picture. Drawing the
        // turnout afresh must then change nothing, which proves the screen was up to date.
        user.move(Centre_Scrn()).then([&, position] {
            EXPECT_EQ(points.NumPosActive, position);
            EXPECT_EQ(points.PosDCC, wires(position));
            const auto shown = picture_of(work_area());
            Tracer_Electro(points, Couleurs_Marche());
            EXPECT_TRUE(picture_of(work_area()) == shown);
        });
    };

    go();
    for (const auto& [from, button, first, second, reached, aborted] : cases) {
        set(from);
        user.tap(place_of(points), button);
        sent({first[0], first[1], 32, 32, second[0], second[1], 32, 32});
        is_at(reached);
        set(from);
        // Q comes during the first coil's hold, so the second address is not sent.
        user.tap(place_of(points), button).press('Q');
        sent({first[0], first[1], 32, 32});
        is_at(aborted);
    }
    stop();
}

TEST_F(Switching, EscEndsAHoldAndThenStopsTheLayout) {
    const Point simple = place_of(turnout(5));
    const Point triple = place_of(three_way(1, 2));
    go().move(simple).button_down().press(_Escape);
    ends("an Emergency Procedure", {34, 5, 32, 32, 97, 97, 97});

    // On a three-way turnout q ends the first hold and Escape, right behind it, must keep the
    // second address from being sent.
    go().move(triple).button_down().type("q\x1b");
    ends("an Emergency Procedure", {34, 1, 32, 32, 97, 97, 97});
}

TEST_F(Switching, TheCloseButtonAsksOnlyOnceTheCoilIsOff) {
    const Point place = place_of(turnout(5));
    go().tap(place).close_window().sees("terminate this VELDORAN session");
    coil_is(false).press('N');
    stop();
}

class Walks : public Running {
protected:
    // The walk meets these in reverse order of laying: 256, sent as 0, comes first and 9 last. The
    // uncoupler and the turnout without an address get no bytes.
    Walks() {
        turnout(9);
        uncoupler(7);
        turnout(SansAdresse);
        three_way(1, 2).PosDCC = {PosDCCGreen, PosDCCRed};
        turnout(256).PosDCC[0] = PosDCCRed;
    }
};

TEST_F(Walks, TheSafeOneSwitchesEachCoilOffAndTheFastOneSeveral) {
    connect();
    launch('Y').sees("RUNNING");
    // The three-way turnout first has both addresses set to 33, then gets its recorded wires, 33
    // for address 1 and 34 for address 2.
    sent({96, 34, 0, 32, 32, 33, 1, 32, 32, 33, 2, 32, 32, 33, 1, 32, 32, 34, 2, 32, 32, 33, 9, 32, 32}).press(_AltS);
    launch('N').sees("RUNNING");
    // The leading 97 comes from the suspension. The fast walk sends five commands before one 32,
    // 32, then the last command with its own.
    sent({97, 96, 34, 0, 33, 1, 33, 2, 33, 1, 34, 2, 32, 32, 33, 9, 32, 32});
    stop();
}

// Q ends the walk but leaves the layout running; Escape also ends the run. In both cases the coil
// that is on goes off first.
TEST_F(Walks, AKeyEndsThemAndEscEndsTheRunToo) {
    for (const Touche answer : {'Y', 'N'}) {
        connect();
        launch(answer);
        coil_is_on().press('Q').sees("RUNNING");
        sent({96, 34, 0, 32, 32}).press(_AltS);
        launch(answer);
        coil_is_on().press(_Escape);
        ends("an Emergency Procedure", {97, 96, 34, 0, 32, 32, 97, 97, 97});
    }
}

TEST_F(Walks, WithoutAShutdownTimeOnlyEscEndsThem) {
    // With no time set, a coil stays on until a key is pressed. Q then only moves on to the next
    // electro, whose address byte is 1.
    Reglages.TempsShutDownDCC = 0;
    connect();
    launch('N');
    coil_is_on().press('Q').until("the next electro", [&] { return interface.bytes().back() == 1; }).press(_Escape);
    ends("an Emergency Procedure", {96, 34, 0, 32, 32, 33, 1, 32, 32, 97, 97, 97});
}

TEST_F(Walks, TheyEndAtTheFirstError) {
    // Twenty locomotives make the walk long: a 1500 ms wait for each would take 30 s, so the 11 s
    // limit shows that it stops early.
    for (int address = 1; address <= 20; ++address)
        loco(address);
    for (const auto& [answer, last_byte] : {std::pair{'Y', 96}, {'Y', 34}, {'N', 34}}) {
        host::Duration failed_at{};
        interface.plug_in();
        interface.after(last_byte, [&] {
            interface.set_cts(false);
            failed_at = host::now();
        });
        connect();
        launch(answer).sees("communication error").then([&] { EXPECT_LT(host::now() - failed_at, 11s); });
        user.press(_Entree);
        play();
    }
}

} // namespace
