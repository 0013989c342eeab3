/*
 * Drives the PostScript, DXF and BitMap exports through their dialogs, then compares the messages
 * on screen with what is left on the disk. The tests queue keys, expected texts and callbacks on
 * `user`, and run() plays them, so checks of the disk stand after run() or inside user.then().
 * FichierCourant, the path of the current layout, decides which name an export proposes. The home
 * folder is the host's current directory and also the program's drive C:, which is why one file
 * can be checked under either kind of path.
 */
#include "exporting.h"

#include "pc/disk.h"

namespace {

using namespace testing;
namespace fs = std::filesystem;

class FileExports : public Exporting {
protected:
    // One piece is enough to make the layout exportable; with none, the export menu does not open.
    FileExports() { lay("S24188"); }

    // Stops at the question for the name with the proposal still in place: a test then presses
    // Enter to accept it or calls enter() to type another.
    User& reach_dxf_name() { return export_to("DXF File").sees("Output Format").press(_Entree).sees("[.DXF]"); }
};

TEST_F(FileExports, AnEmptyLayoutOffersNeitherExportNorReport) {
    Detruire_Reseau();
    // The pause leaves time for a window to open, so that sees_no does not pass merely because it
    // looked too early.
    user.press(_AltX).press(_AltI).pause(1s).sees_no("EXPORT TO").sees_no("TRACKS' TYPE");
    run();
}

TEST_F(FileExports, TheLayoutsOwnNameIsProposedAndItsFolderReached) {
    fs::create_directory("my plans");
    // The proposal keeps the folder and the name and changes only the extension: yard.lyo becomes
    // yard.DXF. The file written has its own name in capitals, while the folder keeps its case.
    FichierCourant = "C:\\my plans\\yard.lyo";
    reach_dxf_name().sees("C:\\my plans\\yard.DXF").press(_Entree);
    user.sees("* DXF File saved as : C:\\my plans\\YARD.DXF *").press(_Espace);
    // A path of the host is accepted too, and the typed extension gives way to the export's:
    // other.txt ends as OTHER.DXF.
    reach_dxf_name().enter((home.path() / "my plans/other.txt").string());
    user.sees("as : :\\my plans\\OTHER.DXF *").press(_Espace);
    run();
    EXPECT_THAT(contents_of("my plans/YARD.DXF"), EndsWith("EOF\r\n"));
    EXPECT_THAT(contents_of("my plans/OTHER.DXF"), EndsWith("EOF\r\n"));
}

TEST_F(FileExports, ANameWritesTheFileThatItSpellsWhateverTheCaseOfItsCodes) {
    // Layouts opened from the chooser: "gare%e9.lyo", whose % is a character of its name, and one whose name holds the
    // byte E9.
    for (const char* layout : {"gare%e9.lyo", "caf\xE9.lyo"}) {
        write_file(layout, "");
        // Captured by value, because the callback runs during run(), when the loop variable is
        // gone.
        user.then([=] { FichierCourant = pc::disk::full_path(pc::disk::from_host(layout)); });
        reach_dxf_name().press(_Entree).sees("saved as").press(_Espace);
    }
    // In a typed name, % and two hexadecimal digits spell one byte, so the file on the host is
    // YARD, the byte E9, then .DXF. Typing %E9 next reaches that same file, hence the question
    // about overwriting.
    reach_dxf_name().enter("yard%e9").sees("* DXF File saved as : C:\\YARD%E9.DXF *").press(_Espace);
    reach_dxf_name().enter("yard%E9").sees("Overwrite ?").press('Y').sees("saved as").press(_Espace);
    // No name that a PC writes holds a byte below a blank.
    for (const char* name : {"ramp%12", "%0A", "tab%09.dxf", "up%1f"})
        reach_dxf_name().enter(name).sees("* Invalid name of file *").press(_Espace);
    // Nor a hidden one, which the chooser does not list.
    for (const char* name : {".", "..", "...", ".yard"})
        reach_dxf_name().enter(name).sees("* Invalid name of file *").press(_Espace);
    run();
    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator("."))
        written.push_back(entry.path().filename());
    // Two layouts and three exports: both spellings of yard share one file, and the refused names
    // have left nothing behind.
    EXPECT_THAT(written,
                UnorderedElementsAre("gare%e9.lyo", "GARE%E9.DXF", "caf\xE9.lyo", "CAF\xE9.DXF", "YARD\xE9.DXF"));
}

