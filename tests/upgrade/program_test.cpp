/*
 * Runs the real UPGRDVDN as a process of its own and judges it by its output, its status and the
 * files it leaves. The first fixture sets out an old catalogue and an old layout, and its tests
 * hand over the whole input at once. The second puts the program on a pseudo-terminal, where keys
 * are sent as the prompts appear and the terminal's settings can be watched. A conversion takes a
 * digit, a file name and then one key to go on.
 */
#include "support/home.h"
#include "support/process.h"

#include <gmock/gmock.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace std::string_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

const CommandLine upgrade{PROGRAM_DIR "/UPGRDVDN"};
const std::string body = "\r\n2.04\0\x1A\xA0\n"s;
const std::string old_catalogue = "[FICHIER DE DONNEES POUR VELDORAN 2.04]" + body;
const std::string new_catalogue = "[FICHIER DE DONNEES POUR VELDORAN v3.0]" + body;
const std::string old_layout = "[FICHIER DE SAUVEGARDE POUR VELDORAN 2.04]" + body;
const std::string new_layout = "[FICHIER DE SAUVEGARDE POUR VELDORAN v3.0]" + body;
const std::string menu_prompt = "Your choice (1,2,3) : ";
const std::string last_lines = "Please, edit README.TXT for further information\nReturn to OS\n";
const std::string banner = " UPGRDVDN 1.11 for VELDORAN v3.0.8";

class Upgrade : public testing::Test {
protected:
    Upgrade() {
        write_file("tracks.dat", old_catalogue);
        write_file("été/Plan.lyo", old_layout);
    }

    Home home;
};

