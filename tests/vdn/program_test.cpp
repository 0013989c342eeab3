/*
 * Runs the whole program, or only its start through Initialiser_Systeme, on the headless machine,
 * and checks output, status, settings and files. Tests damage a start file or change the
 * configuration first, queue the user's steps in user, and then run. Later runs in a test find the
 * files and settings that earlier ones left, so some tests reset or restore these between rounds
 * and others count on the order. The last test starts the real program as a process of its own.
 */
#include "vdn/program.h"

#include "model/catalogue_text.h"
#include "pc/mouse_driver.h"
#include "platform/config_file.h"
#include "platform/errors.h"
#include "platform/heap.h"
#include "platform/icons.h"
#include "platform/program_files.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "platform/view.h"
#include "platform/wait.h"
#include "support/line_ends.h"
#include "support/process.h"
#include "support/story.h"

#include <csignal>

namespace {

namespace fs = std::filesystem;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class Program : public Machine {
protected:
    using Machine::outcome_of;
    // This overload would hide those of Machine without the using line above. /S skips the
    // presentation, so scripts start at the main menu.
    Outcome outcome_of() {
        return outcome_of([] { return Programme_VDN({"/S"}); });
    }

    void expect_fatal(const std::string& message) {
        const Outcome outcome = outcome_of();
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.output, HasSubstr(message + ".\nProgram aborted !\n\nError occured (code 0) \n"));
        EXPECT_THAT(outcome.output, EndsWith("\n\nReturn to OS\n"));
    }
};

TEST_F(Program, ANormalEndThanksAndTellsTheTime) {
    user.pause(65s).press(_Escape).press('y');
    const Outcome outcome = outcome_of();
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.output, StartsWith("Thanks for using VELDORAN v3.0.8 - "));
    EXPECT_THAT(outcome.output, HasSubstr("\nTime : 0h 1min 5sec\n\nPlease, edit VDN-US.CFG"));
    EXPECT_TRUE(fs::is_empty(home.path()));
}

TEST_F(Program, FaultsAtTheStartAreFatal) {
    // The faults add up and are not repaired, so each must come to light earlier in the start than
    // the one before: the icons, then the graphics mode, a line of the configuration, and last the
    // missing configuration. In another order an old fault would hide the new one.
    const fs::path directory = home.own_program_directory();
    fs::remove(directory / "ICONES.GPH");
    expect_fatal("\\PROGRAM\\ICONES.GPH' NOT FOUND");
    home.configure("PiloteGraphique", "svga");
    expect_fatal("Fatal error : SVGA GRAPHICS MODE UNKNOWN");
    home.configure("CouleurRail", "blue");
    expect_fatal("'VDN-US.CFG'.\nLine with error(s) : CouleurRail = blue");
    fs::remove(directory / "VDN-US.CFG");
    expect_fatal("Fatal error : CONFIG. FILE 'VDN-US.CFG' NOT FOUND");
}

TEST_F(Program, TheTemporaryFileGoesToTheFirstPlaceThatTakesIt) {
    const auto temporary_file = [] {
        Initialiser_Systeme({"/S"});
        return FichierTMP;
    };
    fs::create_directory("tmp");
    setenv("TMP", "tmp", 1);
    EXPECT_EQ(temporary_file(), "C:\\tmp\\_VDN_VDN.TMP");
    const std::string deep(70, 'd');
    fs::create_directory("tmp/" + deep);
    setenv("TEMP", ("tmp/" + deep).c_str(), 1);
    EXPECT_EQ(temporary_file(), "C:\\tmp\\" + deep + "\\_VDN_VDN.TMP") << "a long name is not cut";
    // TMP still names a folder that would do, yet a TEMP that cannot be used leads straight to the
    // current directory.
    setenv("TEMP", "/no/such/place", 1);
    EXPECT_EQ(temporary_file(), "C:\\_VDN_VDN.TMP");
    fs::create_directory("_VDN_VDN.TMP");
    expect_fatal("Cannot create TMP file -> C:\\_VDN_VDN.TMP");
}

TEST_F(Program, TheTemporaryFileIsOfItsOwnSpellingAloneBesideAFileOrFolderOfAnotherCase) {
    write_file("_vdn_vdn.tmp", "the user's");
    fs::create_directory("_Vdn_Vdn.Tmp");
    user.press(_Escape).press('y');
    EXPECT_EQ(outcome_of().status, 0);
    EXPECT_EQ(FichierTMP, "C:\\_VDN_VDN.TMP");
    EXPECT_EQ(contents_of("_vdn_vdn.tmp"), "the user's");
    EXPECT_TRUE(fs::is_directory("_Vdn_Vdn.Tmp"));
    EXPECT_FALSE(fs::exists("_VDN_VDN.TMP"));
}

