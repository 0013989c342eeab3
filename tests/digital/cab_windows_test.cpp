/*
 * Drives the cab windows with simulated keys, clicks and pauses, and checks the bytes sent, the
 * state of the engine and the pixels on the screen. Actions are chained on `user`, and a check
 * placed in `then` takes its turn among them, so it sees the state at that point of the scenario.
 * Cab positions are given from the corner of a cab and moved to where the cab stands.
 */
#include "digital/running.h"

#include "platform/program_files.h"
#include "platform/sound.h"

namespace {

// From the corner of a cab.
constexpr Pixel title{30, 8}, faster{112, 23}, figure{112, 34}, slower{112, 43}, direction{55, 55}, light{88, 55},
    telex{116, 55}, halt{20, 55}, sound{60, 22}, lower_address{34, 38}, higher_address{85, 38}, f1{10, 20}, f3{10, 36};

class Cabs : public Running {
protected:
    // The click falls near the middle of a cab of 128 by 61 pixels, which puts its corner at
    // `corner`.
    User& open_cab(Pixel corner) { return user.press(_Espace).click(corner + Pixel{64, 30}); }
    User& drive() {
        go();
        return open_cab(cab);
    }
    User& speed_is(int speed) {
        // `speed` is captured by value because the check may run after this function has returned.
        return user.then([=, this] { EXPECT_EQ(engine.Vitesse, speed); });
    }

    static graphics::Image cab_at(Pixel corner) { return picture_of(Rect{0, 0, 128, 61}.moved(corner)); }