// The line end after the 2 is taken with the choice, so the name is still read from the next line.
// The blank after tracks and the lone line feed after the layout's name answer the pause that
// follows a conversion.
TEST_F(Upgrade, ChangesTheVersionAndNothingElse) {
    // Delete and F5 send digits, which are no choices.
    const Outcome outcome = run_program(upgrade, {.input = "x\033[3~\033[15~1tracks\n 2\r\nété/plan.lyo\r\n\n3"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(contents_of("tracks.dat"), new_catalogue);
    EXPECT_EQ(contents_of("été/Plan.lyo"), new_layout);
    EXPECT_THAT(outcome.output, HasSubstr(menu_prompt + "1\nVDN [.DAT] 2.O4 to VDN [.DAT] v3.0.8 conversion\n"));
    EXPECT_THAT(outcome.output, EndsWith("UNCOUPLR.TXT for further information.\n\n" + last_lines));
}

TEST_F(Upgrade, ANameIsTheFileOfThatNameThoughItsCodesAreUpperCased) {
    // Read as a line feed, the name would match both files in some case, and the one with the line feed comes first.
    write_file("plan%0a.lyo", old_layout);
    write_file("plan\n.lyo", old_layout);
    EXPECT_EQ(run_program(upgrade, {.input = "2plan%0a.lyo\n 3"}).status, 0);
    EXPECT_EQ(contents_of("plan%0a.lyo"), new_layout);
    EXPECT_EQ(contents_of("plan\n.lyo"), old_layout);
}

TEST_F(Upgrade, ANameIsTheFileOrFolderOfItsSpellingBesideATwinInCapitals) {
    write_file("cats/x.dat", old_catalogue);
    std::filesystem::create_directory("CATS");
    write_file("plan.lyo", old_layout);
    write_file("PLAN.LYO", old_layout);
    EXPECT_EQ(run_program(upgrade, {.input = "1cats/x\n 2plan.lyo\n 3"}).status, 0);
    EXPECT_EQ(contents_of("cats/x.dat"), new_catalogue);
    EXPECT_EQ(contents_of("plan.lyo"), new_layout);
    EXPECT_EQ(contents_of("PLAN.LYO"), old_layout);
}

TEST_F(Upgrade, ANameNeverClimbsAboveItsDrivesRoot) {
    // A file of the same name lies one level above home, to be converted by mistake if .. were
    // followed there. At the root .. leads nowhere, so c:\..\tracks is the tracks.dat of home.
    const std::filesystem::path above = home.path().parent_path() / "tracks.dat";
    write_file(above, old_catalogue);
    EXPECT_EQ(run_program(upgrade, {.input = "1c:\\..\\tracks\n 2..\\..\\été\\plan.lyo\n 3"}).status, 0);
    EXPECT_EQ(contents_of("tracks.dat"), new_catalogue);
    EXPECT_EQ(contents_of("été/Plan.lyo"), new_layout);
    EXPECT_EQ(contents_of(above), old_catalogue);
}

TEST_F(Upgrade, StopsWhereTheCurrentDirectoryCannotBeReached) {
    const Garde deep = current_directory_out_of_reach();
    const Outcome outcome = run_program(upgrade, {.input = "1tracks\n 3"});
    EXPECT_THAT(outcome.output, HasSubstr("Fatal error : Cannot find current directory\n"));
    EXPECT_NE(outcome.status, 0);
    EXPECT_EQ(contents_of(home.path() / "tracks.dat"), old_catalogue);
}

TEST_F(Upgrade, RefusesWhatItCannotConvertAndLeavesItAlone) {
    write_file("NEW.DAT", new_catalogue);
    write_file("SHORT.DAT", old_catalogue.substr(0, 38));
    // A name without an extension gets that of the choice, so 2tracks looks for TRACKS.LYO. An
    // empty name, or input that ends before a name, is no error and gives status 0.
    const std::tuple<const char*, std::string, int> cases[] = {
        {"1new\n", "Not a 2.04 DAT file", 1},
        {"1short\n", "Not a 2.04 DAT file", 1},
        {"2tracks.dat\n", "Not a 2.04 LYO file", 1},
        {"2tracks\n", "Can't find TRACKS.LYO", 1},
        {"1/dev/null/..\n", "Can't find /DEV/NULL/..", 1},
        {"1\n\n", "Quit", 0},
        {"1", "Quit", 0},
    };
    for (const auto& [input, message, status] : cases) {
        const Outcome outcome = run_program(upgrade, {.input = input});
        EXPECT_THAT(outcome.output, EndsWith("\aFatal error : " + message + "\n" + last_lines));
        EXPECT_EQ(outcome.status, status) << input;
    }
    EXPECT_EQ(contents_of("NEW.DAT"), new_catalogue);
    EXPECT_EQ(contents_of("SHORT.DAT"), old_catalogue.substr(0, 38));
    EXPECT_EQ(contents_of("tracks.dat"), old_catalogue);
}

TEST_F(Upgrade, ReportsAWriteThatFails) {
    // The limit lets no file grow but leaves the pipe to cat alone, so the report still comes
    // through. The pipeline's own status is that of cat; echo puts the program's at the end of the
    // output instead, as 1.
    const Outcome outcome =
        run_program({"sh", "-c", "(ulimit -f 0; \"$0\"; echo $?) | cat", upgrade[0]}, {.input = "1tracks\n"});
    EXPECT_THAT(outcome.output, EndsWith("Error(s) while converting\n" + last_lines + "1\n"));
}

TEST_F(Upgrade, WritesNoEscapeIntoAFileOrAPipe) {
    for (const CommandLine& command : {upgrade, CommandLine{"sh", "-c", "\"$0\" | cat", upgrade[0]}})
        EXPECT_THAT(run_program(command, {.input = "3"}).output, StartsWith("\n" + banner)) << command[0];
}

TEST_F(Upgrade, EndsWithItsInput) {
    for (const char* input : {"", "1tracks"})
        EXPECT_EQ(run_program(upgrade, {.input = input}).status, 0);
    EXPECT_EQ(contents_of("tracks.dat"), new_catalogue);
}

class UpgradeOnATerminal : public Upgrade {
protected:
    UpgradeOnATerminal() { unlockpt(keyboard.number()); }

    void start(const CommandLine& command = upgrade) {
        program.emplace(command, Launch{.terminal = ptsname(keyboard.number())});
    }

    // Waits for the prompt, so the keys meet the question they are meant for. The assertion ends
    // this helper alone, not the test that calls it.
    void answer(const std::string& prompt, const std::string& keys) {
        ASSERT_TRUE(eventually([&] { return program->output().ends_with(prompt); })) << program->output();
        keyboard.write(keys);
    }

    /// What the terminal has shown, once it ends with `ending`; for a program whose output goes there.
    std::string shown_until(const std::string& ending) {
        std::string shown;
        const bool seen = eventually([&] {
            // A wait of 0 makes this take what has come so far and return; a later try goes on
            // from there, as shown keeps what earlier ones read.
            pollfd line{.fd = keyboard.number(), .events = POLLIN};
            for (char byte = 0; poll(&line, 1, 0) > 0 && read(line.fd, &byte, 1) == 1;)
                shown += byte;
            return shown.ends_with(ending);
        });
        EXPECT_TRUE(seen) << shown;
        return shown;
    }

    bool takes_lines() const {
        termios mode{};
        tcgetattr(keyboard.number(), &mode);
        return mode.c_lflag & ICANON && mode.c_lflag & ECHO;
    }

    // Declared before program and so destroyed after it. O_NOCTTY keeps it from becoming the
    // controlling terminal of the tests, and O_CLOEXEC from being inherited by the programs they
    // start.
    const host::Descriptor keyboard{posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)};
    std::optional<Process> program;
};

TEST_F(UpgradeOnATerminal, TakesSingleKeysAndAnEditedLine) {
    start();
    answer(menu_prompt, "1");
    // The two deletes leave tr of trux, and acks makes it tracks. The literal is split because
    // \x7Fa would be read as one longer escape.
    answer("to convert : ", "trux\x7F\x7F"
                            "acks\n");
    answer("when ready...", "\033[A");
    answer(menu_prompt, "3");
    EXPECT_EQ(program->finish().status, 0);
    EXPECT_EQ(contents_of("tracks.dat"), new_catalogue);
    EXPECT_TRUE(takes_lines());
}

TEST_F(UpgradeOnATerminal, ClearsItsScreenFirst) {
    // Output goes to the terminal itself here, so it is read from there and not from the process.
    // The terminal turns the line feed into \r\n.
    start({"sh", "-c", "exec \"$0\" > /dev/tty", upgrade[0]});
    EXPECT_THAT(shown_until(menu_prompt), StartsWith("\x1B[H\x1B[2J\r\n" + banner));
    keyboard.write("3");
    EXPECT_EQ(program->finish().status, 0);
}

TEST_F(UpgradeOnATerminal, PutsItBackOnEveryWayOut) {
    const std::pair<std::function<void()>, int> ways[] = {
        {[&] { keyboard.write("\x03"); }, 128 + SIGINT},
        {[&] { keyboard.write("\x1C"); }, 128 + SIGQUIT},
        {[&] { keyboard.write("\x04"); }, 0},
        {[&] { program->signal(SIGTERM); }, 128 + SIGTERM},
        {[&] { program->signal(SIGHUP); }, 128 + SIGHUP},
    };
    for (const auto& [leave, status] : ways) {
        start();
        // With no keys to send, this waits until the program is at its menu and has changed the
        // terminal's settings.
        answer(menu_prompt, "");
        EXPECT_FALSE(takes_lines());
        leave();
        const Outcome outcome = program->finish();
        EXPECT_EQ(outcome.status, status);
        EXPECT_THAT(outcome.output, EndsWith(last_lines));
        EXPECT_TRUE(takes_lines());
    }
}

} // namespace
