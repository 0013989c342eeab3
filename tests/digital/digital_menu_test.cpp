/*
 * Walks a scripted user through the digital menu and its locomotive dialog. Tests fill the global
 * lists, contacts and settings, queue the user's steps, and then call run(), which plays them
 * against the program. What must be looked at or changed midway goes into then() or until(), which
 * take their turn among the keys; expectations after run() see what the session left behind.
 */
#include "digital/editors.h"
#include "digital/loco_sound.h"
#include "model/annotations.h"
#include "model/catalogue.h"
#include "model/undo.h"
#include "platform/sound.h"
#include "support/headless_interface.h"

namespace {

using DigitalMenu = DigitalEditors;
using LocoEditor = DigitalEditors;

// Shown when the locomotive dialog is cancelled or refuses an entry.
constexpr auto failed = "* Error(s) in Parameters or [ESC] *";

TEST_F(DigitalMenu, ABeginnerIsWarnedUntilSayingYesAndRemindedOnEveryWayOut) {
    // Overrides the expert level set by the fixture's constructor, under which no questions are
    // asked on the way in or out.
    Reglages.NiveauUtilisation = NiveauDebutant;
    user.press(_AltC).sees("is only for MAERKLIN Digital").press('N').sees("<Main VELDORAN> Menu");
    user.press(_AltC).sees("6050, 6051 and 6023").press('Y').sees("Press [SPACE] to display already-defined locos");
    // Answering N to the reminder stays in the digital menu, and Y leaves it without saving.
    user.press(_Escape).sees("save Digital data [.DCC]").press('N').sees("<DIGITAL CTRL> Menu");
    user.press(_Escape).press('Y').sees("<Main VELDORAN> Menu").sees_no("already-defined locos");
    // The second entry reaches the menu with no question in between, as the warning was accepted
    // once already.
    in_digital_menu();
    run();
}

TEST_F(DigitalMenu, CommandsWaitForSomethingToActOn) {
    // With no electro addressed, no contact and no locomotive, these commands open nothing. The
    // space then reports that there is no locomotive to list.
    in_digital_menu().press(_AltS).press(_AltR).press(_AltE).press(_AltF);
    user.sees("already-defined locos").sees_no("SAVE DCC").press(_Espace).sees("* No Loco has been already defined *");
    // A turnout without an address is still nothing to save. A connected contact is enough, as the
    // next step shows. Both are added in then(), so that each exists only from that point in the
    // script.
    user.press(_Espace).then([] { lay("W24611"); }).press(_AltS).sees_no("SAVE DCC");
    user.then([] { Contact(9).Branche = true; }).press(_AltS).sees("SAVE DCC-LAYOUT AS ...").press(_Escape);
    run();
}

TEST_F(DigitalMenu, TheContactsSurviveEveryRedrawAndLeaveWithTheMenu) {
    lay("S24188");
    Annotations::Inserer({Annotation{"Yard", {-60, 40}}});
    Contact(1) = {.Position = {30, 30}, .Branche = true};
    // True while some pixel of the work area has the colour of an inactive contact.
    const auto shown = [] { return count_pixels(Reglages.CouleurFeedbackOFF, work_area()) > 0; };
    in_digital_menu().until("the contact shows", shown).press(_F3).until("it shows after F3", shown);
    // Rescaling the text redraws the layout, and the contact has to be drawn again with it.
    user.double_click(Point{-60, 40}).sees("RESCALE THIS TEXT").enter("2").until("it shows after that", shown);
    // The click with Alt removes the text. The three keys after it must do nothing in this menu:
    // the rails stay, the undo list stays empty and no save dialog opens.
    user.hold(alt).click(Point{-60, 40}).let_go().press(_BackSp).press(_AltX).press(_F2).sees_no("SAVE LAYOUT");
    user.press(_Escape).until("it has gone", [&] { return !shown(); });
    run();
    EXPECT_FALSE(Rails_Vide());
    EXPECT_TRUE(Annotations_Vide());
    EXPECT_FALSE(ListeUndo);
    // Leaving the menu wipes the contact off the screen but keeps its data.
    EXPECT_TRUE(Contact(1).Branche);
}

TEST_F(DigitalMenu, ATurnoutThatWasJustGivenItsAddressIsThrownInARun) {
    HeadlessInterface interface;
    start();
    // Set again here, because the constructor set it before start() was called.
    Reglages.NiveauUtilisation = expert;
    const Point turnout = lay("W24611").Centre;
    in_digital_menu().press(_AltE).click(turnout).enter("5").enter("Yard").press(_Espace, 3);
    user.press(_AltR).sees("COM1: [").press(_Entree).sees("seems to be correct").press(_Entree);
    // Takes away the bytes sent while the run was starting, so that the comparison below sees
    // those of the click alone. The pause gives them time to go out.
    user.press(_AltR).press('Y').sees("RUNNING").then([&] { interface.take_bytes(); }).click(turnout).pause(3s);
    // The second byte is the address 5 typed in the editor.
    user.then([&] { EXPECT_EQ(interface.take_bytes(), (Bytes{34, 5, 32, 32})); });
    user.press(_Escape).sees("Emergency Procedure").press(_Entree);
    user.sees("<DIGITAL CTRL> Menu").sees("already-defined locos").sees("Locos");
    run();
}

TEST_F(DigitalMenu, NoEditorKeepsAFieldThatEndsInACarriageReturn) {
    // Each proposed as a file may give it: with a CR before a blank, or before what the user erases. The field would be
    // saved with the CR before its line end, and read back without it.
    enum class Field { Loco, Electro, ElectroAnnotation, ReferenceAnnotation };
    struct Case {
        Field field;
        std::string proposed;
        int erased;
        std::string kept;
    };
    // Blanks and CRs are stripped from the end. "Mogul \r X" without its last two characters is
    // "Mogul \r" and is kept as "Mogul". For the electro's annotation, seven erasures remove " -
    // [12]" and the eighth removes the X. "Yard\r \r" then keeps "Yard\r ", whose CR is followed
    // by a blank and so does not stand before the line end.
    const Case cases[] = {
        {Field::Loco, "Mogul\r ", 0, "Mogul"},
        {Field::Loco, "Mogul \r X", 2, "Mogul"},
        {Field::Electro, "Yard\r ", 0, "Yard"},
        {Field::Electro, "Yard\r \rX", 1, "Yard"},
        {Field::ElectroAnnotation, "Yard\r ", 7, "Yard"}, // after " - [12]"
        {Field::ElectroAnnotation, "Yard\r \rX", 8, "Yard\r "},
        {Field::ReferenceAnnotation, "S24\rX", 1, "S24"},
    };
    std::string catalogue = contents_of(PROGRAM_DIR "/C-TRACK.DAT");
    // The ten characters replaced are the six of the reference and the line ends on both sides of
    // it.
    Catalogue = Analyser_Catalogue(catalogue.replace(catalogue.find("\r\nS24172\r\n"), 10, "\r\nS24\rX\r\n")).value();
    const Point straight = lay("S24\rX", {{0, 80}}).Centre;
    TypeElectroDCC& turnout = lay_electro("W24611", {});
    turnout.Adresse[0] = 12;
    const Point at = rail_of(turnout).Centre;
    Reglages.sbIRQ = 0; // no sound to choose

    // The loop merely queues the steps for all cases; run() below plays them. So each case sets
    // its data in then(), just before its own keys, and `cases` and `turnout`, which the lambdas
    // refer to, must live until run() returns.
    for (const Case& edit : cases) {
        user.then([&] {
            ListeLocosDCC.Detruire();
            ListeLocosDCC.Inserer({3, edit.proposed});
            turnout.NomElectro = edit.proposed;
            // Leaves the list empty, so that the front annotation checked later is the one this
            // case adds.
            Detruire_Annotations();
        });
        switch (edit.field) {
        case Field::Loco:
            // Address 3 is in use, so the dialog first asks whether to delete it; N goes on to the
            // proposed name.
            in_digital_menu().press(_AltL).enter("3").press('N').press(_BackSp, edit.erased).press(_Entree, 2);
            user.sees("* DCC-Loco added : ").press(_Espace).press(_Escape);
            break;
        case Field::Electro:
            in_digital_menu().press(_AltE).click(at).press(_Entree).press(_BackSp, edit.erased).press(_Entree);
            user.sees("\"GREEN Wire\" Position with [TAB]").press(_Entree).press(_Espace, 2).press(_Escape);
            break;
        case Field::ElectroAnnotation:
            in_digital_menu().press(_AltE).click(at, BoutonDroit).press('Y').sees("ADD TEXT");
            user.press(_BackSp, edit.erased).press(_Entree, 3).press(_Espace, 2).press(_Escape);
            break;
        case Field::ReferenceAnnotation:
            // Unlike the other cases, this one presses the key in the main menu, without entering
            // the digital one.
            user.press(_AltE).double_click(straight).sees("REFERENCE : S24").press('Y').sees("ADD TEXT");
            user.press(_BackSp, edit.erased).press(_Entree, 3).press(_Espace).press(_Escape);
            break;
        }
        // Waiting for the main menu makes sure the dialog has finished before the field is read.
        user.sees("<Main VELDORAN> Menu").then([&] {
            EXPECT_EQ(edit.field == Field::Loco      ? ListeLocosDCC.front().NomLoco
                      : edit.field == Field::Electro ? turnout.NomElectro
                                                     : std::get<Annotation>(ListeAnnotations.front().Forme).Texte,
                      edit.kept)
                << edit.proposed;
        });
    }
    run();
}

TEST_F(LocoEditor, ALocomotiveIsAddedOnceItsSoundHasBeenHeard) {
    // The blanks around "Crocodile" are dropped.
    in_digital_menu().press(_AltL).sees("Address [1..80] : 1").enter("78").enter("  Crocodile ");
    user.sees("Max. Speed [1..14] : 14").enter("9").sees("Press any key and select SoundFile").press(_Espace);
    user.choose("HORN").until("it sounds", [] { return sbPlaying; });
    user.sees("* DCC-Loco added : Crocodile [78, 9, HORN] *").press(_Espace);
    // The name is cut after 20 characters, to "Twenty letters long,", and the proposed maximum of
    // 14 is accepted.
    user.press(_AltL).enter("5").enter("Twenty letters long, and more").press(_Entree).press(_Espace).choose("STEAM");
    user.until("it sounds", [] { return sbPlaying; }).press(_Espace).then([] { EXPECT_FALSE(sbPlaying); });
    user.sees("[5, 14, STEAM] *").press(_Espace).press(_Espace);
    user.sees("  5   Twenty letters long, STEAM                14").sees(" 78   Crocodile            HORN").then([] {
        // Address 5 stands above 78 in the list although it was added later.
        EXPECT_LT(find_text(Ecran, "Twenty").value().y, find_text(Ecran, "Crocodile").value().y);
    });
    user.press(_Escape).sees_no("ALREADY-DEFINED LOCOS");
    run();
    EXPECT_EQ(ListeLocosDCC.size(), 2U);
}

TEST_F(LocoEditor, ADialogThatFailsAtAnyStepLeavesTheLocomotiveAsItWas) {
    write_file(home.own_program_directory() / "SOUNDS/BROKEN.VOC", "no sound");
    write_file(home.own_program_directory() / "SOUNDS/horn.voc", "no sound"); // beside HORN.VOC, which plays
    start();
    Reglages.NiveauUtilisation = expert;
    ListeLocosDCC.Inserer({3, "Railcar", "BELL", 4, 10});
    // The return type has to be written out: a lambda would otherwise return the User by value,
    // and the steps chained to it would not go to `user`.
    const auto modify = [&]() -> User& { return user.press(_AltL).enter("3").sees("Delete this Address").press('N'); };
    in_digital_menu();
    // Below the range, above it, not a number, and empty.
    for (const char* address : {"0", "81", "x", ""})
        user.press(_AltL).enter(address).sees(failed).press(_Espace);
    modify().sees("Train's Name : Railcar").press(_Escape).sees(failed).press(_Espace);
    // "New" has been accepted by the time the speed of 15 is refused, so the dialog must not write
    // the name to the locomotive before its last step succeeds.
    modify().enter("New").enter("15").sees(failed).press(_Espace);
    modify().enter("New").enter("2").press(_Espace).sees("HORN").press(_Escape).sees(failed).press(_Espace);
    // Choosing "horn" has to open that very file. A search that ignored case could find HORN.VOC,
    // which plays, and the error would not appear.
    for (const char* broken : {"BROKEN", "horn"}) {
        modify().enter("New").enter("2").press(_Espace).choose(broken).sees("opening/reading VOC SoundFile");
        user.press(_Espace).sees(failed).press(_Espace);
    }
    run();
    ASSERT_EQ(ListeLocosDCC.size(), 1U);
    // The last two values were not given at the insertion; 1 and 0 are their defaults.
    EXPECT_THAT(ListeLocosDCC.front(), testing::FieldsAre(3, "Railcar", "BELL", 4, 10, 1, 0));
}

TEST_F(LocoEditor, AChosenSoundComesBackWholeFromTheFileHoweverManyOfItsBytesTheCodePageLacks) {
    // Names as long as a sound's can be beside its extension, with the chooser's spellings: each byte that the code
    // page lacks is three characters, so that the first three names are spelt in far more than 255.
    const std::pair<std::string, std::string> sounds[] = {
        {"A" + repeated(125, "ł"), "A" + repeated(125, "%C5%82")},
        {"B" + repeated(83, "€") + "b", "B" + repeated(83, "%E2%82%AC") + "b"},
        {"C" + repeated(62, "𝄞") + "cc", "C" + repeated(62, "%F0%9D%84%9E") + "cc"},
        {"D" + repeated(125, "é"), "D" + std::string(125, '\x82')},
    };
    const auto directory = home.own_program_directory() / "SOUNDS";
    for (const auto& [name, spelt] : sounds)
        std::filesystem::copy_file(directory / "HORN.VOC", directory / (name + ".voc"));
    start();
    Reglages.NiveauUtilisation = expert;
    in_digital_menu();
    for (int address = 1; const auto& [name, spelt] : sounds) {
        user.press(_AltL).enter(std::to_string(address++)).enter("Mogul").enter("9").press(_Espace);
        // The names differ in their first letter, so four characters of the spelling are enough to
        // pick one, and they do not split a code.
        user.choose(spelt.substr(0, 4)).until("it sounds", [] { return sbPlaying; }).press(_Espace);
        user.sees("* DCC-Loco added : Mogul").press(_Espace);
    }
    user.press(_AltS).enter("depot").sees("* DCC-layout saved as : C:\\DEPOT.DCC *").press(_Espace);
    // The list is emptied once the file is written, so the names checked below have been through a
    // save and a load.
    user.then([] { ListeLocosDCC.Detruire(); }).press(_AltD).choose("DEPOT").sees("<DIGITAL CTRL> Menu");
    run();

    ASSERT_EQ(ListeLocosDCC.size(), std::size(sounds));
    for (int address = 1; const auto& [name, spelt] : sounds) {
        TypeLocoDCC loco = *AdresseLoco_Trouvee(address++);
        EXPECT_EQ(loco.FichierVOC, spelt);
        EXPECT_TRUE(Jouer_SonLoco(loco)) << spelt;
        // Stops the sound before the next name is tried.
        StopVOCSound();
    }
}

TEST_F(LocoEditor, EachColumnOfTheListKeepsItsGapHoweverLongTheSoundsName) {
    // At the column's width of 20, one over it, and as long as a sound's name can be. The longer
    // ones are shown by their first 20 letters, with the gap before 14 intact.
    const std::pair<int, char> sounds[] = {{20, 'a'}, {21, 'b'}, {255, 'c'}};
    for (int address = 1; const auto& [length, letter] : sounds)
        ListeLocosDCC.Inserer({address++, "Twenty letters long,", std::string(length, letter), 0, 14});
    in_digital_menu().press(_Espace).sees("ALREADY-DEFINED LOCOS");
    for (const auto& [length, letter] : sounds) // shown in capitals
        user.sees("Twenty letters long, " + std::string(20, static_cast<char>(letter - 'a' + 'A')) + " 14");
    user.press(_Escape);
    run();
}

TEST_F(LocoEditor, AnAddressInUseIsChangedOrDeleted) {
    Reglages.sbIRQ = 0;
    ListeLocosDCC.Inserer({3, "Railcar", "BELL", 12, 14, -1, 5});
    ListeLocosDCC.Inserer({4, "Shunter"});
    // Escape at the question about deleting counts as no, and " 2" is typed after the proposed
    // name. With no sound card the dialog skips the choice of a sound, so BELL stays.
    in_digital_menu().press(_AltL).enter("3").press(_Escape).type(" 2").press(_Entree).enter("8");
    user.sees("Railcar 2 [3, 8, BELL]").press(_Espace).press(_AltL).enter("4").press('Y').sees_no("LOCO PARAMETERS");
    run();
    ASSERT_EQ(ListeLocosDCC.size(), 1U);
    // The new maximum of 8 also lowers the speed from 12 to 8. The direction returns to 1, and the
    // last value, 5, is kept.
    EXPECT_THAT(ListeLocosDCC.front(), testing::FieldsAre(3, "Railcar 2", "BELL", 8, 8, 1, 5));
}

} // namespace
