/*
 * Runs the digital commands against a headless interface and checks the bytes they send, the time
 * they take and the error flag they leave. PortMenu holds that interface and picks a COM port
 * through queued key presses. Commands builds on it: its constructor opens the port, starts the
 * layout and clears the recorded bytes, so a test body sees just what it sends itself. Faults come
 * from dropping CTS, refusing writes, silencing or unplugging the adapter, or raising a signal
 * after a chosen byte.
 */
#include "digital/interface_commands.h"

#include "digital/serial_port.h"
#include "pc/interrupts.h"
#include "pc/ports.h"
#include "platform/errors.h"
#include "platform/input.h"
#include "platform/settings.h"
#include "support/headless_interface.h"
#include "support/story.h"

#include <csignal>

namespace {

host::Duration time_of(const Action& action) {
    const auto start = host::now();
    action();
    return host::now() - start;
}

// The lower bound is strict and the upper one has 30 ms of slack: about(1500ms) accepts 1500 to
// 1530 ms, so a wait that ends early fails the test.
auto about(host::Duration span) {
    return testing::AllOf(testing::Ge(span), testing::Le(span + 30ms));
}

class PortMenu : public Story {
protected:
    // The keys are queued before the menu runs, because the menu reads them while it is open. Port
    // 1 needs no _Bas, port 2 needs one.
    bool choose_port(int number) {
        bool chosen = false;
        user.press(_Bas, number - 1).press(_Entree);
        run([&] { chosen = Choisir_PortAdresseCOM(); });
        return chosen;
    }

    HeadlessInterface interface;
};

TEST_F(PortMenu, ListsTheAdaptersFoundOrElseThoseNamed) {
    user.sees("COM1: [0x03F8]").sees("COM4: [0x0000]").press(_Escape);
    run([] { EXPECT_FALSE(Choisir_PortAdresseCOM()); });
    EXPECT_EQ(PortCOMChoisi, 0);

    // With VDN_COM2 set, entry 1 is refused and entry 2 accepted. Initialisation must also fail as
    // long as no port is chosen.
    setenv("VDN_COM2", "/dev/ttyUSB0", 1);
    EXPECT_FALSE(choose_port(1));
    EXPECT_FALSE(Initialiser_MaerklinCOM());

    const int mask = pc::in(pc::interrupts::mask_port);
    ASSERT_TRUE(choose_port(2));
    ASSERT_TRUE(Initialiser_MaerklinCOM());
    EXPECT_EQ(interface.adapter().format, (host::LineFormat{2400, 8, host::Parity::none, 2}));
    EXPECT_EQ(pc::in(pc::interrupts::mask_port), mask & ~0x08);
    Fin_MaerklinCOM();
    EXPECT_FALSE(interface.port_open());
    EXPECT_EQ(pc::in(pc::interrupts::mask_port), mask);
    EXPECT_EQ(interface.bytes(), Bytes{97});
}

TEST_F(PortMenu, AnInterfaceThatIsOffFailsAndLeavesThePortFreeForAnotherTry) {
    interface.set_cts(false);
    choose_port(1);
    EXPECT_THAT(time_of([] { EXPECT_FALSE(Initialiser_MaerklinCOM()); }), about(1500ms));
    EXPECT_FALSE(interface.port_open());

    // The same port must open at the second try, with the error flag clear, once the interface is
    // on again.
    interface.set_cts(true);
    choose_port(1);
    EXPECT_TRUE(Initialiser_MaerklinCOM());
    EXPECT_FALSE(ErreurDCC);
}

class Commands : public PortMenu {
protected:
    Commands() { connect(); }

