/*
 * Saves and loads layouts and catalogues through the disk menu, in a temporary home directory that
 * the program sees as the root of C:. The tests compare the messages shown, the files left on disk
 * and the model in memory, with care for what must stay as it was after a refusal or a failure.
 * Steps given to user wait for run(), so files written directly in a test are there before the
 * first key, and anything to be changed or checked midway goes through then().
 */
#include "model/baseboard.h"
#include "model/catalogue.h"
#include "model/layout.h"
#include "model/selection.h"
#include "pc/disk.h"
#include "platform/settings.h"
#include "platform/view.h"
#include "support/layouts.h"
#include "support/story.h"

namespace {

namespace fs = std::filesystem;

// The head gives scale 3 and horizontal offset -10, then come one rail and a bench of two corners.
// Later tests rely on these values to tell the file's view and bench from the current ones.
const std::string one_straight = "3 1\n-10 0\nRS24188\n9 0 1 1 1 11\n0 0 18 0 0\nP2\n0 0\n5 5\n";

// The default make differs from the loaded catalogue's. That alone does not stop a load:
// one_straight opens because the catalogue has its reference, S24188.
std::string layout_file(const std::string& text, const std::string& make = "Make") {
    return Compresser(FichierLYO.entete, make, text);
}

class DiskMenu : public Story {
protected:
    // These three rails are the layout that a refused load has to leave alone, hence the checks
    // for a size of 3.
    DiskMenu() {
        lay_row({"S24188", "W24611", "C24130"});
        user.press(_AltD).sees("<DISK ACCESS> Menu");
    }

    // Folders are listed as well as files, so a count includes them. A temporary file left behind
    // would show up here too.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(home.path()))
            names.push_back(entry.path().lexically_relative(home.path()));
        return names;
    }

    /// Starts anew with these drives and a rail, and makes a folder beside the home directory, which is on Z:.
    fs::path start_with_drives(const std::string& drives) {
        // The list of drives has to be in place before start(), and the rail is laid after it.
        home.configure("ListeDrives", drives);
        start();
        lay_row({"S24188"});
        const fs::path elsewhere = home.path().parent_path() / "elsewhere";
        fs::create_directory(elsewhere);
        return elsewhere;
    }
};

TEST_F(DiskMenu, SavesInCapitalsUnderItsOwnExtensionAndAsksBeforeOverwritingAnotherFile) {
    write_file("plans/old.lyo", "old");
    // The extension typed is replaced by .LYO and the new name goes into capitals, while the
    // folder that exists keeps its own spelling.
    user.press(_AltS).sees("SAVE LAYOUT AS ...").enter("plans/yard.txt");
    // Enter accepts the proposed name. It is the current file, so nothing is asked before it is
    // written again.
    user.is_told("* Layout saved as : C:\\plans\\YARD.LYO *").press(_AltS).press(_Entree);
    // The name without an extension leads to old.lyo, which is not the current file: the question
    // comes, and No has to leave its content.
    user.is_told("YARD.LYO *").press(_AltS).enter("plans\\old").sees("Overwrite ?").press('N');
    user.then([] { EXPECT_EQ(contents_of("plans/old.lyo"), "old"); });
    user.press(_AltS).enter("plans\\old").press('Y');
    user.is_told("old.lyo *").press(_AltS).enter("nowhere\\x");
    user.is_told("* Can't find such directory *").press(_AltS).enter("a b");
    // A percent sign and two hexadecimal digits spell one byte of a name. Here and in the next
    // step that byte would be a control character.
    user.is_told("* Invalid name of file *").press(_AltS).enter("ramp%12").is_told("* Invalid name of file *");
    user.press(_AltS).enter("plans\\%0a").is_told("* Invalid name of file *");
    // Each would make a hidden file, which the chooser does not list.
    for (const char* name : {".", "..", "...", "plans\\..", ".yard"})
        user.press(_AltS).enter(name).is_told("* Invalid name of file *");
    run();
    // None of the refused names has left an entry, and old.lyo was not doubled by an OLD.LYO.
    EXPECT_THAT(files(), testing::UnorderedElementsAre("plans", "plans/YARD.LYO", "plans/old.lyo"));
    EXPECT_THAT(contents_of("plans/old.lyo"),
                testing::StartsWith("[FICHIER DE SAUVEGARDE POUR VELDORAN v3.0]\r\nMaerklin H0 C track\r\n\x1A\xA0"));
    EXPECT_EQ(FichierCourant, "C:\\plans\\old.lyo");
}

