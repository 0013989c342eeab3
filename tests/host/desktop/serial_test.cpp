/*
 * The serial code runs against a real terminal device, whose far end is played by the fixture's
 * interface object. A test opens the port through the program's own settings, sends commands or
 * breaks the connection, then checks the bytes, the terminal settings, the error flag or the
 * console message.
 */
#include "host/serial.h"

#include "digital/interface_commands.h"
#include "digital/serial_port.h"
#include "pc/uart.h"
#include "support/terminal_interface.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/file.h>

namespace {

class RealTerminal : public testing::Test {
protected:
    // This also runs after a test that has closed the port itself or never managed to open it.
    ~RealTerminal() override { Fin_MaerklinCOM(); }

    static bool open_port(const std::string& device) {
        // The variable, the port number and the base address must all mean the second port, which
        // is index 1 counted from zero.
        setenv("VDN_COM2", device.c_str(), 1);
        PortCOMChoisi = 2;
        AdresseCOMChoisie = pc::uart::base_addresses()[1];
        return Initialiser_MaerklinCOM();
    }

    TerminalInterface interface;
};

TEST_F(RealTerminal, IsRawAt2400With8N2WhileOpenAndGetsItsSettingsBack) {
    const termios before = interface.settings();
    ASSERT_TRUE(open_port(interface.device()));
    const termios during = interface.settings();
    EXPECT_EQ(cfgetospeed(&during), B2400);
    // Of the masked flags only these two may remain: eight data bits and a second stop bit, with
    // no parity and no hardware flow control.
    EXPECT_EQ(during.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS), CS8 | CSTOPB);

    // Line feed, carriage return, XON, XOFF and Ctrl-C, which a terminal would act on.
    Vitesse_LocoMaerklin(13, 10, false);
    const TypeFeedbackStatut awkward{{{13, 17}, {19, 3}}};
    for (int contact = 1; contact <= 32; ++contact)
        interface.set_contact(contact, Feedback_Active(awkward, contact));
    TypeFeedbackStatut status{};
    Donner_FeedbacksMaerklin(2, status);
    EXPECT_EQ(status, awkward);
    ArretUrgence_MaerklinCI();
    Fin_MaerklinCOM();

    EXPECT_FALSE(ErreurDCC);
    // The locomotive command's arguments 13 and 10 arrive in reverse order, and the request for
    // two feedback modules arrives as 128 + 2 = 130.
    EXPECT_EQ(interface.await_bytes(6), (Bytes{97, 10, 13, 130, 97, 97}));
    const termios after = interface.settings();
    EXPECT_EQ(std::tie(after.c_iflag, after.c_oflag, after.c_cflag, after.c_lflag),
              std::tie(before.c_iflag, before.c_oflag, before.c_cflag, before.c_lflag));
}

TEST_F(RealTerminal, AnUnpluggedAdapterIsAnErrorAndHoldsNothingUp) {
    ASSERT_TRUE(open_port(interface.device()));
    interface.unplug();
    EXPECT_FALSE(host::clear_to_send());
    const auto deadline = host::now() + std::chrono::milliseconds(5);
    host::sleep_on_serial(deadline);
    EXPECT_GE(host::now(), deadline) << "the wait would spin";
    Start_MaerklinCI();
    EXPECT_TRUE(ErreurDCC);
}

TEST_F(RealTerminal, TheConsoleIsToldWhyADeviceCannotBeOpened) {
    // A flock belongs to the opened descriptor, so this one conflicts even within one process. It
    // must live until the loop ends, or the device would no longer be busy.
    const host::Descriptor other_program(open(interface.device().c_str(), O_RDWR | O_NOCTTY));
    flock(other_program.number(), LOCK_EX);
    const std::pair<std::string, std::string> cases[] = {
        {"/dev/no-such-adapter", "missing"}, {"/dev/null", "not a serial port"}, {interface.device(), "busy"}};
    for (const auto& [device, reason] : cases) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(open_port(device));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "COM2: cannot open " + device + ": " + reason + "\n");
    }
}

} // namespace
