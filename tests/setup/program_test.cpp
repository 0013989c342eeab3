/*
 * Drives the whole SETUPVDN program with a scripted user and compares the catalogues it leaves on
 * disk byte for byte. The helpers of the fixture only queue steps; nothing happens until
 * run_setup(), which plays them and returns the exit status and the output. Anything that must
 * happen in the middle of a run, such as removing a folder or raising a signal, is therefore
 * queued with then(). A script has to end by leaving the program, and several catalogues can be
 * handled in one run because stop() goes back to the menu. The last case repeats a short session
 * in a real window.
 */
#include "setup/program.h"

#include "model/catalogue.h"
#include "model/rails.h"
#include "support/line_ends.h"
#include "support/real_window.h"
#include "support/story.h"

#include <csignal>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

const std::string header = "[FICHIER DE DONNEES POUR VELDORAN v3.0]\r\n";
const std::string end_line = "[FIN DE FICHIER DE DONNEES]\r\n";
// What a new catalogue holds before its first piece, when the user is called Mine and accepts the
// proposed unit.
const std::string fresh = header + "Mine\r\ncm\r\n\r\n";
// A number is written with ten decimals and a two-digit exponent, after a blank or a minus sign. A
// straight piece has the angle 0.
const std::string s18 = "S18\r\n1 1 11\r\n 1.8000000000E+01  0.0000000000E+00\r\n\r\n";
// Its numbers are not in the form the program writes, so a catalogue that was rewritten from
// parsed values would show.
const std::string older = header + "Older\r\ncm\r\nS1\r\n1 1 11\r\n1 0\r\n" + end_line;
const std::string preview_question = "add this rail ?";

// One piece as the user describes it, with the line its record must have in the file.
struct Piece {
    std::string type;
    std::string reference;
    std::vector<std::string> values;
    // The line after the reference; its first number is the count of elements, each on a line of
    // its own below.
    std::string numbers;
    Touche curved = 0; ///< the answer about an uncoupler
};

const Piece straight{"Straight", "S18", {"18"}, "1 1 11"};

class Setup : public Story {
protected:
    Outcome run_setup() { return outcome_of(Programme_SETUPVDN); }

    // The last key accepts the unit as proposed. A question about overwriting comes after these
    // answers, so callers add it behind this call.
    User& create(const std::string& name) { return user.press('1').enter(name).enter("Mine").press(_Entree); }
    User& extend(const std::string& name) { return user.press('2').enter(name); }
    // Closes the catalogue, not the program: the report is dismissed and the menu takes keys
    // again.
    User& stop(const std::string& report) { return user.press(_Escape).press('y').sees(report).press(_Espace); }
    User& leave() { return user.close_window().sees("return to OS now ?").press('y'); }

    /// Up to the preview.
    User& describe(const Piece& piece) {
        user.click(piece.type);
        // The question is put for uncouplers alone; the zero of the other pieces means that no
        // answer is queued.
        if (piece.curved)
            user.sees("CURVED uncoupler").press(piece.curved);
        user.sees("* Type : " + piece.type).enter(piece.reference);
        for (const std::string& value : piece.values)
            user.enter(value);
        return user;
    }

    User& add(const Piece& piece) { return describe(piece).sees(preview_question).press('y'); }
};

TEST_F(Setup, TheMenuAnswersItsKeysAndEndsWithAWordOfThanks) {
    // With no catalogue open, a click on a piece must not start its description.
    user.sees("* SETUPVDN 1.11   (for VELDORAN v3.0.8").click("Straight").sees_no("CHARACTERISTICS");
    user.press('3').sees("not implemented yet").press(_Espace).press('4').sees("README.TXT").press(_Espace);
    user.press('5').press('n').press(_Escape).press('y').click("DON'T FORGET").sees("* Thanks *").press(_Espace);
    const Outcome outcome = run_setup();
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.output, StartsWith("Now, type VDN (or VDN86) to run VELDORAN...\n\nPlease, edit"));
    EXPECT_EQ(headless::desktop.title, "SETUPVDN");
    EXPECT_EQ(MaxScrnY, 349);
}