TEST_F(FileExports, TheProposalOfALongPathIsNotCutSoItNamesTheLayoutsFolder) {
    // Each byte of a name that the PC cannot show takes three characters.
    const fs::path folder = "Планы железной дороги/Главная линия/Станция Кингсбридж";
    // The folder has 48 Cyrillic letters of two bytes in UTF-8. At three characters a byte they
    // alone take 288, and the blanks, separators and file name bring the path above 300.
    fs::create_directories(folder);
    FichierCourant = pc::disk::full_path(pc::disk::from_host((home.path() / folder / "planning.lyo").string()));
    // Without this the test could pass on a path too short to be cut.
    ASSERT_GT(FichierCourant.size(), 300U);
    reach_dxf_name().press(_Entree).sees("PLANNING.DXF *").press(_Espace);
    run();
    EXPECT_THAT(contents_of(folder / "PLANNING.DXF"), EndsWith("EOF\r\n"));
}

// Relies on a host that tells PLANS from plans and STATION.PS from station.ps, so that each pair
// can exist side by side.
TEST_F(FileExports, EachExportWritesTheFileThatItsProposalSpellsBesideTwinsInCapitals) {
    struct Export {
        std::string target;
        int questions; ///< before the name
        std::string extension;
        std::string twin; ///< in small letters
    };
    const Export exports[] = {{"PostScript", 2, ".PS", "station.ps"},
                              {"DXF File", 1, ".DXF", "station.dxf"},
                              {"BitMap", 2, ".BMP", "station.bmp"}};
    fs::create_directory("plans");
    for (const Export& e : exports)
        write_file("PLANS/STATION" + e.extension, "other");
    user.then([] {
        ASSERT_TRUE(pc::disk::change_directory("plans"));
        FichierCourant = pc::disk::full_path("station.lyo");
    });
    // Queues one export that accepts the proposed name. BitMap alone asks for parameters after the
    // name, and three Enters accept them.
    const auto export_proposed = [&](const Export& e, bool replacing) -> User& {
        export_to(e.target).press(_Entree, e.questions).sees("C:\\plans\\station" + e.extension).press(_Entree);
        if (replacing)
            user.sees("Overwrite ?").press('Y');
        return e.extension == ".BMP" ? user.sees("PARAMETERS").press(_Entree, 3) : user;
    };
    // Beside a folder that differs only by case, a new file.
    for (const Export& e : exports)
        export_proposed(e, false).is_told(":\\plans\\STATION" + e.extension + " *");
    // Beside a file that differs only by case, the file that the proposal spells most nearly.
    std::map<std::string, std::string> first;
    // Runs between the two rounds: it keeps what the first one wrote, then adds the twin in small
    // letters. For the proposal station.PS, the twin station.ps differs in two letters and
    // STATION.PS in seven, so the second round must replace the twin.
    user.then([&] {
        for (const Export& e : exports) {
            first[e.twin] = contents_of("plans/STATION" + e.extension);
            write_file("plans/" + e.twin, "mine");
        }
    });
    for (const Export& e : exports)
        export_proposed(e, true).is_told(":\\plans\\" + e.twin + " *");
    run();
    for (const Export& e : exports) {
        SCOPED_TRACE(e.twin);
        // The folder in capitals was never the current one, so its files must be untouched by both
        // rounds.
        EXPECT_EQ(contents_of("PLANS/STATION" + e.extension), "other");
        EXPECT_THAT(first[e.twin], Not(IsEmpty()));
        // The second round must leave the first round's file as it was.
        EXPECT_EQ(contents_of("plans/STATION" + e.extension), first[e.twin]);
        EXPECT_THAT(contents_of("plans/" + e.twin), AllOf(Not(IsEmpty()), Not(Eq("mine"))));
    }
}

