#include "platform/file_chooser.h"

#include "pc/disk.h"
#include "support/story.h"

namespace {

class Chooser : public Story {
protected:
    /// The contents of the file that the user chooses.
    std::optional<std::string> chosen() {
        std::optional<std::string> name;
        run([&] { name = Choisir_Fichier(".LYO"); });
        return name ? pc::disk::read_file(*name) : std::nullopt;
    }
};

TEST_F(Chooser, ListsFilesThenTheParentThenFoldersThenDrives) {
    write_file("plans/b.lyo", std::string(1024, 'x'));
    write_file("plans/A.LYO", std::string(1023, 'x'));
    write_file("plans/A-2.LYO", "");
    write_file("plans/C.LYO", std::string(1048576, 'x'));
    write_file("plans/other.dat", "");
    write_file("plans/-old.lyo/x", "");
    user.sees_no("..").choose("plans").sees("> C:\\plans").sees_no("other").then([] {
        int y = 0;
        for (const char* row :
             {"A         .LYO   1023 b", "A-2       .LYO   0 b", "b         .lyo   1 Kb", "C         .LYO   1 Mb",
              "..               <DIR>", "-old      .lyo   <DIR>", "C:               <DRV>", "Z:   "}) {
            const int above = std::exchange(y, find_text(Ecran, row).value_or(Pixel{}).y);
            EXPECT_GT(y, above) << row;
        }
    });
    user.press(_Escape);
    EXPECT_EQ(chosen(), std::nullopt);
    EXPECT_EQ(pc::disk::current_directory(), "C:\\plans");
}

TEST_F(Chooser, OpensByItsRealNameWhatItShowsCut) {
    write_file("Mes réseaux de l'été passé/東京/a very long name 1.lyo", "first");
    write_file("Mes réseaux de l'été passé/東京/a very long name 2.lyo", "second");
    user.choose("Mes r\x82seaux").choose("%E6").sees("> C:\\...\\").press(_Bas).press(_Entree);
    EXPECT_EQ(chosen(), "second");
}

TEST_F(Chooser, StaysWhereItIsWhenADriveCannotBeEntered) {
    home.configure("ListeDrives", "a:, c:");
    start();
    write_file("plan.lyo", "plan");
    user.sees_no("Z:").choose("A:").sees("* Unable to have access to disk.").press(_Espace).choose("plan");
    EXPECT_EQ(chosen(), "plan");
}

TEST_F(Chooser, AFixedDirectoryCannotBeLeft) {
    write_file("sounds/horn.voc", "");
    write_file("sounds/more/bell.voc", "");
    user.sees_no("<D").choose("horn").sees("* None *").press(_Espace);
    run([] {
        EXPECT_EQ(Choisir_Fichier(".VOC", "C:\\SOUNDS\\", "* None *"), "horn.voc");
        EXPECT_EQ(Choisir_Fichier(".VOC", "C:\\MISSING\\", "* None *"), std::nullopt);
    });
    EXPECT_EQ(pc::disk::current_directory(), "C:\\");
}

TEST_F(Chooser, ANameIsCheckedBeforeWriting) {
    write_file("my plans/old.lyo", "");
    for (const char* name : {"MY PLAN.LYO", "NO SUCH\\PLAN.LYO", "A:PLAN.LYO"}) {
        user.sees("* Invalid name of file *").press(_Espace);
        run([&] { EXPECT_FALSE(NomFichier_Valide(name, true)) << name; });
    }
    user.sees("OLD.LYO is").press('n').sees("already on disk. Overwrite ?").press('y');
    run([] {
        EXPECT_TRUE(NomFichier_Valide("C:\\MY PLANS\\NEW.LYO", true));
        EXPECT_TRUE(NomFichier_Valide("MY PLANS/OLD.LYO", false));
        EXPECT_FALSE(NomFichier_Valide("MY PLANS/OLD.LYO", true));
        EXPECT_TRUE(NomFichier_Valide("MY PLANS/OLD.LYO", true));
    });
}

} // namespace