TEST_F(Setup, APieceOfEveryTypeIsMadeInTwoRunsAndLaid) {
    // The order matters: the first six are made in the first run and the rest are added in the
    // second. The first letter of each reference also decides below which key lays the piece.
    const std::vector<Piece> pieces{
        straight,
        {"Curve-1", "C30", {"36", "30"}, "1 1 12"},
        {"Curve-2", "CTWO", {"10", "0", "36", "-15"}, "2 1 21"},
        {"Switch-2", "WTWO", {"18", "0", "43.74", "24.3"}, "2 1 22"},
        {"Switch-3", "WTHREE", {"7", "0", "36", "-30", "43", "-30"}, "3 1 32"},
        {"Three-Way", "WTRIPLE", {"18", "0", "43", "24", "43", "-24"}, "3 1 33"},
        {"Junction", "WSLIP", {"19", "19", "24"}, "2 1 44"},
        {"Crossing", "WCROSS", {"19", "12", "-30"}, "2 1 24"},
        {"Switch-4", "WFOUR", {"9", "0", "43", "24", "43", "24", "9", "0"}, "4 1 42"},
        {"Asymm. 3-Way", "WASYMM", {"30", "0", "43", "24", "9", "0", "43", "-24"}, "4 1 43"},
        {"Uncoupler", "SUNC", {"9"}, "1 1 255", 'n'},
        {"Uncoupler", "CUNC", {"36", "15"}, "1 1 127", 'y'},
        {"Buffer", "SEND", {"9"}, "1 2 11"},
    };
    create("tracks");
    for (const Piece& piece : std::span(pieces).first(6))
        add(piece);
    stop("* DAT File creation : OK *");
    leave();
    run_setup();
    // The file was created as TRACKS.DAT, and this spelling must still find it.
    extend("Tracks.dat");
    for (const Piece& piece : std::span(pieces).subspan(6))
        add(piece);
    user.press(_Espace).sees("WTWO         - Switch ").sees("WSLIP        - Junction").press(_Escape);
    stop("* DAT File adding : OK *");
    leave();
    run_setup();

    const std::string file = contents_of("TRACKS.DAT");
    EXPECT_THAT(file, StartsWith(fresh + s18));
    // The crossing was given 19, 12 and a single angle of -30, which is written with both of its
    // elements.
    EXPECT_THAT(file,
                HasSubstr("\n 1.9000000000E+01 -3.0000000000E+01\r\n 1.2000000000E+01 -3.0000000000E+01\r\n\r\n"));
    for (const Piece& piece : pieces)
        EXPECT_THAT(file, HasSubstr("\n" + piece.reference + "\r\n" + piece.numbers + "\r\n"));
    // One entry in the folder means that the temporary copy is gone.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 1);

    // The catalogue just made is now loaded by the main program, and one rail of each piece is
    // laid.
    home.configure("EchelleDepart", "1");
    start();
    user.press(_AltD).press(_AltD).choose("TRACKS").sees("New DAT File").press(_Espace).press(_Escape).press(_AltE);
    for (const Piece& piece : pieces) {
        const char letter = piece.reference.front();
        user.press(letter == 'S' ? _AltS : letter == 'C' ? _AltC : _AltW).choose(piece.reference).press(_Espace);
        if (letter != 'S')
            user.sees("Rotate [TAB]").press(_Espace);
    }
    run();
    EXPECT_EQ(ListeRails.size(), pieces.size());
}

TEST_F(Setup, BadAnswersAreAskedAgainAndOnlyAcceptedPiecesAreWritten) {
    create("C:\\tracks").press(_Espace).sees_no("LIST OF RAILS").click("Straight");
    // A reference is entered only while no length is asked, so the first three must have been
    // refused: a bare letter, a small letter, and the letter of a curve. The fourth passes without
    // its blanks.
    for (const char* reference : {"S", "s18", "C18", " S18 "})
        user.sees_no("Length").enter(reference);
    // Only the last is accepted. With ten decimals, 9.99999999999e99 would round up to 1.0E+100,
    // whose exponent has three digits, so it is refused like 1e100.
    for (const char* length : {"", "0", "-5", "1,5", "1e100", "9.99999999999e99", "1e-100", "18"})
        user.sees("Length [cm] :").sees_no(preview_question).enter(length);
    // Return alone does not answer the question, and a capital Y counts as yes.
    user.sees(preview_question).press(_Entree).press('Y');
    describe({"Buffer", "S18"}).sees("already exists").press('n');
    // A single curve does not take a negative angle: the question stays until Escape drops the
    // piece.
    describe({"Curve-1", "C1", {"36", "-30"}}).sees_no(preview_question).press(_Escape);
    // The angle 0 is refused and asked again, then -30 is taken. The preview is reached, and the
    // piece is declined there.
    describe({"Crossing", "W1", {"9", "9", "0", "-30"}}).press('n').sees("* RAIL NOT ADDED ! *").press(_Espace);
    user.press(_Escape).press('n');
    // A reference may occur twice once the user agrees, so the file ends up with the same record
    // two times.
    describe({"Straight", "S18"}).press('y').enter("18").press('y');
    stop("creation : OK");
    leave();
    run_setup();
    EXPECT_EQ(contents_of("TRACKS.DAT"), fresh + s18 + s18 + end_line);
}