TEST_F(DiskMenu, WhatTheChooserOpensTheQuickSaveWritesBack) {
    const fs::path file = "Mes réseaux/my plan v1.2.lyo";
    write_file(file, layout_file(one_straight));
    // 'N' replaces the current layout, so the opened file becomes the current one. Alt-F2 in the
    // editor then saves without asking for a name.
    user.press(_AltL).choose("Mes r").choose("my plan").press('N').press(_Escape).press(_AltE).press(_AltF2);
    user.is_told("* Layout saved as :");
    run();
    // The file was made with "Make", so the catalogue's own make in it shows that it was written
    // again. The count of 2 is the folder and this one file.
    EXPECT_THAT(contents_of(file), testing::HasSubstr("Maerklin"));
    EXPECT_EQ(files().size(), 2U);
}

TEST_F(DiskMenu, AFullDiskLeavesTheOldFile) {
    write_file("PLAN.LYO", "old");
    // The text passes through the temporary file; the make's name is only in the layout file.
    Catalogue.NomMarqueDAT = std::string(5000, 'x');
    // Holds the limit on the disk's room while it has a value; reset() lifts it again before the
    // next round.
    std::optional<Garde> full;
    // With 100 bytes the temporary text already fails. With 4000 that text fits, but the layout
    // file does not, as its make alone takes 5000.
    for (const rlim_t room : {100, 4000}) {
        // The step is played after the loop has ended, so room is captured by value, while full
        // outlives the loop and can be captured by reference.
        user.then([&, room] { full.emplace(disk_full_at(room)); }).press(_AltS).enter("plan").press('Y');
        user.is_told("* Error(s) while saving layout *").then([&] { full.reset(); });
    }
    run();
    EXPECT_EQ(contents_of("PLAN.LYO"), "old");
    EXPECT_THAT(files(), testing::ElementsAre("PLAN.LYO"));
    // A failed save does not make its name the current file.
    EXPECT_EQ(FichierCourant, "");
    EXPECT_EQ(ListeRails.size(), 3U);
}

TEST_F(DiskMenu, ADamagedOrForeignFileChangesNothing) {
    FichierCourant = "C:\\MINE.LYO";
    const std::string sound = layout_file(one_straight);
    // Without its last 3 bytes the stream still opens, but the records end too soon.
    write_file("CUT.LYO", sound.substr(0, sound.size() - 3));
    write_file("GONE.LYO", sound);
    write_file("LETTER.LYO", "Dear Sir,");
    // The reference in this file is not in the loaded catalogue, so the message names the make
    // that the file asks for.
    write_file("OTHER.LYO", layout_file("1 1\n0 0\nRS1\n9 0 1 1 1 11\n0 0 18 0 0\n", "Other make"));
    write_sparse_file("BIG.LYO", sound, FichierLYO.tailleMax + 1); // a layout, then more than any holds
    user.press(_AltL).choose("BIG").is_told("* Error(s) while reading BIG.LYO *");
    user.press(_AltL).choose("CUT");
    // The message about the make is also what a cut file gets when its make is not the loaded one.
    user.is_told("* 'Make' (DAT file) is expected to be loaded *").press(_AltL).choose("OTHER");
    user.is_told("* 'Other make' (DAT file)").press(_AltL).choose("LETTER");
    user.is_told("* Loaded file has a bad header. Use UPGRDVDN *").press(_AltL).sees("GONE");
    // The file disappears while the chooser is already showing it, so the failure comes on opening
    // it.
    user.then([] { fs::remove("GONE.LYO"); }).choose("GONE");
    user.is_told("* Error(s) while reading GONE.LYO *");
    run();
    EXPECT_EQ(ListeRails.size(), 3U);
    EXPECT_EQ(FichierCourant, "C:\\MINE.LYO");
    EXPECT_EQ(files().size(), 4U);
}