TEST_F(FileExports, EachExportJudgesOnlyATypedDriveInAnyCaseAndTouchesNoEntryButItsFile) {
    struct Export {
        std::string target;
        int questions; ///< before the name
        std::string extension;
    };
    const Export exports[] = {{"PostScript", 2, ".PS"}, {"DXF File", 1, ".DXF"}, {"BitMap", 2, ".BMP"}};
    // Only C: is listed, which makes Z: a drive that a typed name may not use.
    home.configure("ListeDrives", "C:");
    start();
    lay("S24188");
    const fs::path elsewhere = home.path().parent_path() / "elsewhere";
    fs::create_directories(elsewhere / "store");
    const std::string folder = pc::disk::full_path(pc::disk::from_host(elsewhere.string()));
    // A folder beside the home lies outside C: and is reached through Z:. The refusals below
    // depend on this.
    ASSERT_TRUE(folder.starts_with("Z:"));
    for (const Export& e : exports) {
        // A folder yard.PS does not stand in the way of a file YARD.PS. The link DANG.PS points to
        // a file that does not exist yet, but it still counts as an existing entry, so exporting
        // to it asks for leave to overwrite.
        fs::create_directory(elsewhere / ("yard" + e.extension));
        fs::create_symlink("store/made" + e.extension, elsewhere / ("DANG" + e.extension));
    }
    user.then([&] {
        ASSERT_TRUE(pc::disk::change_directory(folder));
        FichierCourant = folder + "\\station.lyo";
    });
    // An empty name stands for accepting the proposal; `asked` tells that the question about
    // overwriting must come up.
    const auto export_named = [&](const Export& e, const std::string& name, bool asked = false) -> User& {
        export_to(e.target).press(_Entree, e.questions).sees("\\station" + e.extension);
        if (name.empty())
            user.press(_Entree);
        else
            user.enter(name);
        if (asked)
            user.sees("Overwrite ?").press('Y');
        return e.extension == ".BMP" ? user.sees("PARAMETERS").press(_Entree, 3) : user;
    };
    for (const Export& e : exports) {
        export_named(e, "").is_told("\\STATION" + e.extension + " *");
        export_named(e, "yard").is_told("\\YARD" + e.extension + " *");
        export_named(e, "dang", true).is_told("\\DANG" + e.extension + " *");
        export_named(e, "c:\\small").is_told("C:\\SMALL" + e.extension + " *");
        export_named(e, "C:\\..\\capital").is_told("C:\\CAPITAL" + e.extension + " *"); // the root has no ".."
        // The same folder that was just written to is refused once its drive is typed, with a
        // capital or a small letter.
        for (const std::string& drive : {folder, "z" + folder.substr(1)})
            export_to(e.target)
                .press(_Entree, e.questions)
                .enter(drive + "\\other")
                .is_told("* Invalid name of file *");
    }
    run();
    for (const Export& e : exports) {
        SCOPED_TRACE(e.extension);
        // The export to "dang" wrote through the link into store/made, and the link itself is
        // still there.
        for (const std::string name : {"STATION", "store/made"})
            EXPECT_THAT(contents_of(elsewhere / (name + e.extension)), Not(IsEmpty())) << name;
        EXPECT_TRUE(fs::is_directory(elsewhere / ("yard" + e.extension)));
        EXPECT_TRUE(fs::is_symlink(elsewhere / ("DANG" + e.extension)));
        EXPECT_FALSE(fs::exists(elsewhere / ("OTHER" + e.extension)));
        for (const std::string name : {"SMALL", "CAPITAL"})
            EXPECT_THAT(contents_of(home.path() / (name + e.extension)), Not(IsEmpty())) << name;
    }
}

TEST_F(FileExports, AFileIsReplacedOnlyWithLeave) {
    write_file("plan.dxf", "old");
    reach_dxf_name().enter("plan").sees("Overwrite ?").press('N');
    // Checked in the middle of the script, since the second export is about to replace the
    // contents.
    user.then([] { EXPECT_EQ(contents_of("plan.dxf"), "old"); });
    reach_dxf_name().enter("plan").sees("Overwrite ?").press('Y').sees("saved as").press(_Espace);
    run();
    EXPECT_THAT(contents_of("plan.dxf"), EndsWith("EOF\r\n"));
}

TEST_F(FileExports, NothingIsWrittenWhenCancelledOrWithoutAName) {
    user.press(_AltX).sees("EXPORT TO").press(_Escape);
    user.press(_AltX).choose("DXF File").sees("with \"Simple\"").press('N');
    // The counts include the name itself, so Escape is tried at every question: 3 + 2 + 3 = 8
    // cancelled exports.
    for (const auto& [target, questions] : {std::pair{"PostScript", 3}, {"DXF File", 2}, {"BitMap", 3}})
        for (int answered = 0; answered < questions; ++answered)
            export_to(target).press(_Entree, answered).sees(" FILE").press(_Escape).sees_no(" FILE");
    // With no layout file the proposal is a bare extension, and accepting it is refused as a name.
    export_to("PostScript")
        .press(_Entree, 2)
        .sees(" .PS")
        .press(_Entree)
        .sees("* Invalid name of file *")
        .press(_Espace);
    run();
    EXPECT_TRUE(fs::is_empty(home.path()));
}

TEST_F(FileExports, AFileThatCannotBeWrittenIsAnError) {
    export_to("PostScript").press(_Entree, 2).enter("nowhere/a").sees("* Error(s) while creating PostScript File *");
    user.press(_Espace);
    // Here the folder has exactly the name to be written, so no file can be created in its place
    // and the export ends in an error, not in a question about overwriting.
    fs::create_directory("A.DXF");
    reach_dxf_name().enter("a").sees("* Error(s) while creating DXF File *").press(_Espace);
    // BitMap reports its failure only after the parameters have been answered, whereas the other
    // two do so right after the name.
    export_to("BitMap").press(_Entree, 2).enter("nowhere/a").sees("PARAMETERS").press(_Entree, 3);
    user.sees("* Error(s) while creating BitMap File *").press(_Espace).sees("Disk Access");
    run();
}

} // namespace