TEST_F(Setup, ExtremePiecesLeaveTheScreenCleanAndLoadAgain) {
    graphics::Image before;
    create("tracks").sees("H E L P").then([&] { before = picture_of(Ecran.bounds()); });
    // Ten nines after the point still fit the two-digit exponent. The piece is too large to draw,
    // yet it can be added.
    describe({"Switch-2", "W1", {"9.9999999999e99", "-9e99", "1e-99", "1e-99"}}).sees("Can't show this rail");
    user.press(_Espace).sees(preview_question).press('y');
    describe({"Curve-1", "CROUND", {"400", "359.9"}}).sees(preview_question);
    user.then([] { EXPECT_GT(count_pixels(VertClair, {200, 100, 450, 250}), 100); }).press('y');
    // Whatever the messages and previews covered must be restored to the last pixel.
    user.then([&] { EXPECT_TRUE(picture_of(Ecran.bounds()) == before); });
    leave();
    run_setup();
    EXPECT_EQ(Analyser_Catalogue(contents_of("TRACKS.DAT")).value().ListeMemRails.size(), 2);
}

TEST_F(Setup, TheCloseButtonAndASignalKeepTheAcceptedPieces) {
    write_file("tracks.dat", older);
    create("tracks").sees("Overwrite ?").press('y').sees("H E L P");
    leave();
    run_setup();
    EXPECT_EQ(contents_of("tracks.dat"), older) << "nothing was there to replace it";

    // The overwriting is agreed to again, and this time a piece is accepted. The buffer is still
    // at its preview when the window closes, so it is not written.
    create("tracks").press('y');
    add(straight);
    describe({"Buffer", "S2", {"2"}}).sees(preview_question);
    leave();
    EXPECT_EQ(run_setup().status, 0);
    EXPECT_EQ(contents_of("tracks.dat"), fresh + s18 + end_line);

    extend("tracks");
    describe({"Straight", "S18"}).press('y').enter("18").press('y').then([] { std::raise(SIGTERM); }).press('x');
    // The usual status of a process ended by a signal, here 128 + 15 = 143.
    EXPECT_EQ(run_setup().status, 128 + SIGTERM);
    EXPECT_EQ(contents_of("tracks.dat"), fresh + s18 + s18 + end_line);
}

TEST_F(Setup, ACatalogueWithoutAnEndLineKeepsItsLastLine) {
    // Line feeds alone, a unit with more text behind it, a remark after the numbers, and a last
    // line that is not ended.
    write_file("sub/hand.dat", header + "Scale N\nmm, please\n\n\nC1\n1  1 12 a remark\n194.6 30");
    extend("sub/hand").press(_Espace).sees("C1           - Curve").sees_no("- Straight").press(_Escape);
    describe({"Straight", "S18"}).sees("Length [mm] :").enter("18").press('y');
    stop("adding : OK");
    leave();
    run_setup();
    // The unit is cut to its two characters and the line ends become CR LF. The other lines are
    // kept as they are, and the last one is ended before the new record follows.
    EXPECT_EQ(contents_of("sub/hand.dat"),
              header + "Scale N\r\nmm\r\n\r\n\r\nC1\r\n1  1 12 a remark\r\n194.6 30\r\n" + s18 + end_line);
}

TEST_F(Setup, ACatalogueIsCopiedLineForLineWhateverItsPiecesAre) {
    // VDN refuses the kind 99, the kind 11 with two elements, and the record cut short. None is read here; and a
    // carriage return without its line feed is a character of its line.
    const std::string lines = "\r\nW99\r\n2 1 99\r\n5 0\r\n\r\nS\r\n2 1 11\r\n5 0\r\n5 0\r\nX1\r\n1 1 11\r\n5 0\r\n"
                              "note\rkept\r\nC2\r\n1 1 12\r\n";
    write_file("odd.dat", header + "Odd\r\ncm\r\n" + lines + end_line + "not read\r\n");
    extend("odd").press(_Espace).sees("W99          - Switch").sees("C2           - Curve");
    // The bare letter S and X1 are left out of the list, though their lines are still copied.
    user.sees_no("- Straight").sees_no("X1").press(_Escape);
    add(straight).press(_Espace).sees("S18          - Straight").press(_Escape);
    stop("* DAT File adding : OK *");
    leave();
    run_setup();
    // The new piece goes in front of the end line, and what stood behind that line is dropped.
    EXPECT_EQ(contents_of("odd.dat"), header + "Odd\r\ncm\r\n" + lines + s18 + end_line);
}