TEST_F(DiskMenu, ASaveThatWouldNotReadBackAsWrittenLeavesTheOldFile) {
    write_file("PLAN.LYO", "old");
    // No catalogue gives a make such a line: its file would hold "Maerklin" alone.
    Catalogue.NomMarqueDAT = "Maerklin\rH0";
    user.press(_AltS).enter("plan").press('Y').is_told("* Error(s) while saving layout *");
    run();
    // The user had agreed to overwrite, and still the old content has to survive the refusal.
    EXPECT_EQ(contents_of("PLAN.LYO"), "old");
    EXPECT_EQ(FichierCourant, "");
}

TEST_F(DiskMenu, AMakeWithACarriageReturnIsKeptAsFarAsTheFileHoldsItAndTheLayoutOpensAgain) {
    std::string catalogue = contents_of(PROGRAM_DIR "/C-TRACK.DAT");
    // Turns "Maerklin H0 C track" into "Maerklin H0", a carriage return and "C track". The rest of
    // the catalogue stays, so S24188 can still be found.
    write_file("CR.DAT", catalogue.replace(catalogue.find(" C track"), 1, "\r"));
    write_file("PLAN.LYO", layout_file(one_straight));
    // Taking the new catalogue clears the layout, which is why PLAN then opens without the
    // question about keeping the current one, whereas MINE needs an 'N'.
    user.press(_AltD).press('Y').choose("CR").is_told("* New DAT File : C:\\CR.DAT *");
    user.press(_AltL).choose("PLAN").press(_AltS).enter("mine").is_told("* Layout saved as : C:\\MINE.LYO *");
    user.press(_AltL).choose("MINE").press('N');
    run();
    // The make ends at the carriage return, and the saved file has the same shortened line.
    EXPECT_EQ(Catalogue.NomMarqueDAT, "Maerklin H0");
    EXPECT_THAT(contents_of("MINE.LYO"),
                testing::StartsWith(std::string(FichierLYO.entete) + "\r\nMaerklin H0\r\n\x1A\xA0"));
    EXPECT_EQ(FichierCourant, "C:\\MINE.LYO");
    EXPECT_EQ(ListeRails.size(), 1U);
}

TEST_F(DiskMenu, TheProposalOfALongPathIsNotCutSoItSavesTheFileThatWasOpened) {
    // Each byte of a name that the PC cannot show takes three characters.
    const fs::path file = "Планы железной дороги/Главная линия/Станция Кингсбридж/planning.lyo";
    write_file(file, "old");
    // The path in the PC's spelling: a Cyrillic letter is two bytes in UTF-8, so it takes six
    // characters here.
    FichierCourant = pc::disk::full_path(pc::disk::from_host((home.path() / file).string()));
    // Makes sure that the path is long enough for the test to mean something.
    ASSERT_GT(FichierCourant.size(), 300U);
    user.press(_AltS).sees("SAVE LAYOUT AS").press(_Entree).is_told("planning.lyo *");
    // As long a name as in any other folder.
    user.press(_AltS).press(_BackSp, 4).type("-with-a-long-name").press(_Entree);
    user.is_told("\\PLANNING-WITH-A-LONG-NAME.LYO *");
    run();
    EXPECT_THAT(contents_of(file), testing::StartsWith(std::string(FichierLYO.entete)));
    EXPECT_THAT(contents_of(file.parent_path() / "PLANNING-WITH-A-LONG-NAME.LYO"),
                testing::StartsWith(std::string(FichierLYO.entete)));
    // Three nested folders and two files.
    EXPECT_EQ(files().size(), 5U);
}

TEST_F(DiskMenu, TheProposalOfANameOfTheLongestSpellingIsNotCut) {
    // The longest name there is, of which each byte is spelt in three characters.
    std::string name;
    // 125 letters of two bytes and ".lyo" make 254 bytes; one letter more would pass the usual
    // limit of 255 for a file name. Spelt out, the letters take 750 characters.
    for (int letter = 0; letter < 125; ++letter)
        name += "ж";
    write_file(name + ".lyo", "old");
    FichierCourant = pc::disk::full_path(pc::disk::from_host((home.path() / (name + ".lyo")).string()));
    ASSERT_GT(FichierCourant.size(), 700U);
    // The letter is the bytes D0 B6, so an uncut name ends in that pair right before the
    // extension.
    user.press(_AltS).press(_Entree).is_told("%B6%D0%B6%D0%B6.lyo *");
    run();
    EXPECT_THAT(contents_of(name + ".lyo"), testing::StartsWith(std::string(FichierLYO.entete)));
    EXPECT_EQ(files().size(), 1U);
}

