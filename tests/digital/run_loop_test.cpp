/*
 * Plays whole runs of the interface loop as a script of user steps and checks the bytes, the
 * screen and the settings that result. Steps are only queued at first; ends(), stop() or play()
 * runs them, so values checked after such a call are those left by the finished run. Polling adds
 * one connected contact to watch the feedback requests and the drawing of the contact.
 */
#include "digital/running.h"

#include "platform/status_line.h"

namespace {

using RunLoop = Running;

TEST_F(RunLoop, StartsSuspendsAndLeavesTheScreenAsItWas) {
    TypeLocoDCC& engine = loco(24);
    engine.Vitesse = 9;
    engine.Fonction = 3;
    const Point place = place_of(turnout(5));
    Afficher_DerniereLigne("<DIGITAL CTRL> Menu", Champ::Titre);

    connect().press(_AltS).press(_AltE).click(place);
    // The keys and the click come while the layout is suspended, and Escape declines the question,
    // so no byte may go out.
    launch(_Escape).sees("SUSPENDED");
    sent({});
    launch('Y').sees("INIT...").sees("RUNNING").sees("create a new Loco-Window");
    // 96 starts the layout, 0 and 64 reset locomotive 24, and 33 sets turnout 5 before its coil
    // goes off. The keys that follow send nothing, as the single 97 of the suspension shows.
    sent({96, 0, 24, 64, 24, 33, 5, 32, 32}).press(_AltR).press(_F2).press(_AltX).press(_BackSp);
    user.click("Suspend DCC").sees("SUSPENDED");
    sent({97}).press(_Escape);
    ends("a Normal Procedure", {97});
    EXPECT_EQ(engine.Vitesse, 0);
    EXPECT_EQ(engine.Fonction, 0);
    EXPECT_TRUE(on_screen("<DIGITAL CTRL> Menu"));
    EXPECT_FALSE(on_screen("Loco-Window"));
}

TEST_F(RunLoop, TheEmergencyStopHasAButtonAndTwoKeys) {
    go().tap("Emergency");
    ends("an Emergency Procedure", {97, 97, 97});
    for (const Touche key : {_Escape, _AltE}) {
        go().press(key);
        ends("an Emergency Procedure", {97, 97, 97});
    }
}

TEST_F(RunLoop, OnlyABeginnerIsWarnedOfSharedAddressesAndADeadPortIsNamed) {
    turnout(5);
    turnout(5);
    user.sees("Redundancies in Electros' Addresses").press('N');
    play();

    // At level 2 the run goes straight to the choice of port, although the two turnouts still
    // share address 5.
    Reglages.NiveauUtilisation = 2;
    interface.set_cts(false);
    user.sees("COM1: [").press(_Entree).sees("port COM1: failed. Try another port...").press(_Entree);
    play();
    EXPECT_FALSE(interface.port_open());
}

// Refused entries keep the last accepted value: 501 leaves 500, 101 and "x" leave 3. The 7 is
// typed but left with Escape, so 0 stays.
TEST_F(RunLoop, ATimeIsTakenOnlyWithinItsBounds) {
    connect().press(_AltT).sees("NEW SHUTDOWN TIME").enter("500").press(_AltT).enter("501");
    user.press(_AltF).sees("NEW FEEDBACK TIME").enter("0").press(_AltF).type("7").press(_Escape);
    user.press(_AltD).sees("[0..100] :").enter("3").press(_AltD).enter("101").press(_AltD).enter("x");
    stop();
    EXPECT_EQ(Reglages.TempsShutDownDCC, 500);
    EXPECT_EQ(Reglages.TempsMAJFeedback, 0);
    EXPECT_EQ(Reglages.TempsRelaxation, 3);
}

class Polling : public Running {
protected:
    // Contact 17 is the first of module 2, so a poll has to ask for two modules and sends 130.
    Polling() { Contact(17) = {.Position = {20, 0}, .Branche = true}; }

    static bool lit() { return count_pixels(Rouge, Rect{}.inset(-6).moved(Scrn(Contact(17).Position))) > 0; }
};

TEST_F(Polling, ReadsTheModulesInUseEveryIntervalWhileRunning) {
    go().pause(200ms);
    // Six requests within 3.2 s, roughly one every half second.
    sent(Bytes(6, 130)).then([&] { interface.set_contact(17); }).until("the contact is lit", lit);
    user.then([&] { interface.set_contact(17, false); }).until("it is dark", std::not_fn(lit));
    user.press(_AltF).enter("0");
    forget_bytes();
    // An interval of 0 stops the requests. With 500 set and the layout suspended, the last byte is
    // still 97 after 10 s.
    sent({}).press(_AltF).enter("500").press(_AltS).pause(10s).then([&] { EXPECT_EQ(interface.bytes().back(), 97); });
    stop();
}

TEST_F(Polling, AContactThatChangesUnderACabShowsWhenTheCabGoes) {
    loco(3);
    const Point place = Contact(17).Position;
    graphics::Image before;
    go().press(_Espace).click(place).then([&] {
        before = picture_of(work_area());
        interface.set_contact(17);
    });
    // The contact's change must not draw over the cab. Once the cab is closed, the contact has to
    // show as lit without changing again.
    user.pause(2s).then([&] { EXPECT_TRUE(picture_of(work_area()) == before); });
    user.hold(alt).click(place).let_go().sees_no("STOP").then([] { EXPECT_TRUE(lit()); });
    stop();
    EXPECT_FALSE(lit());
}

TEST_F(Polling, ALineThatFailsEndsTheRun) {
    go().then([&] { interface.set_cts(false); });
    ends("* A communication error has occured *", {});

    interface.plug_in();
    go().then([&] { interface.unplug(); });
    ends("* A communication error has occured *", {});

    interface.plug_in();
    // The request 130 still gets out here and only the answer fails, so the stop bytes can follow.
    // In the two cases above nothing can be sent.
    go().then([&] { interface.fall_silent(); });
    ends("* A communication error has occured *", {130, 97, 97});
    EXPECT_TRUE(Contact(17).Branche);
}

} // namespace