TEST_F(Setup, ACatalogueIsExtendedWhateverItsLineEnds) {
    const std::string text = header + "Odd make\r\ncm\r\n\r\nS1\r\n1 1 11\r\n1 0\r\n\r\n" + end_line;
    const auto& styles = every_line_end();
    for (std::size_t i = 0; i < styles.size(); ++i) {
        write_file("odd" + std::to_string(i) + ".dat", styles[i].rewrite(text));
        extend("odd" + std::to_string(i)).press(_Espace).sees("S1           - Straight").press(_Escape);
        add(straight);
        stop("* DAT File adding : OK *");
    }
    leave();
    run_setup();
    for (std::size_t i = 0; i < styles.size(); ++i) {
        // A style that gives the same lines is written back with CR LF; for the others, the bytes
        // in front of the end line stay as they were.
        const std::string lines = styles[i].same_lines ? text : styles[i].rewrite(text);
        // Where the rewritten text no longer holds the end line in this form, find() gives npos
        // and substr() keeps the whole text.
        EXPECT_EQ(contents_of("odd" + std::to_string(i) + ".dat"),
                  lines.substr(0, lines.find(end_line)) + s18 + end_line)
            << styles[i].name;
    }
}

TEST_F(Setup, AFieldCutJustAfterACarriageReturnReadsAlikeBeforeAndAfterTheCatalogueIsExtended) {
    // The unit and the reference are one character short of their lengths, a CR and more after them.
    const std::string text = header + "Odd\r\nc\rm\r\nS1234567890\rX\r\n1 1 11\r\n1 0\r\n\r\n" + end_line;
    write_file("odd.dat", text);
    extend("odd").press(_Espace).sees("S1234567890  - Straight").press(_Escape);
    // The reference shown in the list, without the carriage return, must be the one that the
    // duplicate check compares.
    describe({"Straight", "S1234567890", {}, ""}).sees("This reference already exists...").press('n');
    add(straight);
    stop("* DAT File adding : OK *");
    leave();
    run_setup();
    const auto before = Analyser_Catalogue(text).value();
    const auto after = Analyser_Catalogue(contents_of("odd.dat")).value();
    // The unit is two characters long, c and the carriage return, and the latter reads as a blank.
    EXPECT_EQ(before.UniteMesure, "c ");
    EXPECT_EQ(after.UniteMesure, before.UniteMesure);
    // Stops here on a wrong size, since the lines below index the list.
    ASSERT_EQ(after.ListeMemRails.size(), 2U);
    EXPECT_EQ(before.ListeMemRails[0].Reference, "S1234567890");
    EXPECT_EQ(after.ListeMemRails[0].Reference, before.ListeMemRails[0].Reference);
}

TEST_F(Setup, AUnitProposedFromACatalogueIsKeptAsTheFileGivesItBack) {
    write_file("odd.dat", header + "Odd\r\n\rc\r\n" + end_line);
    extend("odd");
    stop("* DAT File adding : OK *");
    // The unit of the catalogue just closed is proposed for the new one. Deleting the c leaves
    // only what the carriage return was read as, and that must count as no unit at all.
    user.press('1').enter("new").enter("Mine").sees("Measure Unit").press(_BackSp).press(_Entree);
    user.then([] { EXPECT_EQ(Catalogue.UniteMesure, ""); });
    stop("* DAT File creation : OK *");
    leave();
    run_setup();
    EXPECT_EQ(contents_of("NEW.DAT"), header + "Mine\r\n\r\n\r\n" + end_line);
}