TEST_F(DiskMenu, ANameLeadsToTheFolderAndTheFileThatItSpellsBesideTwinsInCapitals) {
    for (const char* name : {"plans/station.lyo", "plans/STATION.LYO", "PLANS/STATION2.LYO"})
        write_file(name, "old");
    user.then([] {
        // The folder is entered first because the bare name on the next line is completed from the
        // current directory.
        ASSERT_TRUE(pc::disk::change_directory("plans"));
        FichierCourant = pc::disk::full_path("station.lyo");
    });
    // Both station.lyo and STATION.LYO exist. The exact spelling wins, and being the current file
    // it is written without a question.
    user.press(_AltS).press(_Entree).is_told("* Layout saved as : C:\\plans\\station.lyo *");
    // The folder plans has no such file yet; the one in PLANS does not count, so nothing is asked
    // and the new name is in capitals.
    user.press(_AltS).enter("C:\\plans\\station2").is_told("* Layout saved as : C:\\plans\\STATION2.LYO *");
    // In capitals the name means the twin, which is not the current file, so it is asked about and
    // No keeps it.
    user.press(_AltS).enter("STATION").sees("Overwrite ?").press('N');
    // This leads to the other folder, where the name matches STATION2.LYO apart from its case.
    user.press(_AltS).enter("C:\\PLANS\\station2").sees("Overwrite ?").press('Y').is_told("C:\\PLANS\\STATION2.LYO *");
    run();
    EXPECT_EQ(contents_of("plans/STATION.LYO"), "old");
    for (const char* name : {"plans/station.lyo", "plans/STATION2.LYO", "PLANS/STATION2.LYO"})
        EXPECT_THAT(contents_of(name), testing::StartsWith(std::string(FichierLYO.entete))) << name;
    // Two folders and four files.
    EXPECT_EQ(files().size(), 6U);
}

TEST_F(DiskMenu, AnAccentedNameTypedInOtherCapitalsIsTheFileOnDisk) {
    write_file("CAFÉ.LYO", "old");
    // The lower-case é typed finds the capital É on disk, which is byte 0x90 in the message.
    user.press(_AltS).enter("café").sees("Overwrite ?").press('Y').is_told("* Layout saved as : C:\\CAF\x90.LYO *");
    run();
    EXPECT_THAT(files(), testing::ElementsAre("CAFÉ.LYO"));
    EXPECT_THAT(contents_of("CAFÉ.LYO"), testing::StartsWith(std::string(FichierLYO.entete)));
}

TEST_F(DiskMenu, ASaveOrLoadTouchesNoEntryButItsFileBesideTwinsALinkAndAFolder) {
    // A save goes through a temporary file of its own, so a file that already has this name must
    // come out unchanged.
    write_file("_vdn_vdn.tmp", "the user's");
    // A folder that matches the typed name apart from its case is not taken for the file: YARD.LYO
    // is made beside it.
    fs::create_directories("yard.lyo");
    fs::create_directories("store");
    // The link's target does not exist until the save through the link creates it.
    fs::create_symlink("store/made.lyo", "DANG.LYO");
    user.press(_AltS).enter("yard").is_told("* Layout saved as : C:\\YARD.LYO *");
    // A link whose file is not there yet is asked about, and kept.
    user.press(_AltS).enter("dang").sees("Overwrite ?").press('Y').is_told("* Layout saved as : C:\\DANG.LYO *");
    user.press(_AltL).choose("DANG").press('N');
    run();
    EXPECT_EQ(contents_of("_vdn_vdn.tmp"), "the user's");
    EXPECT_TRUE(fs::is_directory("yard.lyo"));
    EXPECT_TRUE(fs::is_symlink("DANG.LYO"));
    for (const char* name : {"YARD.LYO", "store/made.lyo"})
        EXPECT_THAT(contents_of(name), testing::StartsWith(std::string(FichierLYO.entete))) << name;
    EXPECT_EQ(FichierCourant, "C:\\DANG.LYO");
    // The same three rails, now read back through the link.
    EXPECT_EQ(ListeRails.size(), 3U);
}

