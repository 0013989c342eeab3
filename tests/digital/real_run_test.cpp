#include "digital/digital_file.h"
#include "model/contacts.h"
#include "model/electros.h"
#include "model/locos.h"
#include "platform/view.h"
#include "support/real_window.h"
#include "support/story.h"
#include "support/terminal_interface.h"

#include <algorithm>
#include <chrono>

namespace {

namespace fs = std::filesystem;

/// What the program commanded, without the feedback reads of its polling.
Bytes commands(const Bytes& bytes) {
    constexpr int coil_off = 32, go = 96, read_feedback = 128;
    Bytes result;
    bool address_due = false;
    for (const int byte : bytes) {
        if (!address_due && byte > read_feedback)
            continue;
        result.push_back(byte);
        address_due = !address_due && byte < go && byte != coil_off;
    }
    return result;
}

/// The shipped station, driven by the real program in a real window over a real pseudo-terminal at 2400 8N2.
class RealRun : public Story {
protected:
    RealRun() {
        for (const char* file : {"STATION.LYO", "STATION.DCC"})
            fs::copy(fs::path(EXAMPLES_DIR) / file, home.path());
        // Loaded here too, in the same screen mode, to know where the program draws what.
        user.choose("STATION");
        run(Charger_DCCReseau);
    }

    /// The next `count` commands, once they have all come.
    Bytes next_commands(std::size_t count) {
        window.until("the interface receives " + std::to_string(count) + " commands",
                     [&] { return commands(interface.bytes()).size() >= count; });
        return commands(interface.take_bytes());
    }

    /// Lets the initialisation walk end: it has when two seconds pass without a command.
    void settle() {
        std::size_t seen = 0;
        auto since = std::chrono::steady_clock::now();
        window.until("the initialisation ends", [&] {
            if (const std::size_t now = commands(interface.bytes()).size(); now != seen) {
                seen = now;
                since = std::chrono::steady_clock::now();
            }
            return std::chrono::steady_clock::now() - since > 2s;
        });
        interface.take_bytes();
    }

    TerminalInterface interface;
    RealWindow window{home};
};

TEST_F(RealRun, DrivesTheStationThrowsATurnoutAndSeesAContact) {
    const auto turnout = std::find_if(ListeElectrosDCC.begin(), ListeElectrosDCC.end(), [](const TypeElectroDCC& e) {
        return e.Est_Adresse() && e.ElectroDCC == GenreElectro::AiguillageDCC && !e.Est_Triple() &&
               std::holds_alternative<TypeRail*>(e.ElectroDCCPtr);
    });
    ASSERT_NE(turnout, ListeElectrosDCC.end());
    const Pixel turnout_place = Scrn(std::get<TypeRail*>(turnout->ElectroDCCPtr)->Centre);
    const int address = turnout->Adresse[0];
    ASSERT_FALSE(ListeLocosDCC.empty());
    const TypeLocoDCC& first_loco = ListeLocosDCC.front();
    int contact = 1;
    while (contact < MaxTabFeedbacks && !Contact(contact).Branche)
        ++contact;
    const Pixel contact_place = Scrn(Contact(contact).Position);

    window.start({"VDN", "/S"}, {.environment = {{"VDN_COM1", interface.device()}}}).sees("WELCOME");
    window.press("alt+c").sees("Continue anyway").type("y").sees("already-defined locos");
    const graphics::Canvas empty = window.screen();
    window.press("alt+d")
        .sees("STATION")
        .press("Return")
        .sees_no("LOAD FILE")
        .sees_change(empty, RealWindow::plan_pixels);
    window.press("alt+r").sees("COM1: [").press("Return").sees("seems to be correct").press("Return").sees("SUSPENDED");
    window.press("alt+r").sees("safe but slow").type("y").sees("RUNNING");
    settle();

    // A turnout goes one way, then back; each coil is switched off at once.
    window.click(turnout_place);
    const Bytes thrown = next_commands(4);
    const int command = thrown.front();
    EXPECT_THAT(command, testing::AnyOf(33, 34));
    EXPECT_EQ(thrown, (Bytes{command, address, 32, 32}));
    window.click(turnout_place);
    EXPECT_EQ(next_commands(4), (Bytes{67 - command, address, 32, 32}));

    const auto around_the_contact = [&] {
        std::vector<graphics::Colour> pixels;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                pixels.push_back(window.screen().pixel(contact_place + Pixel{dx, dy}));
        return pixels;
    };
    const auto free_contact = around_the_contact();
    interface.set_contact(contact);
    window.until("the contact lights", [&] { return around_the_contact() != free_contact; });

    // A cab opens on the first locomotive; its arrow is one speed step.
    const Pixel cab{400, 300}, faster{112, 23};
    window.press("space").click(cab + Pixel{64, 30}).sees(first_loco.NomLoco.substr(0, 8));
    window.click(cab + faster);
    EXPECT_EQ(next_commands(2), (Bytes{1, first_loco.Adresse}));

    window.press("Escape").sees("Emergency Procedure");
    EXPECT_EQ(next_commands(3), (Bytes{97, 97, 97}));
    EXPECT_FALSE(interface.coil_on());
    EXPECT_TRUE(interface.stopped());
    window.press("Return").sees("<DIGITAL CTRL>").press("Escape").sees("save Digital data").type("y");
    window.sees("<Main VELDORAN>");
    window.press("Escape").sees("discarding").type("y");
    EXPECT_EQ(window.finish().status, 0);
}

} // namespace