TEST_F(Setup, WhatCannotBeWrittenIsRefusedAndLeftAlone) {
    // An earlier format, a catalogue for the full disk, and one whose temporary name is taken by a
    // folder that is not empty.
    const std::map<std::string, std::string> files{{"OLD.DAT", "[FICHIER DE DONNEES POUR VELDORAN 2.04]\r\n"},
                                                   {"FULL.DAT", older},
                                                   {"busy/GOOD.DAT", older},
                                                   {"busy/_VDN_VDN.TMP/file", "in the way"}};
    for (const auto& [name, bytes] : files)
        write_file(name, bytes);
    // One byte above the limit, and sparse, so that it takes hardly any room on the disk.
    write_sparse_file("HUGE.DAT", older, TailleMaxDAT + 1);
    const std::pair<const char*, const char*> refusals[] = {
        {"", "Bad DAT File name"}, {"old.txt", "Bad DAT File name"},       {"nowhere/old", "Can't find DAT File"},
        {"old", "use UPGRDVDN"},   {"busy/good", "Can't create TMP File"}, {"huge", "Can't find DAT File"},
    };
    for (const auto& [name, message] : refusals)
        extend(name).sees(message).press(_Espace);
    // The empty copy can be made beside it, but the catalogue cannot be written again.
    std::optional<Garde> full;
    // The optional lets one step fill the disk and a later one free it. The limit is a byte short
    // of the catalogue's own size.
    user.then([&] { full.emplace(disk_full_at(older.size() - 1)); });
    extend("full").sees("Error(s) occured on disk").then([&] { full.reset(); }).press(_Espace);
    user.press('1').enter("tracks.txt").sees("Bad DAT File name").press(_Espace);
    create("nowhere/tracks").sees("Can't create this file").press(_Espace);
    create("old").sees("Overwrite ?").press('n');
    // Names that would make hidden files, which the chooser does not list.
    user.press('1').enter("..").sees("Bad DAT File name").press(_Espace);
    create("...dat").sees("* Invalid name of file *").press(_Espace);
    leave();
    run_setup();
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(contents_of(name), bytes);
    EXPECT_EQ(fs::file_size("HUGE.DAT"), TailleMaxDAT + 1);
    // OLD.DAT, FULL.DAT, HUGE.DAT and the folder busy: no attempt left anything behind.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 4);
}

TEST_F(Setup, ANameLeadsToTheFolderAndTheFileThatItSpellsBesideTwinsInCapitals) {
    write_file("cats/x.dat", older);
    write_file("cats/y.dat", older);
    write_file("cats/Y.DAT", "twin");
    fs::create_directory("CATS");
    // Both kinds of slash separate folders, and a name that matches exactly wins over its twin in
    // capitals.
    for (const char* name : {"cats\\x", "cats/y.dat"}) {
        extend(name);
        add(straight);
        stop("* DAT File adding : OK *");
    }
    // No such file exists yet, so its name is put in capitals, but the folder is still the one
    // that was typed.
    create("cats\\new");
    add(straight);
    stop("* DAT File creation : OK *");
    leave();
    run_setup();
    const std::string extended = older.substr(0, older.find(end_line)) + s18 + end_line;
    EXPECT_EQ(contents_of("cats/x.dat"), extended);
    EXPECT_EQ(contents_of("cats/y.dat"), extended);
    EXPECT_EQ(contents_of("cats/Y.DAT"), "twin");
    EXPECT_EQ(contents_of("cats/NEW.DAT"), header + "Mine\r\ncm\r\n\r\n" + s18 + end_line);
    EXPECT_TRUE(fs::is_empty("CATS"));
}

TEST_F(Setup, WritesNoEntryButItsOwnBesideTwinsALinkAndAFolder) {
    write_file("cats/x.dat", older);
    // These differ from the program's temporary name by case alone, and must be neither used nor
    // removed.
    write_file("cats/_vdn_vdn.tmp", "the user's");
    write_file("_vdn_vdn.tmp", "the user's");
    fs::create_directory("folder.dat");
    fs::create_directory("store");
    // The link points to a file that does not exist yet. It still counts as something to
    // overwrite, and the catalogue is written through it.
    fs::create_symlink("store/made.dat", "DANG.DAT");
    extend("cats/x");
    add(straight);
    stop("* DAT File adding : OK *");
    create("folder");
    add(straight);
    stop("* DAT File creation : OK *");
    create("dang").sees("Overwrite ?").press('y');
    add(straight);
    stop("* DAT File creation : OK *");
    leave();
    run_setup();
    const std::string made = header + "Mine\r\ncm\r\n\r\n" + s18 + end_line;
    EXPECT_EQ(contents_of("FOLDER.DAT"), made);
    EXPECT_EQ(contents_of("store/made.dat"), made);
    EXPECT_TRUE(fs::is_directory("folder.dat"));
    EXPECT_TRUE(fs::is_symlink("DANG.DAT"));
    for (const char* twin : {"cats/_vdn_vdn.tmp", "_vdn_vdn.tmp"})
        EXPECT_EQ(contents_of(twin), "the user's") << twin;
}