TEST_F(DiskMenu, ADriveIsJudgedInAnyCaseAndOnlyWhenTheUserTypesIt) {
    const fs::path elsewhere = start_with_drives("C:");
    const std::string folder = pc::disk::full_path(pc::disk::from_host(elsewhere.string()));
    // The cases below mean something only if this folder is on Z:, which is not in the list of
    // drives.
    ASSERT_TRUE(folder.starts_with("Z:"));
    // Moving to a folder on Z: lets a bare name, and later the proposal, lead to an unlisted drive
    // without the user typing one.
    user.then([&] { ASSERT_TRUE(pc::disk::change_directory(folder)); });
    user.press(_AltS).enter("mine").is_told("\\elsewhere\\MINE.LYO *");
    user.press(_AltS).sees("\\MINE.LYO").press(_Entree).is_told("\\elsewhere\\MINE.LYO *");
    // A name with a drive or a leading slash is judged against the list: C: passes in either case,
    // Z: is refused in either case.
    const std::pair<std::string, std::string> typed[] = {
        {"c:\\small", "* Layout saved as : C:\\SMALL.LYO *"},
        {"C:\\capital", "* Layout saved as : C:\\CAPITAL.LYO *"},
        {"c:\\..\\above", "* Layout saved as : C:\\ABOVE.LYO *"}, // the root has no ".."
        {folder + "\\other", "* Invalid name of file *"},
        {"z" + folder.substr(1) + "\\other", "* Invalid name of file *"},
        {elsewhere.string() + "/rooted", "* Invalid name of file *"}, // a leading '/' is on Z: too
    };
    for (const auto& [name, told] : typed)
        user.press(_AltS).enter(name).is_told(told);
    run();
    for (const fs::path& file :
         {elsewhere / "MINE.LYO", home.path() / "SMALL.LYO", home.path() / "CAPITAL.LYO", home.path() / "ABOVE.LYO"})
        EXPECT_THAT(contents_of(file), testing::StartsWith(std::string(FichierLYO.entete))) << file;
    EXPECT_FALSE(fs::exists(elsewhere / "OTHER.LYO"));
    EXPECT_FALSE(fs::exists(elsewhere / "ROOTED.LYO"));
    // The ".." did not climb out of the home directory to the folder above it.
    EXPECT_FALSE(fs::exists(home.path().parent_path() / "ABOVE.LYO"));
}

TEST_F(DiskMenu, ANameFromTheRootIsSavedOnZWhereZIsListed) {
    const fs::path elsewhere = start_with_drives("C:,Z:");
    // The same form of name is refused in the test before, where the list has C: alone.
    user.press(_AltS).enter(elsewhere.string() + "/rooted").is_told("\\elsewhere\\ROOTED.LYO *");
    run();
    EXPECT_THAT(contents_of(elsewhere / "ROOTED.LYO"), testing::StartsWith(std::string(FichierLYO.entete)));
}

TEST_F(DiskMenu, AChainOfMoreLinksThanTheSystemFollowsIsNotWrittenThrough) {
    fs::create_directory("chain");
    // Makes link0 to link40, each leading to the next and the last to end.lyo. With LONG.LYO that
    // is 42 links, and Linux follows at most 40.
    for (int i = 0; i < 41; ++i)
        fs::create_symlink(i < 40 ? "link" + std::to_string(i + 1) : "end.lyo", "chain/link" + std::to_string(i));
    fs::create_symlink("chain/link0", "LONG.LYO");
    user.press(_AltS).enter("long").sees("Overwrite ?").press('Y').is_told("* Error(s) while saving layout *");
    run();
    // The save has neither replaced a link by a file nor created the file at the end of the chain.
    EXPECT_TRUE(fs::is_symlink("chain/link40"));
    EXPECT_FALSE(fs::exists("chain/end.lyo"));
}