TEST_F(Program, StopsWhereTheCurrentDirectoryCannotBeReached) {
    // This bears the name of the temporary file, which a normal end leaves no trace of, so wrongly
    // tidying it up would show here.
    write_file("_VDN_VDN.TMP", "not the program's, as it has no place to be in");
    const Garde deep = current_directory_out_of_reach();
    expect_fatal("Fatal error : Cannot find current directory");
    EXPECT_EQ(contents_of(home.path() / "_VDN_VDN.TMP"), "not the program's, as it has no place to be in");
}

TEST_F(Program, TheCatalogueIsLookedForByItsNameInTheProgramDirectory) {
    const fs::path directory = home.own_program_directory();
    // A file called .DAT does exist here, so it is the name that is refused, not a file that is
    // missing. The catalogue is not emptied between the rounds: the one loaded first has to be
    // gone after the second.
    fs::copy_file(directory / "C-TRACK.DAT", directory / ".DAT");
    for (const auto& [name, loaded] : {std::pair{"C-TRACK.DAT", true}, {".DAT", false}, {"NOWHERE.DAT", false}}) {
        home.configure("FichierDAT", name);
        Initialiser_Systeme({"/S"});
        EXPECT_EQ(Reglages.FichierDAT, loaded ? Fichier_Programme(name) : "") << name;
        EXPECT_EQ(Catalogue.ListeMemRails.empty(), !loaded) << name;
    }
    // A folder beside it whose name differs only by case does not hide it.
    fs::create_directories("cats");
    fs::create_directories("CATS");
    fs::copy_file(directory / "C-TRACK.DAT", "cats/c-track.dat");
    home.configure("FichierDAT", "cats/c-track.dat");
    Initialiser_Systeme({"/S"});
    EXPECT_EQ(Reglages.FichierDAT, "cats/c-track.dat");
    EXPECT_FALSE(Catalogue.ListeMemRails.empty());
}

TEST_F(Program, AStartFileLongerThanAnyOfItsKindIsRefusedUnreadAsOneThatCannotBeRead) {
    const fs::path directory = home.own_program_directory();
    const std::string catalogue = contents_of(directory / "C-TRACK.DAT");
    for (const auto& [size, loaded] : {std::pair{TailleMaxDAT, true}, {TailleMaxDAT + 1, false}}) {
        write_sparse_file(directory / "C-TRACK.DAT", catalogue, size);
        // Otherwise pieces left from an earlier load could pass for a new one.
        Catalogue = {};
        Initialiser_Systeme({"/S"});
        EXPECT_EQ(Catalogue.ListeMemRails.empty(), !loaded) << size;
        EXPECT_EQ(Reglages.FichierDAT.empty(), !loaded) << size;
    }
    const std::tuple<std::string, std::size_t, std::string> fatal[] = {
        {"ICONES.GPH", TailleMaxGPH, "\\PROGRAM\\ICONES.GPH' NOT FOUND"},
        {"VDN-US.CFG", TailleMaxCFG, "Fatal error : CONFIG. FILE 'VDN-US.CFG' NOT FOUND"},
    };
    for (const auto& [name, most, message] : fatal) {
        const std::string file = contents_of(directory / name);
        // A file of exactly the greatest size must let the program start, and one byte more must
        // be reported as a missing file. The good file is put back at the end, as the next round
        // is about another one.
        write_sparse_file(directory / name, file, most);
        EXPECT_NO_THROW(Initialiser_Systeme({"/S"})) << name;
        write_sparse_file(directory / name, file, most + 1);
        expect_fatal(message);
        write_file(directory / name, file);
    }
}

TEST_F(Program, TheCataloguesPathLeadsToItsFileWhateverItsCharactersAndItsDots) {
    const fs::path directory = home.own_program_directory();
    const std::string catalogue = contents_of(directory / "C-TRACK.DAT");
    // The ł has no place in code page 437 while ü has one, so a path that cannot be put into the
    // code page must work too.
    const std::pair<std::string, fs::path> paths[] = {
        {(home.path() / "łukasz/tracks/MY.DAT").string(), "łukasz/tracks/MY.DAT"},
        {(home.path() / "müller/MY.DAT").string(), "müller/MY.DAT"},
        {"C:\\..\\..\\trains\\MY.DAT", "trains/MY.DAT"}, // the root has no ".."
        {"C:\\\x81ORE\\MY.DAT", "üORE/MY.DAT"},          // a file in the code page
    };
    for (const auto& [written, file] : paths) {
        write_file(file, catalogue);
        home.configure("FichierDAT", written);
        Catalogue = {};
        Initialiser_Systeme({"/S"});
        EXPECT_FALSE(Catalogue.ListeMemRails.empty()) << written;
        fs::remove(file);
    }
}