TEST_F(Setup, CreatesOnADriveTypedInEitherCaseAndNeverAboveItsRoot) {
    // The drive stands for the home folder of the run, and going up from its root stays at the
    // root.
    for (const char* name : {"c:\\small", "C:\\..\\capital"}) {
        create(name);
        add(straight);
        stop("* DAT File creation : OK *");
    }
    leave();
    run_setup();
    for (const char* name : {"SMALL.DAT", "CAPITAL.DAT"})
        EXPECT_EQ(contents_of(name), fresh + s18 + end_line) << name;
    EXPECT_FALSE(fs::exists(home.path().parent_path() / "CAPITAL.DAT"));
}

TEST_F(Setup, StopsWhereTheCurrentDirectoryCannotBeReached) {
    write_file("cat.dat", older);
    // Must live until the end of the case. The file is then read by its full path, as the current
    // directory is of no use.
    const Garde deep = current_directory_out_of_reach();
    EXPECT_THAT(run_setup().output, HasSubstr("Fatal error : Cannot find current directory.\nProgram aborted !"));
    EXPECT_EQ(contents_of(home.path() / "cat.dat"), older);
}

TEST_F(Setup, AFailedWriteIsReportedOnEitherWayOut) {
    for (const bool by_close_button : {false, true}) {
        // Made inside the script, because the first round removes the folder before the second one
        // needs it. The round that closes the window must be the last.
        user.then([] { fs::create_directory("stick"); });
        create("stick/tracks").sees("H E L P").then([] { fs::remove_all("stick"); });
        add(straight);
        if (by_close_button)
            leave().sees("creation : FAILED").press(_Espace);
        else
            stop("creation : FAILED");
    }
    run_setup();
}

/// Acts, then waits until the program waits for the next step: keys that come before are dropped. Its texts cannot be
/// read, so it waits until the screen has changed, then blinks back or holds still for much longer than a window
/// takes between two steps of its opening.
void answered(RealWindow& window, const std::function<void()>& act) {
    using Pixels = std::vector<graphics::Colour>;
    const auto pixels = [&] {
        const graphics::Canvas screen = window.screen();
        return Pixels(screen.pixels().begin(), screen.pixels().end());
    };
    std::vector<Pixels> shown{pixels()};
    act();
    // The 300 ms count from the last change, so each new picture starts them again.
    auto since = std::chrono::steady_clock::now();
    window.until("see the program wait", [&] {
        Pixels now = pixels();
        if (now == shown.back())
            return shown.size() > 1 && std::chrono::steady_clock::now() - since > 300ms;
        // The picture equals the one before the last, as when a cursor goes out again. With only
        // two pictures so far, this would be a return to the state before the step, which proves
        // nothing.
        const bool blinks = shown.size() > 2 && now == shown[shown.size() - 2];
        shown.push_back(std::move(now));
        since = std::chrono::steady_clock::now();
        return blinks;
    });
}

// The 350 rows are stretched on the server's screen, where no text can be read: the user types blind.
TEST(RealSetup, MakesACatalogueByKeyboardAndMouse) {
    const Home home;
    RealWindow window(home);
    window.start({"SETUPVDN"}).until("see the frames", [&] {
        const graphics::Canvas screen = window.screen();
        return screen.pixel({13, 130}) != screen.pixel({12, 130});
    });
    // No key comes twice in one burst, where it would pass for a key held down.
    answered(window, [&] { window.type("1"); });
    answered(window, [&] { window.type("tracks\r"); });
    answered(window, [&] { window.type("Mine\r"); });
    // Accepts the unit. The file itself is the sign to wait for here, not the screen.
    window.press("Return").until("make the file", [] { return fs::exists("TRACKS.DAT"); });
    answered(window, [&] { window.click(Pixel{30, 130}); });
    // The letter S is already in the field, so 18 gives S18; the same keys then give the length.
    answered(window, [&] { window.type("18\r"); });
    answered(window, [&] { window.type("18\r"); });
    // The file is complete, end line included, as soon as a piece is accepted, while the catalogue
    // is still open.
    window.type("y").until("add the piece", [] { return contents_of("TRACKS.DAT") == fresh + s18 + end_line; });
    for (const char* key : {"Escape", "y", "space", "5", "y"})
        answered(window, [&] { window.press(key); });
    // Not through answered(), because the program ends here and will not wait for another step.
    window.press("space");
    const Outcome outcome = window.finish();
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_THAT(outcome.output, StartsWith("Now, type VDN"));
}

} // namespace
