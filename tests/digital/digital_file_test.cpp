/*
 * Saves the digital layout to a .DCC file and loads it back, with a scripted user answering the
 * dialogs. The fixture builds a small layout with electros, two locomotives and one contact.
 * saved_text() runs the save and unpacks the file into plain text; load() packs a text, often an
 * edited one, into another file and opens it. Tests then compare the saved text or the lists
 * before and after. The user's steps are given before run(), which carries them out while the
 * dialog is open.
 */
#include "digital/digital_file.h"

#include "digital/editors.h"
#include "model/catalogue.h"
#include "model/layout.h"

namespace {

using testing::HasSubstr;

// Replaces the first occurrence alone. If `old` does not occur, find() gives npos and replace()
// throws std::out_of_range, so an edit that no longer matches the saved text fails the test
// instead of leaving the text unedited.
std::string replaced(std::string text, const std::string& old, const std::string& by) {
    return text.replace(text.find(old), old.size(), by);
}

class DigitalFile : public DigitalEditors {
protected:
    DigitalFile() {
        lay("S24188", {{0, -40}});
        TypeElectroDCC& turnout = lay_electro("W24611", {});
        // The whole record is assigned at once, so the last two members are handed back from the
        // turnout itself; otherwise it would lose its link to the rail. The file shows the numbers
        // as "2 2" and then "1 2 1 0".
        turnout = {{12, -1}, "Yard", {1, 2}, {1, 0}, 2, 2, turnout.ElectroDCC, turnout.ElectroDCCPtr};
        lay_electro("W24630", {40, 0}).Adresse = {7, 8};
        lay_electro("S24997", {80, 0});
        put_signal({0, 40}).Adresse[0] = 30;
        ListeLocosDCC.Inserer({80, "", "", 0, 1});
        // The -1 does not reach the file: the record goes from "4 10" straight to 31, and a loaded
        // locomotive has 1 in that place. This one is inserted after number 80 but is written
        // before it.
        ListeLocosDCC.Inserer({3, "Red Arrow", "HORN", 4, 10, -1, 31});
        // Actif is set although it is not kept: the saved record ends in 1, 0, 0, the same as for
        // an inactive contact that is connected.
        Contact(2) = {.Position = {1, -0.25}, .Branche = true, .Actif = true};
    }

    /// The text of the layout as it is now.
    std::string saved_text() {
        // With the old file gone, a save that fails cannot pass off the earlier contents as its
        // result.
        std::filesystem::remove(home.path() / "DEPOT.DCC");
        // The typed extension is replaced and the name put in capitals: "depot.xyz" becomes
        // DEPOT.DCC.
        user.enter("depot.xyz").sees("* DCC-layout saved as : C:\\DEPOT.DCC *").press(_Espace);
        run(Sauvegarder_DCCReseau);
        const auto file = contents_of(home.path() / "DEPOT.DCC");
        return Decompresser(file, "[FICHIER DE SAUVEGARDE POUR VELDORAN DIGITAL v3.0]").value().texte;
    }