TEST_F(Program, StartsWithItsConfigurationAndCatalogueWhateverTheirLineEnds) {
    const fs::path directory = home.own_program_directory();
    home.configure("Designer", "A. Designer");
    const std::string configuration = contents_of(directory / "VDN-US.CFG");
    const std::string catalogue = contents_of(directory / "C-TRACK.DAT");
    Initialiser_Systeme({"/S"});
    const TypeReglages expected = Reglages;
    const TypeCatalogue pieces = Catalogue;
    // Keeps the comparisons below from passing on two empty catalogues.
    ASSERT_GT(pieces.ListeMemRails.size(), 20U);
    for (const LineEnds& style : every_line_end()) {
        write_file(directory / "VDN-US.CFG", style.rewrite(configuration));
        write_file(directory / "C-TRACK.DAT", style.rewrite(catalogue));
        Catalogue = {};
        EXPECT_NO_THROW(Initialiser_Systeme({"/S"})) << style.name;
        EXPECT_EQ(Reglages.Designer, expected.Designer) << style.name;
        EXPECT_EQ(Reglages.FichierDAT, expected.FichierDAT) << style.name;
        EXPECT_EQ(Reglages.sbPort, expected.sbPort) << style.name;
        // The name of the make depends on the line ends, so it is checked by itself. The exchange
        // then puts the reference's name in its place, and the texts below compare the rest.
        EXPECT_EQ(std::exchange(Catalogue.NomMarqueDAT, pieces.NomMarqueDAT),
                  style.same_lines ? "Maerklin H0 C track" : "Maerklin")
            << style.name;
        EXPECT_EQ(Texte_Catalogue(Catalogue), Texte_Catalogue(pieces)) << style.name;
    }
}

TEST_F(Program, ASignalEndsItThroughTheExitProceduresWhichASecondOneDoesNotCutShort) {
    static std::string done;
    user.then([] {
        done.clear();
        write_file("_VDN_VDN.TMP", "left over");
        Installer_Sortie([] { done += " first"; });
        // Installed last and run first. It finds done empty, marks it begun and raises a second
        // signal; were that to cut it short during the wait, done would not become second. The
        // procedure installed before it then adds first.
        Installer_Sortie([] {
            if (std::exchange(done, "begun").empty())
                std::raise(SIGINT);
            Temporisation(10);
            done = "second";
        });
        std::raise(SIGTERM);
    });
    user.press('x');
    const Outcome outcome = outcome_of();
    EXPECT_EQ(outcome.status, 128 + SIGTERM);
    EXPECT_THAT(outcome.output, StartsWith("Error occured (code 143) \nCurrent session is not saved !\n"));
    EXPECT_EQ(done, "second first");
    EXPECT_TRUE(fs::is_empty(home.path()));
}

TEST_F(Program, AnExhaustedHeapHasItsOwnReport) {
    const Outcome outcome = outcome_of([] { return Executer_Programme([] { throw TasEpuise(65535); }); });
    EXPECT_EQ(outcome.status, 203);
    EXPECT_THAT(outcome.output, StartsWith("Out of Memory...\nUnable to allocate 65.535 byte(s). [Free memory : "));
    EXPECT_THAT(outcome.output, HasSubstr(" byte(s)]\nError occured (code 203) \n"));
}

TEST_F(Program, TheMainMenuWorksInEveryMode) {
    const std::pair<std::string, Pixel> modes[] = {{"EGA", {639, 349}},
                                                   {"VGA", {639, 479}},
                                                   {"VESA800", {799, 599}},
                                                   {"VESA1024", {1023, 767}},
                                                   {"VESA1280", {1279, 1023}}};
    for (const auto& [mode, corner] : modes) {
        home.configure("PiloteGraphique", mode);
        if (mode.starts_with("VESA"))
            user.sees("Does your MOUSE appear").press('y');
        user.sees("WELCOME TO VELDORAN v3.0").tap(Target::picture("Aide")).tap("QUIT").tap("Return to OS").tap("YES");
        EXPECT_EQ(outcome_of().status, 0) << mode;
        // The greatest coordinates are one less than the size of the mode: 639 and 349 for
        // 640x350.
        EXPECT_EQ((Pixel{MaxScrnX, MaxScrnY}), corner);
    }
    // The last mode configured, VESA1280, still holds, so the question about the mouse comes up
    // again; a no ends the program.
    user.press('n');
    EXPECT_THAT(outcome_of().output, StartsWith("Thanks")) << "the mouse does not appear";
}

