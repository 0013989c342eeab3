/*
 * Opens help files in the viewer and checks what the user can reach in good and in damaged ones.
 * help_file() builds the records, show() writes them beside the program and opens the topic INDEX,
 * and the steps queued beforehand are played while the viewer is open.
 */
#include "platform/help_viewer.h"

#include "support/story.h"

namespace {

using Records = std::vector<std::string>;

const std::string unreadable = "* Error(s) while reading Help File *";

// Builds records of 69 bytes: a length, then the text padded to 68 with '?', so that padding taken
// for text shows on screen. A longer text would make the subtraction wrap round. Two records go in
// front, so INDEX=3,1 names the record right after its own line, counted from zero.
std::string help_file(Records records) {
    records.insert(records.begin(), {"\x08[FICHIER HYPERTEXTE POUR VELDORAN v3.0]\r\n\x1A\xA0", "$INDEX LIENS"});
    std::string file;
    for (const std::string& text : records)
        file += static_cast<char>(text.size()) + text + std::string(68 - text.size(), '?');
    return file;
}

class Help : public Story {
protected:
    Help() { start(); }

    void show(const std::string& file) {
        write_file(help, file);
        show();
    }
    void show() {
        run([] { Aide_HyperTexte("INDEX"); });
    }

    const std::filesystem::path help = home.own_program_directory() / "VDN-US.HLP";
};

TEST_F(Help, LinksButtonsAndKeysLeadThroughFivePagesAtMost) {
    user.sees("two").sees_no("INDEX").sees_no("NEXT").press('i').press('n').click("See").click("two");
    user.sees("page 1").sees_no("PREVIOUS").click("NEXT").sees("page 2").press(_Gauche).sees("page 1");
    // 'n' leads to page 2, from where four presses to the right would already pass page 5; the
    // viewer stops there although LONG claims 7 pages.
    user.press('n').press(_Bas).press(_Droite, 4).sees("page 5").sees_no("NEXT").click("PREVIOUS").sees("page 4");
    user.press('i').click("one").sees("See").tap(Pixel{5, 100});
    show(help_file({"INDEX=5,1", "LONG=7,7", "$FIN", "See &one&|INDEX| or &two&|LONG|.", "$FIN", "page 1", "!",
                    "page 2", "!", "page 3", "!", "page 4", "!", "page 5", "!", "page 6", "$FIN"}));
}

TEST_F(Help, KeysPressOnlyTheButtonsThatAreShown) {
    // The links lead to topics called NEXT and INDEX, but the page shows no such buttons, so the
    // keys do nothing.
    user.sees("go on").press('n').press('i').sees_no(unreadable).click("go on").sees(unreadable).press(_Espace);
    show(help_file({"INDEX=4,1", "$FIN", "&go on&|NEXT| or &back&|INDEX|", "$FIN"}));
}

TEST_F(Help, ADamagedFileIsReported) {
    for (const std::string& file : {std::string(), help_file({}).substr(0, 68), std::string(500, '\xFF')}) {
        user.sees("* Can't find Help File *").press(_Espace);
        show(file);
    }
    // Good as far as it goes, but longer than any help.
    write_sparse_file(help, help_file({"INDEX=3,1", "text"}), TailleMaxHLP + 1);
    user.sees("* Can't find Help File *").press(_Espace);
    show();
    const Records damaged[] = {{},
                               {"OTHER=4,1", "$FIN", "text"},
                               {"INDEX=3", "text"},
                               {"INDEX=-1,1"},
                               {"INDEX=2147483647,1"},
                               {"INDEX=3,1", "a &link"},
                               {"INDEX=3,1", "a &link&|TOPIC"}};
    for (const Records& records : damaged) {
        user.sees(unreadable).press(_Espace);
        show(help_file(records));
    }
}

TEST_F(Help, LengthsAndPageCountsThatLieStayInsideTheFile) {
    std::string file = help_file({"INDEX=3,255", "first", "!", "last"});
    // This is the length of "last", at byte 345. The claimed 255 characters would run to byte 601
    // of a file of 414.
    file[5 * 69] = '\xFF';
    user.sees("first").press('n').sees("last???").sees_no("NEXT").press('q');
    show(file);
}

} // namespace