    // Leaves `error` empty when the load should succeed. Otherwise the message has to appear and
    // is acknowledged with a space. OTHER.DCC is written anew on each call.
    void load(const std::string& text, const std::string& error = "") {
        write_file(home.path() / "OTHER.DCC", Compresser(FichierDCC.entete, "Make", text));
        user.choose("OTHER");
        if (!error.empty())
            user.sees(error).press(_Espace);
        run(Charger_DCCReseau);
    }
};

TEST_F(DigitalFile, IsSavedOnADriveTypedInEitherCase) {
    for (const auto& [name, file] : {std::pair{"c:\\small", "SMALL"}, {"C:\\capital", "CAPITAL"}}) {
        user.enter(name).sees("saved as : C:\\" + std::string(file) + ".DCC *").press(_Espace);
        run(Sauvegarder_DCCReseau);
    }
    for (const char* name : {"SMALL.DCC", "CAPITAL.DCC"})
        EXPECT_TRUE(contents_of(home.path() / name).starts_with(FichierDCC.entete)) << name;
}

TEST_F(DigitalFile, TheRecordsAreWrittenToTheByte) {
    const std::string text = saved_text();
    // Two reals and three whole numbers for a slot without a contact. The blank before a real
    // holds the place of the sign, as "-2.5" in slot 2 shows.
    const std::string empty_slot = " 0.00000000000000E+0000  0.00000000000000E+0000\r\n0\r\n0\r\n0\r\n";
    // The tail of the file in order: the signal with address 30, locomotives 3 and 80, the number
    // of contact slots, then the slots. Slot 1 is empty and slot 2 holds the fixture's contact.
    std::string end = "E1\r\n30 -1 \r\n\r\n2 1\r\n0 0 0 0 "
                      "L\r\n3 Red Arrow\r\nHORN\r\n4 10\r\n31\r\nL\r\n80 \r\n\r\n0 1\r\n0\r\nS496\r\n" +
                      empty_slot + " 1.00000000000000E+0000 -2.50000000000000E-0001\r\n1\r\n0\r\n0\r\n";
    for (int slot = 3; slot <= 496; ++slot)
        end += empty_slot;
    EXPECT_TRUE(text.ends_with(end));
    // An electro's record follows its own rail, and the rail laid last is written first. So the
    // turnout's record is followed by the R line of S24188, which was laid before it.
    EXPECT_THAT(text, HasSubstr("\r\nE0\r\n12 -1 \r\nYard\r\n2 2\r\n1 2 1 0 RS24188\r\n"));
    EXPECT_THAT(text, HasSubstr("\r\nE0\r\n7 8 \r\n\r\n3 1\r\n1 1 1 0 0 RW24611\r\n"));
    EXPECT_THAT(text, HasSubstr("\r\nE2\r\n-1 -1 \r\n\r\n1 1\r\n1 0 0 RW24630\r\n"));
}

TEST_F(DigitalFile, WhateverTheEditorsLeaveComesBack) {
    TypeElectroDCC& curved = lay_electro("W24671", {-60, 0});
    curved.Adresse[0] = 40;
    curved.PosReelle = {32, 12};
    Retourner_Rail(rail_of(curved));
    Inserer_Objet(rail_of(curved));
    Route_Suivante(rail_of(curved));
    lay("W24624", {{-60, 40}});
    const std::string text = saved_text();

    // The layout is taken down first, so that the rails and electros found afterwards come from
    // the file.
    Detruire_Reseau();
    load(text);
    EXPECT_EQ(FichierDCCCourant, "C:\\OTHER.DCC");
    // Contact 2 was active when saved, yet it is drawn in the OFF colour after the load.
    EXPECT_GT(count_pixels(Reglages.CouleurFeedbackOFF, work_area()), 0);
    EXPECT_EQ(ListeElectrosDCC.size(), 7U);
    load(saved_text()); // each load reverses the lists
    // EXPECT_EQ would print both long texts on a failure; this form prints none of them.
    EXPECT_TRUE(saved_text() == text);
}

TEST_F(DigitalFile, WhatALayoutFileKeepsTheDigitalDataKeepsToo) {
    // Kinds without a shape here, a text turned by 90 and framed by 9, and the largest real that reads back.
    const std::string text =
        replaced(replaced(saved_text(), "L\r\n3 Red",
                          "M9\r\nA2\r\nA0\r\nup\r\n 1.00000000000000E+0000  2.00000000000000E+0000 90 9  "
                          "3.00000000000000E+0000\r\nL\r\n3 Red"),
                 " 1.00000000000000E+0000 -2.5", " 1.79769313486231E+0308 -2.5");
    load(text);
    // The second load is needed because one load alone leaves the lists in reverse order, and the
    // text would differ for that reason.
    load(saved_text());
    EXPECT_TRUE(saved_text() == text);
}

TEST_F(DigitalFile, AMakeWithACarriageReturnIsKeptAsFarAsTheFileHoldsItAndTheDataOpensAgain) {
    std::string catalogue = contents_of(PROGRAM_DIR "/C-TRACK.DAT");
    // The blank before "C track" becomes a carriage return, so the make's line in the file stops
    // at "Maerklin H0".
    Catalogue = Analyser_Catalogue(catalogue.replace(catalogue.find(" C track"), 1, "\r")).value();
    saved_text();
    EXPECT_THAT(contents_of(home.path() / "DEPOT.DCC"),
                testing::StartsWith(std::string(FichierDCC.entete) + "\r\nMaerklin H0\r\n\x1A\xA0"));
    Detruire_Reseau();
    // DEPOT is opened directly, since load() would write "Make" as the make.
    user.choose("DEPOT");
    run(Charger_DCCReseau);
    EXPECT_EQ(FichierDCCCourant, "C:\\DEPOT.DCC");
    EXPECT_EQ(ListeRails.size(), 4U);
    EXPECT_EQ(ListeLocosDCC.size(), 2U);
}

TEST_F(DigitalFile, AFieldCutJustAfterACarriageReturnLoadsSavesAndLoadsAgainAsItWasRead) {
    // Each field one character short of its length, so that a CR after it falls at the cut. The reference is cut so in
    // the catalogue too.
    const std::string catalogue = contents_of(PROGRAM_DIR "/C-TRACK.DAT");
    Catalogue = Analyser_Catalogue(replaced(catalogue, "\r\nS24172\r\n", "\r\nS2417200000\rX\r\n")).value();
    lay("S2417200000", {{0, 80}});
    // A name holds 20 characters: 19 letters, a CR and an X are cut to the letters and the CR, and
    // the CR must then go too.
    const std::string reference = "S2417200000", electro(19, 'e'), loco(19, 'l'), sound(254, 'H'), text(49, 'a');
    const std::string saved = replaced(
        replaced(replaced(saved_text(), "Yard\r\n", electro + "\r\n"), "Red Arrow\r\nHORN", loco + "\r\n" + sound),
        "L\r\n3 ",
        "A0\r\n" + text + "\r\n 1.00000000000000E+0000  2.00000000000000E+0000 0 0  1.00000000000000E+0000\r\nL\r\n3 ");
    load(saved);
    // Taken after one load, so its lists stand in the same reversed order as after each single
    // load below. `saved` itself could not serve for the comparison.
    const std::string again = saved_text();
    for (const std::string& field : {reference, electro, loco, sound, text})
        // A line that holds more than its field, and the field as an earlier version saved it, CR and all.
        for (const char* rest : {"X", ""}) {
            SCOPED_TRACE(field + rest);
            load(replaced(saved, field + "\r\n", field + '\r' + rest + "\r\n"));
            EXPECT_TRUE(saved_text() == again);
        }
}

TEST_F(DigitalFile, ADamagedFileIsRefusedAndChangesNothing) {
    const std::string text = saved_text();
    // Each pair spoils one thing in an otherwise good text. The large real shows why rounding
    // counts: saved with 15 digits, 1.7976931348623156E+308 becomes 1.79769313486232E+308, above
    // the largest double. In the last pair both x values are written as 1.00000000000000E-0001.
    const std::pair<const char*, const char*> damages[] = {
        {"RW24611", "RW99999"},
        {"E0\r\n12", "E1\r\n12"},
        {"E0\r\n12", "E256\r\n12"},
        {"12 -1 ", "0 -1 "},
        {"12 -1 ", "257 -1 "},
        {"7 8 ", "7 -1 "},
        {"2 2\r\n1 2 1 0 ", "3 2\r\n1 2 1 1 0 "},
        {"2 2\r\n1 2 1 0 ", "4 2\r\n1 2 1 2 1 0 "},
        {"2 2\r\n1 2 1 0 ", "2 3\r\n1 2 1 0 "},
        {"1 2 1 0 ", "1 3 1 0 "},
        {"1 2 1 0 ", "1 2 2 0 "},
        {"M4", "E0\r\n1 -1 \r\n\r\n2 1\r\n1 1 0 0 M4"}, // on the plain straight
        {"3 Red", "81 Red"},
        {"4 10\r\n", "33 10\r\n"},
        {"4 10\r\n", "0 0\r\n"},
        {"10\r\n31", "10\r\n32"},
        {"S496", "S495"},
        {"S496", "X496"},
        {"0001\r\n1\r\n0\r\n0", "0001\r\n1\r\n1\r\n0"},
        {" 1.00000000000000E+0000 -2.5", "1.7976931348623156E+308 -2.5"},    // saved again, it would be too large
        {"L\r\n3 Red", "F1 0\r\n0.1 0 0.10000000000000002 0\r\nL\r\n3 Red"}, // and these ends would be one
    };
    const std::string refusal = "* 'Make' (DAT file) is expected to be loaded *";
    for (const auto& [sound, damaged] : damages) {
        SCOPED_TRACE(damaged);
        load(replaced(text, sound, damaged), refusal);
    }
    load(text.substr(0, text.find("S496")), refusal);
    // Drops the last "0" and its line end, so the final contact slot is one number short.
    load(text.substr(0, text.size() - 3), refusal);
    // S24997 was laid last and is the first rail written, so this electro record comes before
    // there is a rail it could belong to.
    load(replaced(text, "RS24997", "E2\r\n1 -1 \r\n\r\n1 1\r\n1 0 0 RS24997"), "* Error(s) while reading ");
    // The contents are good; the size, one byte over the limit, is what has to be refused.
    write_sparse_file("BIG.DCC", Compresser(FichierDCC.entete, "Make", text), FichierDCC.tailleMax + 1);
    user.choose("BIG").sees("* Error(s) while reading BIG.DCC *").press(_Espace);
    run(Charger_DCCReseau);
    EXPECT_EQ(FichierDCCCourant, "C:\\DEPOT.DCC");
    EXPECT_TRUE(saved_text() == text);
}

TEST_F(DigitalFile, ALoadedLocomotiveKeepsWithinItsMaximumAndItsSoundWithinTheSounds) {
    const std::string text = saved_text();
    // Folders and drive are dropped whichever separator is used, and SECRET remains. The speed of
    // 14 is lowered to the maximum of 10, whereas "33 10" is refused in the test above.
    for (const char* sound : {"..\\..\\SECRET", "/etc/SECRET", "Z:SECRET"}) {
        load(replaced(text, "HORN\r\n4 10", sound + std::string("\r\n14 10")));
        EXPECT_THAT(AdresseLoco_Trouvee(3),
                    testing::Pointee(testing::FieldsAre(3, "Red Arrow", "SECRET", 10, 10, 1, 31)));
    }
}

TEST_F(DigitalFile, ALongerSoundNameIsCutToThe255BytesOfTheNameItSpellsAndNeverInsideACode) {
    const std::string l = "%C5%82", e = "\x82"; // two bytes each on the disk
    // Lengths count bytes on the disk, not characters. 128 times "%C5%82" is 256 bytes, so the cut
    // at 255 keeps 127 pairs and "%C5". The single character \x82 also takes two bytes but cannot
    // be split, so 128 of them shrink to 127, or 254 bytes. "%25" is one byte, and with 127 pairs
    // it makes exactly 255.
    const std::pair<std::string, std::string> cuts[] = {
        {std::string(300, 'H'), std::string(255, 'H')},
        {repeated(128, l), repeated(127, l) + "%C5"},
        {"H" + repeated(127, l) + "H", "H" + repeated(127, l)},
        {std::string(254, 'H') + l, std::string(254, 'H') + "%C5"},
        {repeated(128, e), repeated(127, e)},
        {"HH" + repeated(127, e), "HH" + repeated(126, e)},
        {"%25" + repeated(127, l), "%25" + repeated(127, l)},
    };
    const std::string text = saved_text();
    for (const auto& [line, sound] : cuts) {
        load(replaced(text, "HORN\r\n", line + "\r\n"));
        EXPECT_EQ(AdresseLoco_Trouvee(3)->FichierVOC, sound) << line;
    }
}

TEST_F(DigitalFile, TheMenuAsksBeforeALoadErasesTheLayout) {
    saved_text();
    // With the list emptied after the save, "Red Arrow" can appear again only through the load.
    ListeLocosDCC.Detruire();
    in_digital_menu().press(_AltD).sees("layout will be erased... Continue anyway ?").press('N').sees_no("DEPOT");
    user.click(Target::picture("ChargementDCC")).press('Y').choose("DEPOT").press(_Espace).sees("Red Arrow");
    user.press(_Escape).press(_AltS).sees("C:\\DEPOT.DCC").press(_Entree).sees("saved as").press(_Espace);
    run();
}

} // namespace