TEST_F(DiskMenu, ALayoutThatCouldNotBeSavedAgainIsNotLoaded) {
    const std::pair<const char*, const char*> files[] = {
        // With 15 digits the real would be written as 1.79769313486232E+0308, past the largest real there is.
        {"HUGE", "P1\n0 1.7976931348623156E+308\n"},
        // The ends of the track differ only past their 15th digit, so they would be written alike.
        {"CLOSE", "F1 2\n 1.0E-0001 0 1.0000000000000002E-0001 0\n 0\n 1\n"},
    };
    FichierCourant = "C:\\MINE.LYO";
    for (const auto& [name, records] : files) {
        write_file(std::string(name) + ".LYO", layout_file(std::string("3 1\n-10 0\n") + records));
        user.press(_AltL).choose(name).is_told("* 'Make' (DAT file) is expected to be loaded *");
        // The layout in memory is untouched by the refused load, so it can still be saved, and
        // under its own name.
        user.press(_AltS).press(_Entree).is_told("* Layout saved as : C:\\MINE.LYO *");
    }
    run();
    EXPECT_EQ(ListeRails.size(), 3U);
    EXPECT_TRUE(ListeFlexRails.empty());
}

TEST_F(DiskMenu, OnlyNoReplacesTheLayout) {
    write_file("PLAN.LYO", layout_file(one_straight));
    // Escape, and in the next step a click beside the question, give up the load instead of
    // standing for No.
    user.press(_AltL).choose("PLAN").sees("part of current layout ?").press(_Escape);
    user.press(_AltL).choose("PLAN").sees("part of current layout ?").click(Pixel{10, 100});
    user.then([] { EXPECT_EQ(ListeRails.size(), 3U); }).press(_AltL).choose("PLAN").press('N');
    run();
    EXPECT_EQ(ListeRails.size(), 1U);
    // The scale and the offset come from the head of the file, since the whole layout was
    // replaced.
    EXPECT_EQ(Echelle, 3);
    EXPECT_EQ(TransX, -10);
    EXPECT_EQ(FichierCourant, "C:\\PLAN.LYO");
}

TEST_F(DiskMenu, AMergeKeepsTheViewAndTheBenchAndSelectsWhatCame) {
    write_file("PLAN.LYO", layout_file(one_straight));
    FichierCourant = "C:\\MINE.LYO";
    // One corner, where the file brings two, so the count at the end tells whose bench was kept.
    ListePointsPlanche = {{1, 1}};
    // The rail selected beforehand has to give way to the one that is loaded.
    Selection::Inserer(&ListeRails.front());
    user.press(_AltL).choose("PLAN").press('Y');
    run();
    EXPECT_EQ(ListeRails.size(), 4U);
    // A loaded rail goes to the front of the list, so the front is now the newcomer.
    EXPECT_THAT(ListeSelections(), testing::ElementsAre(TypeSelection(&ListeRails.front())));
    EXPECT_EQ(ListePointsPlanche.size(), 1U);
    EXPECT_EQ(Echelle, Reglages.EchelleDepart);
    // A merged layout belongs to neither file, so a later save has no current name to write over.
    EXPECT_EQ(FichierCourant, "");
}

TEST_F(DiskMenu, TheLayoutGoesOnlyForASoundCatalogue) {
    // The lines that open a catalogue: its header, the make and the unit of measure.
    const std::string start = std::string(EnteteFichierDAT) + "\nNew make\nmm\n";
    // Declares one element but lacks the closing line, which makes the file unsound.
    write_file("CUT.DAT", start + "S1\n1 1 11\n5 0\n");
    write_file("EMPTY.DAT", start + std::string(FinFichierDAT));
    user.press(_AltD).sees("load another DAT File ?").press('Y').choose("CUT");
    // Yes was already answered, but the layout goes only once the new catalogue has been read in
    // full.
    user.is_told("* Error(s) while reading C:\\CUT.DAT *").then([] { EXPECT_EQ(ListeRails.size(), 3U); });
    // The old catalogue is still in use as well: its name and its S24188 are shown.
    user.press(_AltC).sees("Tracks' name : Maerklin").sees("S24188               18.83cm").press(_Escape);
    user.press(_AltD).press('Y').choose("EMPTY");
    // A catalogue with no elements but with its closing line is accepted. It replaces the old one,
    // so the menus that follow have nothing to offer.
    user.is_told("* New DAT File : C:\\EMPTY.DAT *").press(_AltC);
    user.is_told("* No current DAT File or empty DAT File *").press(_Escape).press(_AltE).press(_AltS);
    user.is_told("* No element of this type has been declared ! *");
    run();
    EXPECT_TRUE(Reseau_Vide());
    EXPECT_EQ(Catalogue.UniteMesure, "mm");
}

} // namespace