    // The pause leaves the line free, which the 0 ms measurement of a first byte depends on.
    // Taking the bytes last drops those of the opening from the record.
    void connect() {
        choose_port(1);
        Initialiser_MaerklinCOM();
        Start_MaerklinCI();
        Temporisation(1);
        interface.take_bytes();
    }
};

TEST_F(Commands, SendTheirBytes) {
    // A locomotive's command is a value, then the address. The function adds 16 to the value, so
    // speed 7 with it gives 23. A change of direction sends 0, 15, 0, or 16, 31, 16 with the
    // function on. The four special functions count 1, 2, 4 and 8 on top of 64: the first and
    // third give 69. For electros the address follows 33 or 34, and address 256 goes out as 0.
    const std::pair<Action, Bytes> cases[] = {
        {Start_MaerklinCI, {96}},
        {Fin_MaerklinCI, {97}},
        {ArretUrgence_MaerklinCI, {97, 97}},
        {[] { Vitesse_LocoMaerklin(24, 7, true); }, {23, 24}},
        {[] { ChangerSens_LocoMaerklin(3, false); }, {0, 3, 15, 3, 0, 3}},
        {[] { ChangerSens_LocoMaerklin(3, true); }, {16, 3, 31, 3, 16, 3}},
        {[] { CommandeTelex_LocoMaerklin(9, 2); }, {18, 9}},
        {[] { FonctionsSpeciales_LocoMaerklin(5, true, false, true, false); }, {69, 5}},
        {[] { FonctionsSpeciales_LocoMaerklin(5, false, true, false, true); }, {74, 5}},
        {[] { Initialiser_Loco(80); }, {0, 80, 64, 80}},
        {[] { Changer_ElectroMaerklin(256, 1); }, {34, 0}},
        {[] { Changer_ElectroMaerklin(1, 0); }, {33, 1}},
        {ShutDown_ElectroMaerklin, {32, 32}},
    };
    for (const auto& [command, bytes] : cases) {
        command();
        EXPECT_EQ(interface.take_bytes(), bytes);
    }
    EXPECT_FALSE(ErreurDCC);
}

TEST_F(Commands, AByteLeavesAtOnceAndTheNextWhenTheLineIsFree) {
    EXPECT_EQ(time_of(Start_MaerklinCI), 0ms);
    // The second byte has to wait until the first has left the line: 11 bits at 2400 baud, about
    // 4.6 ms.
    EXPECT_EQ(time_of(Start_MaerklinCI), interface.adapter().format->byte_time());
    // Six bytes fill less than 30 ms of line time, so most of the 140 ms are pauses inside the
    // command.
    EXPECT_THAT(time_of([] { ChangerSens_LocoMaerklin(3, false); }), about(140ms));
}

// A module has 16 contacts in two bytes, highest bit first. Contacts 1, 9 and 16 give 0x80 and
// 0x81 for module 1, contact 17 gives 0x80 for module 2, and 496 = 31 x 16 is the last one.
// Requests for 0 or 32 modules send nothing; the request for 2 sends 128 + 2 = 130.
TEST_F(Commands, FeedbackIsReadForAsManyModulesAsAsked) {
    for (const int contact : {1, 9, 16, 17, 496})
        interface.set_contact(contact);
    TypeFeedbackStatut status{};
    for (const int modules : {0, 32, 2})
        Donner_FeedbacksMaerklin(modules, status);
    EXPECT_EQ(interface.take_bytes(), Bytes{130});
    EXPECT_EQ(status, (TypeFeedbackStatut{{{0x80, 0x81}, {0x80, 0}}}));

    for (int poll = 0; poll < 20; ++poll) // once round the ring
        Donner_FeedbacksMaerklin(31, status);
    std::vector<std::pair<int, int>> occupied;
    for (int contact = 1; contact <= Numero_Feedback(31, 16); ++contact)
        if (Feedback_Active(status, contact))
            occupied.emplace_back(Numero_s88(contact), Numero_Socket(contact));
    EXPECT_EQ(occupied, (decltype(occupied){{1, 1}, {1, 9}, {1, 16}, {2, 1}, {31, 16}}));
    EXPECT_FALSE(ErreurDCC);

    // A read that times out must leave the status as it was, not half filled.
    const auto before = status;
    interface.fall_silent();
    EXPECT_THAT(time_of([&] { Donner_FeedbacksMaerklin(31, status); }), about(1500ms));
    EXPECT_TRUE(ErreurDCC);
    EXPECT_EQ(status, before);
}

// The speed byte is given up after 1500 ms, and address 33 must go with it: sent alone later, it
// would be taken for a command. The stop gets through, but the error flag stays set.
TEST_F(Commands, ADroppedCommandTakesItsAddressWithIt) {
    interface.set_cts(false);
    EXPECT_THAT(time_of([] { Vitesse_LocoMaerklin(33, 5, false); }), about(1500ms));
    interface.set_cts(true);
    ArretUrgence_MaerklinCI();
    EXPECT_EQ(interface.bytes(), (Bytes{97, 97}));
    EXPECT_TRUE(ErreurDCC);
}

// Had the refused byte counted as sent, the next command would first send its address, 96. Only 97
// may appear.
TEST_F(Commands, AByteThatTheDeviceRefusesIsNotCountedAsSent) {
    interface.adapter().takes_writes = false;
    Changer_ElectroMaerklin(96, 0);
    EXPECT_TRUE(ErreurDCC);
    interface.adapter().takes_writes = true;
    Fin_MaerklinCI();
    EXPECT_EQ(interface.bytes(), Bytes{97});
}

TEST_F(Commands, ACommandCutInTwoIsCompletedBeforeTheCoilOffAndTheStop) {
    // CTS drops between 34 and its address, so the shutdown cannot get out either. When the line
    // returns, the stop first sends the owed 5, then 32, 32, and only then 97, 97.
    interface.after(34, [&] { interface.set_cts(false); });
    Changer_ElectroMaerklin(5, 1);
    ShutDown_ElectroMaerklin();
    interface.set_cts(true);
    ArretUrgence_MaerklinCI();
    EXPECT_EQ(interface.bytes(), (Bytes{34, 5, 32, 32, 97, 97}));
}

// A setting of 10 gives a pause of 100 ms. Mouse events do not shorten it, a key ends it at once,
// and both must still be readable afterwards: first the click, as nullopt, then Escape.
TEST_F(Commands, TheRelaxationPauseEndsAtAKeyAndLosesNoInput) {
    Reglages.TempsRelaxation = 10;
    auto& events = headless::desktop.events;
    events = {host::Buttons{BoutonGauche}, host::Buttons{0}};
    EXPECT_THAT(time_of(Start_MaerklinCI), about(100ms));
    events = {host::TextTyped{"\x1B"}};
    EXPECT_THAT(time_of([] { Initialiser_Loco(1); }), about(0ms));
    run([] {
        EXPECT_EQ(Attendre_Touche_Ou_Clic(), std::nullopt);
        EXPECT_EQ(Attendre_Touche_Ou_Clic(), _Escape);
    });

    // With the error flag set, the relaxation pause is skipped.
    ErreurDCC = true;
    EXPECT_THAT(time_of(Stop_MaerklinCI), about(0ms));
}

// The window is closed while the coil is held. The question may appear only after 32, 32 has gone
// out, so that the coil is not left on while the user thinks.
TEST_F(Commands, TheCloseButtonsQuestionWaitsUntilTheCoilIsOff) {
    user.close_window().pause(500ms).then([] { EXPECT_FALSE(on_screen("discarding")); });
    user.sees("discarding").then([&] { EXPECT_EQ(interface.bytes(), (Bytes{33, 7, 32, 32})); });
    user.press('N').press(_Espace);
    run([] {
        Changer_ElectroMaerklin(7, 0);
        Attendre(KeyPressed, 100);
        ShutDown_ElectroMaerklin();
        Normaliser_Touche();
    });
}

TEST_F(Commands, EveryWayOutLeavesTheCoilsOffAndTheLayoutStopped) {
    const auto signal_after = [&](int byte) { interface.after(byte, [] { std::raise(SIGTERM); }); };
    const auto throw_turnout = [] { Changer_ElectroMaerklin(5, 1); };
    const Bytes with_coil{34, 5, 32, 32, 97, 97};
    const std::tuple<const char*, Action, Bytes> cases[] = {
        {"normal end", [] {}, {97, 97}},
        {"port already closed", Fin_MaerklinCOM, {}},
        {"fatal error",
         [&] {
             throw_turnout();
             Fin_Programme("TEST");
         },
         with_coil},
        {"signal before the address",
         [&] {
             signal_after(34);
             throw_turnout();
         },
         with_coil},
        {"signal in the pause after the address",
         [&] {
             // The signal follows the address byte, so it arrives during the 50 ms pause with the
             // coil on.
             Reglages.TempsRelaxation = 5;
             signal_after(5);
             throw_turnout();
         },
         with_coil},
        {"signal in a locomotive's command",
         [&] {
             // Speed 9 has gone out when the signal comes, so address 3 still follows before the
             // stop. No coil is on, hence no 32.
             signal_after(9);
             Vitesse_LocoMaerklin(3, 9, false);
         },
         {9, 3, 97, 97}},
        {"signal on the way out",
         [&] {
             // Armed after the turnout is thrown, so it strikes at the first 32 of the ending
             // itself. The stop then follows directly, without a second 32.
             throw_turnout();
             signal_after(32);
         },
         {34, 5, 32, 97, 97}},
    };
    for (const auto& [name, body, bytes] : cases) {
        SCOPED_TRACE(name);
        start();
        connect();
        testing::internal::CaptureStdout();
        Executer_Programme(body);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(interface.bytes(), bytes);
        EXPECT_FALSE(interface.coil_on());
        // Closing the port sends nothing by itself, so the case with no bytes is the one where the
        // layout is not stopped.
        EXPECT_EQ(interface.stopped(), !bytes.empty());
        EXPECT_FALSE(interface.port_open());
    }
}

TEST_F(Commands, AnUnpluggedAdapterDoesNotKeepTheProgramFromEnding) {
    Changer_ElectroMaerklin(5, 1);
    interface.unplug();
    // The ending lasts as long as four bytes that each wait out their 1500 ms, 6 s in all, and
    // still closes the port.
    EXPECT_THAT(time_of([] { Executer_Programme([] {}); }), about(4 * 1500ms));
    EXPECT_FALSE(interface.port_open());
}

} // namespace