    const Pixel cab{400, 300};
    // Its address, 24, is the second byte of the commands expected below.
    TypeLocoDCC& engine = loco(24);
};

TEST_F(Cabs, EachControlSendsItsCommand) {
    engine.MaxVitesse = 2;
    // The first byte is the speed, plus 16 while the light is on: speed 1 gives 1, or 17 when lit.
    // At the maximum of 2, a further `faster` sends nothing. The function keys add 1 and 4 to 64,
    // hence 65, 69, then 68 once f1 is off again. A change of direction sends speed 0, then 15,
    // then 0, which is 16, 31, 16 with the light on.
    const std::pair<Pixel, Bytes> clicks[]{
        {slower, {}},     {faster, {1, 24}},  {light, {17, 24}},        {faster, {18, 24}},
        {faster, {}},     {slower, {17, 24}}, {f1, {65, 24}},           {f3, {69, 24}},
        {f1, {68, 24}},   {sound, {}},        {halt, {16, 24}},         {direction, {16, 24, 31, 24, 16, 24}},
        {light, {0, 24}}, {faster, {1, 24}},  {telex, {17, 24, 1, 24}}, {direction, {0, 24, 15, 24, 0, 24}}};
    drive();
    for (const auto& [control, bytes] : clicks) {
        user.tap(cab + control);
        sent(bytes);
    }
    speed_is(0).tap(cab + direction).move(Target::picture("SensNegatif"));
    // The two clicks after Alt+S send nothing: the bytes expected are those of the direction
    // change, then the 97 of the suspension.
    user.press(_AltS).click(cab + faster).click(cab + light);
    sent({0, 24, 15, 24, 0, 24, 97});
    stop();
    EXPECT_FALSE(on_screen("STOP"));
}

TEST_F(Cabs, TheSpeedZoneTakesOneStepAClickAndRepeatsWhileHeld) {
    drive().move(cab + figure).button_down(BoutonDroit).pause(300ms).button_up();
    // Held for 1050 ms, the button gives six steps, from 1 to 7, whereas the 300 ms above counted
    // as a single click.
    speed_is(1).button_down(BoutonDroit).pause(1050ms).button_up();
    // The strip examined is one pixel wide and shows two red pixels for each step of speed, so 14
    // at speed 7.
    speed_is(7).then([&] { EXPECT_EQ(count_pixels(Rouge, Rect{98, 17, 98, 48}.moved(cab)), 14); });
    // Five seconds are more than the climb needs, so the speed stops at its limit of 14. The plain
    // click that follows takes it down by one.
    user.button_down(BoutonDroit).pause(5s).button_up();
    speed_is(14).click(cab + figure);
    speed_is(13);
    stop();
}

TEST_F(Cabs, EscStopsTheLayoutWhateverIsHeld) {
    // What precedes the three 97 is sent as soon as the button goes down. The speed zone, the
    // telex and the light act at once, while `faster` and the title have sent nothing by the time
    // Escape is pressed.
    const std::pair<Pixel, Bytes> holds[]{{figure, {1, 24, 97, 97, 97}}, {telex, {16, 24, 0, 24, 97, 97, 97}},
                                          {light, {16, 24, 97, 97, 97}}, {faster, {97, 97, 97}},
                                          {title, {97, 97, 97}},         {Pixel{5, 5} - cab, {97, 97, 97}}};
    // Adding the corner of the cab turns the last entry into {5, 5}, a point of the screen outside
    // the cab.
    for (const auto& [control, bytes] : holds) {
        drive().move(cab + control).button_down(BoutonDroit).press('Q').press(_Escape);
        ends("an Emergency Procedure", bytes);
    }
    // Here Escape comes while a new cab has been asked for but not yet placed.
    go().press(_Espace).press(_Escape);
    ends("an Emergency Procedure", {97, 97, 97});
}

TEST_F(Cabs, TheAddressArrowsGoRoundTheLocomotivesEvenWhenSuspended) {
    // With address 24 from the fixture there are three locomotives, and the arrows follow the
    // addresses, not the order of creation: up from 1 to 24, 80 and back to 1.
    loco(80, "Crocodile");
    loco(1, "Railbus");
    connect();
    open_cab(cab).sees("Railbus");
    for (const char* name : {"BR 89", "Crocodile", "Railbus"})
        user.click(cab + higher_address).sees(name);
    for (const char* name : {"Crocodile", "BR 89", "Railbus"})
        user.click(cab + lower_address).sees(name);
    stop();

    ListeLocosDCC.Detruire();
    connect().press(_Espace).sees("* No Loco has been defined *").press(_Entree);
    stop();
}

TEST_F(Cabs, ACoveredCabComesToTheTopFirstAndAllShowTheSameLocomotive) {
    // `other` stands at {300, 260} and covers the top left of `cab`; `apart` touches neither of
    // them.
    const Pixel other = cab - Pixel{100, 40}, apart{100, 100};
    drive();
    open_cab(other);
    // The point clicked, {512, 323}, is in a visible part of `cab`, yet this first click only
    // brings it to the top. The speed changes with the second.
    open_cab(apart).click(cab + faster);
    speed_is(0).click(cab + faster);
    speed_is(1).then([&] { EXPECT_TRUE(cab_at(cab) == cab_at(apart)); });
    stop();
}

TEST_F(Cabs, MovedRedrawnAndClosedTheyLeaveThePlanInItsTrueState) {
    const TypeElectroDCC& points = turnout(5);
    // It shares address 5 with `points`, so a click on that one switches both. This one lies under
    // the cab once moved, and has to appear in its new position after the cab is closed.
    const TypeElectroDCC& hidden = turnout(5);
    const Pixel over = Scrn(place_of(hidden)) - Pixel{40, 20};
    Reglages.NiveauUtilisation = 2;
    graphics::Image seen;

    drive().press(_F3).then([&] { seen = cab_at(cab); });
    user.move(cab + title).button_down().sees_no("STOP").move(Pixel{639, 479}).move(over + title).button_up();
    user.click(place_of(points)).pause(1s).then([&] { EXPECT_TRUE(cab_at(over) == seen); });
    // The plan left by the closed cab is kept, then compared with a complete redraw by F3. A trace
    // of the cab or a turnout in its old position would make the two differ.
    user.hold(alt).click(over + title).let_go().move(Centre_Scrn()).then([&] { seen = picture_of(work_area()); });
    user.press(_F3).then([&] {
        EXPECT_EQ(hidden.NumPosActive, 2);
        EXPECT_TRUE(picture_of(work_area()) == seen);
    });
    stop();
}

TEST_F(Cabs, ASoundPlaysUntilTheLayoutIsSuspendedAndOneThatFailsIsForgotten) {
    // Far longer than any sound: refused unread, as one that is not there.
    write_sparse_file(home.own_program_directory() / "SOUNDS/BIG.VOC", "Creative Voice File", std::uintmax_t{64} << 30);
    Trouver_Repertoires();
    engine.FichierVOC = "STEAM";
    drive().tap(cab + sound).sees("STEAM").then([] { EXPECT_TRUE(sbPlaying); });
    // GONE names no file and BIG the huge one. Both must lead to the same message and to an
    // emptied name.
    for (const char* failing : {"GONE", "BIG"}) {
        // `failing` is copied because this step may run after the loop has moved on. The new name
        // is given while the layout is suspended, once the previous sound has been seen to stop.
        user.press(_AltS).then([&, failing] {
            EXPECT_FALSE(sbPlaying);
            engine.FichierVOC = failing;
        });
        launch('Y').sees("RUNNING").tap(cab + sound).sees("VOC SoundFile").press(_Entree).sees("*-*-*-*");
        user.then([&] { EXPECT_EQ(engine.FichierVOC, ""); });
    }
    stop();
}

} // namespace