TEST_F(Program, KeysTypedWithTheOneThatEndsThePresentationOrOpensABoxAreDropped) {
    struct Case {
        Arguments arguments;
        std::vector<Touche> on_the_way;
        std::string ready;
        Touche key, typed_ahead;
        std::string seen;
    };
    // In the first case Alt+E would open the editor if it were kept; in the second the other space
    // would close the box that the first one opened.
    const Case cases[] = {
        {{}, {}, "Press any key or Click", _Espace, _AltE, "<Main VELDORAN> Menu"},
        {{"/S"}, {_AltE}, "No Reference", _Espace, _Espace, "* No selected reference ! *"},
    };
    for (const auto& [arguments, on_the_way, ready, key, typed_ahead, seen] : cases) {
        for (const Touche step : on_the_way)
            user.press(step);
        // The text is looked for twice, a second apart, since a key that was kept could act after
        // the first look.
        user.sees(ready).press_together({key, typed_ahead}).sees(seen).pause(1s).sees(seen);
        user.close_window().press('y');
        EXPECT_EQ(outcome_of([&] { return Programme_VDN(arguments); }).status, 0) << seen;
    }
}

TEST_F(Program, AClickMadeWhileABoxOpensDoesNotAnswerIt) {
    std::optional<Pixel> yes;
    Target where_yes_shows("where YES shows");
    // The place is known only once the box has been open, so an earlier step records it and the
    // tap looks it up when it is taken.
    where_yes_shows.find = [&] { return yes; };
    const auto still_asked = [&] { user.sees("discarding").pause(1s).sees("discarding").press('n'); };
    for (const int steps : {5, 25}) {
        home.configure("TempsApparition", std::to_string(steps));
        user.press(_Escape).sees("discarding").then([&] { yes = find_text(Ecran, "YES"); }).press('n');
        // The tap comes in while the box is still opening, at the spot where YES is going to be.
        // The next two ways do the same with a second tap on the row and a second Escape.
        user.press(_Escape).and_tap(where_yes_shows);
        still_asked();
        user.tap("Return to OS").and_tap("Return to OS");
        still_asked();
        user.press_together({_Escape, _Escape});
        still_asked();
        user.sees_no("discarding").close_window().press('y');
        EXPECT_EQ(outcome_of().status, 0) << steps;
    }
}

TEST_F(Program, TheHandStartsAtTheCentreThoughThePointerLiesElsewhereOverTheWindow) {
    const Pixel pointer{100, 80};
    const Pixel step{10, 5};
    for (const bool moves_pointer : {true, false}) {
        headless::desktop.moves_pointer = moves_pointer;
        headless::desktop.pointer_over_window = true;
        headless::desktop.events = {host::PointerEntered{}, host::PointerMoved{pointer.x, pointer.y}};
        // The user moves the pointer a little from wherever the desktop has it.
        Target a_little_further("a little further");
        // Where the desktop lets the program move the pointer, it is at the centre by now;
        // elsewhere it is still at 100,80. A push of 10,5 from either place must bring the hand to
        // the centre plus 10,5.
        a_little_further.find = [&] { return (moves_pointer ? Centre_Scrn() : pointer) + step; };
        user.sees("WELCOME").then([] { EXPECT_EQ(pc::mouse::read().position, Centre_Scrn()); });
        user.move(a_little_further).then([&] { EXPECT_EQ(pc::mouse::read().position, Centre_Scrn() + step); });
        user.close_window().press('y');
        EXPECT_EQ(outcome_of().status, 0) << moves_pointer;
    }
}

TEST_F(Program, APointerThatComesInLaterTakesTheHandWhereItEnters) {
    for (const bool moves_pointer : {true, false}) {
        headless::desktop.moves_pointer = moves_pointer;
        // The pointer enters only once the menu is up, and the event gives no position; the click
        // that follows must still hit the row it aims at.
        user.sees("WELCOME").then([] { headless::desktop.events.emplace_back(host::PointerEntered{}); });
        user.click("Return to OS").sees("discarding").press('y');
        EXPECT_EQ(outcome_of().status, 0) << moves_pointer;
    }
}

TEST_F(Program, TheBackgroundAndTheCursorTakeOnlyColoursOfThePalette) {
    home.configure("CouleurFond", "8");
    home.configure("CouleurSouris", "200");
    user.close_window().press('y');
    outcome_of();
    EXPECT_EQ(headless::desktop.colours.front(), 0x0000FF);
    EXPECT_EQ(headless::desktop.colours.back(), 0xFF0000);
}

TEST_F(Program, WithoutADisplayTheRealOneSaysSo) {
    // The display variables are emptied or made useless so that SDL finds no display, whatever the
    // tests themselves run under. Leak detection is off because a report at the exit would change
    // the status in a build with the address sanitizer.
    const Outcome outcome = run_program({PROGRAM_DIR "/VDN"}, {.environment = {{"DISPLAY", ""},
                                                                               {"WAYLAND_DISPLAY", "none"},
                                                                               {"SDL_VIDEODRIVER", ""},
                                                                               {"VELDORAN", ""},
                                                                               {"ASAN_OPTIONS", "detect_leaks=0"}}});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, StartsWith("Fatal error : VGA GRAPHICS MODE NOT AVAILABLE.\n"));
}

} // namespace
