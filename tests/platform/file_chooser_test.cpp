/*
 * Drives the file chooser and the checks on typed file names with a scripted user, on files that
 * the tests write to drive C:. A test first queues what the user sees and presses, then makes the
 * blocking call that plays those steps, so their order must match the order of the calls and
 * messages. Where a row shows a cut or escaped name, the test compares the contents of the chosen
 * file, which proves that the right one was opened. Choosing a folder moves the current directory,
 * and that outlasts the call.
 */
#include "platform/file_chooser.h"

#include "pc/disk.h"
#include "platform/text.h"
#include "support/story.h"

namespace {

class Chooser : public Story {
protected:
    /// The contents of the file that the user chooses.
    std::optional<std::string> chosen() {
        // The name is read relative to the current directory, which the chooser has moved to the
        // chosen folder. A cancelled choice gives nothing to read.
        std::optional<std::string> name;
        run([&] { name = Choisir_Fichier(".LYO"); });
        return name ? pc::disk::read_file(*name, std::numeric_limits<std::size_t>::max()) : std::nullopt;
    }
};

TEST_F(Chooser, ListsFilesThenTheParentThenFoldersThenDrives) {
    // The sizes straddle the units: 1023 stays in bytes, 1024 becomes 1 Kb and 1048576 becomes 1
    // Mb.
    write_file("plans/b.lyo", std::string(1024, 'x'));
    write_file("plans/A.LYO", std::string(1023, 'x'));
    // Files are ordered by the name without its extension: compared whole, A-2.LYO would come
    // before A.LYO, since '-' sorts before '.'.
    write_file("plans/A-2.LYO", "");
    write_file("plans/C.LYO", std::string(1048576, 'x'));
    write_file("plans/other.dat", "");
    write_file("plans/-old.lyo/x", "");
    write_file("plans/.hidden.lyo", "");
    user.sees_no("..").choose("plans").sees("> C:\\plans").sees_no("other").sees_no("hidden").then([] {
        int y = 0;
        for (const char* row :
             {"A         .LYO   1023 b", "A-2       .LYO   0 b", "b         .lyo   1 Kb", "C         .LYO   1 Mb",
              "..               <DIR>", "-old      .lyo   <DIR>", "C:               <DRV>", "Z:   "}) {
            // A row that is not found gives 0, which cannot exceed the row above, so a missing row
            // fails like a misplaced one.
            const int above = std::exchange(y, find_text(Ecran, row).value_or(Pixel{}).y);
            EXPECT_GT(y, above) << row;
        }
    });
    user.press(_Escape);
    EXPECT_EQ(chosen(), std::nullopt);
    // Cancelling gives no name but does not undo the move into the folder.
    EXPECT_EQ(pc::disk::current_directory(), "C:\\plans");
}

TEST_F(Chooser, OpensByItsRealNameWhatItShowsCut) {
    write_file("Mes réseaux de l'été passé/東京/a very long name 1.lyo", "first");
    write_file("Mes réseaux de l'été passé/東京/a very long name 2.lyo", "second");
    // The letters that the screen's code page lacks show as their UTF-8 bytes in hexadecimal, here
    // from %E6 on, while é is the single byte 82.
    user.choose("Mes r\x82seaux").choose("%E6").sees("> C:\\...\\").press(_Bas).press(_Entree);
    EXPECT_EQ(chosen(), "second");
}

// A long name is cut to a head, '~' and a tail: ten columns for a file before its extension,
// sixteen for a folder. So layout-for-the-attic-one becomes layou~-one. Where two cuts would look
// alike the tail grows: station-north-v1 and station-south-v1 both end in th-v1, so six letters
// are kept, rth-v1 and uth-v1.
TEST_F(Chooser, NoTwoNamesLookAlikeAndTheChosenOneIsShownWhole) {
    struct Name {
        std::string name;
        std::string row;                ///< of the name columns; whole where the name fits
        std::vector<std::string> whole; ///< lines under the buttons
    };
    // A folder holds a file that tells which folder it is in.
    const std::vector<std::vector<Name>> folders = {
        {{"A.LYO", "A         .LYO   5 b", {"A.LYO"}},
         {"TENLETTERS.lyo", "TENLETTERS.lyo   14 b", {"TENLETTERS.lyo"}},
         {"my plans", "my plans         <DIR>", {"my plans"}}},
        {{"layout-for-the-attic-one.lyo", "layou~-one.lyo", {"layout-for-the-attic-one.lyo"}},
         {"layout-for-the-attic-two.lyo", "layou~-two.lyo", {"layout-for-the-attic-two.lyo"}},
         {"layouts of the attic one", "layouts ~tic one <DIR>", {"layouts of the attic one"}},
         {"layouts of the attic two", "layouts ~tic two <DIR>", {"layouts of the attic two"}}},
        // Alike at both ends, then alike but for the middle.
        {{"station-north-v1.lyo", "sta~rth-v1.lyo", {"station-north-v1.lyo"}},
         {"station-south-v1.lyo", "sta~uth-v1.lyo", {"station-south-v1.lyo"}},
         {"attic-layout-1-with-bridge.lyo", "attic-la~1.lyo", {"attic-layout-1-with-bridge.lyo"}},
         {"attic-layout-2-with-bridge.lyo", "attic-la~2.lyo", {"attic-layout-2-with-bridge.lyo"}}},
        // Where another name would be cut, or where a blank would pass for the padding.
        {{"saint~-one.lyo", "saint~-one.lyo", {"saint~-one.lyo"}},
         {"saint-veran-one.lyo", "sain~n-one.lyo", {"saint-veran-one.lyo"}},
         {"plan.lyo", "plan      .lyo", {"plan.lyo"}},
         {"plan .lyo", "plan ~    .lyo", {"plan .lyo"}}},
        {{"a plan whose name is far too long to be read on one line.lyo",
          "a pla~line.lyo",
          {"a plan whose name is far too ", "long to be read on one line.lyo"}}},
    };
    for (std::size_t f = 0; f < folders.size(); ++f) {
        const std::string folder = "C:\\names " + std::to_string(f);
        const auto is_folder = [](const std::string& name) { return !StrMaj(name).ends_with(".LYO"); };
        // The content of an entry is its own name, which is why A.LYO shows 5 b and TENLETTERS.lyo
        // 14 b.
        for (const auto& [name, row, whole] : folders[f])
            write_file("names " + std::to_string(f) + "/" + name + (is_folder(name) ? "/inside.lyo" : ""), name);
        for (const auto& [name, row, whole] : folders[f]) {
            SCOPED_TRACE(name);
            // One tap moves the highlight without choosing, so the whole name can be read before
            // Enter opens it.
            user.tap(row);
            for (const std::string& line : whole)
                user.sees(line);
            user.press(_Entree);
            if (is_folder(name))
                user.choose("inside");
            // Choosing a folder left the current directory inside it, so the next round has to
            // start again from its parent.
            pc::disk::change_directory(folder);
            EXPECT_EQ(chosen(), name);
        }
    }
}

TEST_F(Chooser, FilesWhoseNamesCouldBeSpeltAlikeEachOpenFromTheirOwnRow) {
    // A lone byte E9 is not valid UTF-8 and shows as %E9, so a real percent sign has to show as
    // %25. Both files hold 7 bytes, so the rows differ by name alone.
    write_file("%E9.lyo", "percent");
    write_file("\xE9.lyo", "byte E9");
    user.tap("%E9       .lyo   7 b").sees("%E9.lyo").press(_Entree);
    EXPECT_EQ(chosen(), "byte E9");
    user.tap("%25E9     .lyo   7 b").sees("%25E9.lyo").press(_Entree);
    EXPECT_EQ(chosen(), "percent");
}

TEST_F(Chooser, TheWholeNameFollowsTheHighlight) {
    write_file("saint-veran-one.lyo", "");
    write_file("saint-veran-two.lyo", "");
    user.sees("saint-veran-one.lyo").press(_Bas).sees("saint-veran-two.lyo").sees_no("saint-veran-one");
    user.tap("saint~-one").sees("saint-veran-one.lyo").sees_no("saint-veran-two").press(_Escape);
    EXPECT_EQ(chosen(), std::nullopt);
}

TEST_F(Chooser, TheLongestNameIsShownWholeOnTheSmallestScreen) {
    home.configure("PiloteGraphique", "EGA");
    start();
    std::string name;
    // 84 characters of three bytes plus "end" make 255 bytes, the longest name that common file
    // systems take. Shown as %XX they need 84 * 9 + 3 = 759 columns.
    for (int i = 0; i < 84; ++i)
        name += "東";
    std::filesystem::create_directory(name + "end");
    user.sees("%E6%9D%B1%E6%9D%B1%E6%9D%B1").sees("%E6%9D%B1end").press(_Escape);
    EXPECT_EQ(chosen(), std::nullopt);
}

TEST_F(Chooser, StaysWhereItIsWhenADriveCannotBeEntered) {
    home.configure("ListeDrives", "a:, c:");
    start();
    write_file("plan.lyo", "plan");
    // After the message plan.lyo is still on offer, which shows that the failed change of drive
    // left the directory alone.
    user.sees_no("Z:").choose("A:").sees("* Unable to have access to disk.").press(_Espace).choose("plan");
    EXPECT_EQ(chosen(), "plan");
}

TEST_F(Chooser, AFixedDirectoryCannotBeLeft) {
    write_file("sounds/horn.voc", "");
    write_file("sounds/more/bell.voc", "");
    // "<D" matches both <DIR> and <DRV>: with a directory given, neither its subfolder nor a drive
    // is offered. The message belongs to the second call below.
    user.sees_no("<D").choose("horn").sees("* None *").press(_Espace);
    run([] {
        EXPECT_EQ(Choisir_Fichier(".VOC", "C:\\SOUNDS\\", "* None *"), "horn.voc");
        EXPECT_EQ(Choisir_Fichier(".VOC", "C:\\MISSING\\", "* None *"), std::nullopt);
    });
    EXPECT_EQ(pc::disk::current_directory(), "C:\\");
}

TEST_F(Chooser, ANameIsCheckedBeforeWriting) {
    write_file("my plans/old.lyo", "");
    // A name that begins with a dot would make a file that the chooser does not list.
    for (const char* name :
         {"MY PLAN.LYO", "NO SUCH\\PLAN.LYO", "A:PLAN.LYO", ".", "..", "...", "MY PLANS\\..", ".LYO", ".PLAN.LYO"}) {
        user.sees("* Invalid name of file *").press(_Espace);
        run([&] { EXPECT_FALSE(NomFichier_Valide(name)) << name; });
    }
    // NEW.LYO does not exist and raises no question, so 'n' and 'y' answer the two calls for
    // OLD.LYO, which is old.lyo on disk.
    user.sees("OLD.LYO is").press('n').sees("already on disk. Overwrite ?").press('y');
    run([] {
        EXPECT_TRUE(NomFichier_Valide("C:\\MY PLANS\\NEW.LYO"));
        EXPECT_TRUE(Ecrasement_Accepte("C:\\MY PLANS\\NEW.LYO"));
        EXPECT_TRUE(NomFichier_Valide("MY PLANS/OLD.LYO"));
        EXPECT_FALSE(Ecrasement_Accepte("MY PLANS/OLD.LYO"));
        EXPECT_TRUE(Ecrasement_Accepte("MY PLANS/OLD.LYO"));
    });
}

TEST_F(Chooser, ADriveOutOfTheListIsRefusedOnlyWhereTheUserTypedIt) {
    home.configure("ListeDrives", "C:");
    start();
    const std::string proposed = "Z:\\TMP\\PLAN.DXF";
    // One message is queued for three calls: the drive is refused in a typed name but accepted in
    // one equal to the proposal.
    user.sees("* Invalid name of file *").press(_Espace);
    run([&] {
        EXPECT_FALSE(NomFichier_Valide(proposed));
        EXPECT_TRUE(NomFichier_Valide(proposed, proposed));
        EXPECT_TRUE(NomFichier_Valide("PLAN.DXF", proposed));
    });
    // A proposal is still a name: one that would make a hidden file stays refused.
    user.sees("* Invalid name of file *").press(_Espace);
    run([] { EXPECT_FALSE(NomFichier_Valide(".DXF", ".DXF")); });
}

} // namespace
