/*
 * Checks the reading of the configuration file by changing one line of the shipped file at a time.
 * with() swaps the line of a setting, Analyser_Configuration() reads the whole text, and either a
 * field of the result or the message of the fatal error is compared. The shipped file thus has to
 * be valid itself, as each case relies on all its other lines being accepted.
 */
#include "platform/config_file.h"

#include "platform/errors.h"
#include "support/home.h"

#include <gmock/gmock.h>

namespace {

// The whole message when the file is refused as such. When one line is to blame, its text is added
// behind this.
const std::string bad_file = "BAD CONFIG.FILE 'VDN-US.CFG'";

std::string shipped() {
    return contents_of(PROGRAM_DIR "/VDN-US.CFG");
}

/// The text with another line in place of a setting's.
std::string with(const std::string& setting, const std::string& line, std::string text = shipped()) {
    // Looks for the name at the start of a line, and the 1 skips the line break before it. The
    // setting must be in the text: a failed search would give 0 here and the first line would be
    // replaced. The replacement stops before the '\r', so the line keeps its ending.
    const std::size_t start = text.find("\n" + setting + " =") + 1;
    return text.replace(start, text.find('\r', start) - start, line);
}

std::string fault_of(const std::string& text) {
    // An empty result means that the text was accepted.
    try {
        Analyser_Configuration(text);
        return "";
    } catch (const ErreurFatale& error) {
        return error.message;
    }
}

TEST(Configuration, EachLineOfTheShippedFileReachesTheSettingOfItsName) {
// Pairs the name of a field with a function that reads it. The lambda captures nothing and so
// converts to a plain function pointer, and double can hold the value of each numeric field
// listed.
#define SETTING(name)                                                                                                  \
    {                                                                                                                  \
#name, [](const TypeReglages& r) -> double { return r.name; }                                                  \
    }
    const std::pair<std::string, double (*)(const TypeReglages&)> settings[] = {SETTING(NiveauUtilisation),
                                                                                SETTING(EchelleDepart),
                                                                                SETTING(EchelleMaximale),
                                                                                SETTING(PasQuadrillage),
                                                                                SETTING(TempsApparition),
                                                                                SETTING(TempsClignotant),
                                                                                SETTING(NbreClignotantsMenu),
                                                                                SETTING(TempsClignotantMenu),
                                                                                SETTING(TempsDoubleClick),
                                                                                SETTING(DistMinRecherche),
                                                                                SETTING(CouleurRail),
                                                                                SETTING(CouleurAiguillage),
                                                                                SETTING(CouleurLargeur),
                                                                                SETTING(CouleurDirSelect),
                                                                                SETTING(CouleurSelection),
                                                                                SETTING(CouleurFlexRails),
                                                                                SETTING(CouleurAccessoires),
                                                                                SETTING(CouleurAnnotations),
                                                                                SETTING(CouleurCadre),
                                                                                SETTING(CouleurQuadrillage),
                                                                                SETTING(CouleurFond),
                                                                                SETTING(CouleurSouris),
                                                                                SETTING(CouleurFondImpression),
                                                                                SETTING(CouleurFenetre),
                                                                                SETTING(CouleurTexte),
                                                                                SETTING(CouleurTexteLien),
                                                                                SETTING(TempsClignotantDCC),
                                                                                SETTING(CouleurDCC),
                                                                                SETTING(CouleurAiguillageDCC),
                                                                                SETTING(CouleurFeedbackOFF),
                                                                                SETTING(CouleurFeedbackON),
                                                                                SETTING(TempsShutDownDCC),
                                                                                SETTING(TempsMAJFeedback),
                                                                                SETTING(TempsRelaxation),
                                                                                SETTING(TempsSecuriteShutDownDCC),
                                                                                SETTING(sbIRQ),
                                                                                SETTING(sbDMA),
                                                                                SETTING(sbPort)};
#undef SETTING
    // The new line calls its setting "x", and the value still arrives. The position of a line
    // decides which setting it is, while the name before the equals sign is free.
    for (const auto& [name, value] : settings)
        EXPECT_EQ(value(Analyser_Configuration(with(name, "x=7"))), 7) << name;
}

TEST(Configuration, ValuesAreConverted) {
    const auto read = [](const std::string& setting, const std::string& value) {
        // Puts a blank line and a remark before the value. Both must be skipped without counting
        // as a setting, or all later lines would shift by one.
        return Analyser_Configuration(with(setting, "  \r\n # remark\n anything=" + value));
    };
    // Only the first equals sign separates the name from the value, and the blanks around the
    // value go.
    EXPECT_EQ(read("Designer", " A = b ").Designer, "A = b");
    // A longer text is cut to 40 characters, not refused.
    EXPECT_EQ(read("Designer", std::string(50, 'x')).Designer.size(), 40);
    // The letter arrives as its code page byte, whether the file is in UTF-8 or, as in the next
    // line, already in the code page.
    EXPECT_EQ(read("Designer", "Zoé").Designer, "Zo\x82");
    EXPECT_EQ(read("Designer", "Zo\x82").Designer, "Zo\x82");
    EXPECT_EQ(read("PiloteGraphique", "vesa800").PiloteGraphique, "VESA800");
    EXPECT_EQ(read("ListeDrives", "auto").ListeDrives, "");
    EXPECT_EQ(read("DemiLargeurRail", "$96").DemiLargeurRail, 1.5);
    // A plus sign is accepted, and the scale is kept as a fraction: 1 / 20 is 0.05.
    EXPECT_EQ(read("EchelleMinimale", "+20").EchelleMinimale, 0.05);
    // A colour wraps at 65536, so 65537 gives 1, where a time such as TempsClignotant is refused
    // beyond its range.
    EXPECT_EQ(read("CouleurRail", "65537").CouleurRail, 1);
    // The digits are read as hexadecimal without a prefix. With one the value does not parse and
    // becomes 0, and the file is still accepted.
    EXPECT_EQ(read("sbPort", "330").sbPort, 0x330);
    EXPECT_EQ(read("sbPort", "0x220").sbPort, 0);
}

TEST(Configuration, AFileInUtf8LeavesOutOfATextWhatTheCodePageLacksAndSpellsItInAName) {
    const auto read = [](const std::string& setting, const std::string& value) {
        return Analyser_Configuration(with(setting, "x = " + value));
    };
    EXPECT_EQ(read("Designer", "Łukasz Müller").Designer, "ukasz M\x81ller");
    // The characters without a code page form are dropped before the cut to 40, so they take no
    // room from the rest.
    EXPECT_EQ(read("Designer", "ŁŁŁ€" + std::string(50, 'x')).Designer, std::string(40, 'x'));
    // A file name must still lead to its file, so what the code page lacks is spelt in % escapes
    // here instead of being dropped.
    const std::pair<const char*, const char*> names[] = {
        {"/home/łukasz/tracks/MY.DAT", "/home/%C5%82ukasz/tracks/MY.DAT"},
        {"C:\\üORE\\MY.DAT", "C:\\\x81ORE\\MY.DAT"},
        {"C:\\%E9\\Ł.DAT", "C:\\%E9\\%C5%81.DAT"}, // what the name spells is as written
    };
    for (const auto& [written, spelt] : names)
        EXPECT_EQ(read("FichierDAT", written).FichierDAT, spelt) << written;
    // A file that is not UTF-8 throughout is in the code page, and read byte for byte, whatever a line of it reads as.
    const TypeReglages cp437 =
        Analyser_Configuration(with("FichierDAT", "x = C:\\\xC5\x81", with("Designer", "x = M\x81ller")));
    EXPECT_EQ(cp437.Designer, "M\x81ller");
    EXPECT_EQ(cp437.FichierDAT, "C:\\\xC5\x81");
    EXPECT_EQ(fault_of(with("TempsClignotant", "x = 15€")), bad_file + ".\r\nLine with error(s) : x = 15%E2%82%AC");
}

TEST(Configuration, AFileInUtf8IsExactWhereTheTextMustBe) {
    const std::string whole = shipped();
    const std::string header = whole.substr(0, whole.find('\r'));
    const std::string end_line = "[FIN DE FICHIER DE CONFIGURATION]";
    // The mark of the byte order comes before any line, even one that is skipped.
    for (const char* start : {"", "# remark\r\n", "\r\n", "   \r\n"})
        EXPECT_EQ(fault_of("\xEF\xBB\xBF" + std::string(start) + whole), "") << start;
    // A character that the code page lacks makes a line wrong that must be exactly so, as any other character would.
    for (const std::string& text : {header + "€" + whole.substr(header.size()),
                                    "[FICHIER DE\u200B" + whole.substr(std::string_view("[FICHIER DE").size()),
                                    whole.substr(0, whole.rfind(end_line)) + end_line + "\u200B\r\n"})
        EXPECT_EQ(fault_of(text), bad_file) << text;
    // Letters become capitals and foreign characters are spelt out. The second result stops at 16
    // characters: "VESA800" takes 7, which leaves 9 for three of the four escapes.
    const std::pair<const char*, const char*> modes[] = {
        {"VGA€", "VGA%E2%82%AC"}, {"vesa800😀", "VESA800%F0%9F%98"}, {"中", "%E4%B8%AD"}};
    for (const auto& [written, read] : modes)
        EXPECT_EQ(Analyser_Configuration(with("PiloteGraphique", std::string("x = ") + written)).PiloteGraphique, read);
    // A refused line is quoted as written.
    EXPECT_EQ(fault_of(with("Designer", "😀")), bad_file + ".\r\nLine with error(s) : %F0%9F%98%80");
}

TEST(Configuration, ABadLineIsQuoted) {
    // The value has to be a whole number from 1 to 65535. 4294967297 is 2 to the power of 32 plus
    // 1, and would pass as 1 if it were cut to 32 bits before the check.
    for (const char* line : {"15", "\t", "x =", "x = 0", "x = 65536", "x = 1 5", "x = 1.5", "x = 4294967297"})
        EXPECT_EQ(fault_of(with("TempsClignotant", line)), bad_file + ".\r\nLine with error(s) : " + line);
}

TEST(Configuration, OtherFaultsRefuseTheFile) {
    const std::string whole = shipped();
    // Smallest and starting scale are both 1. The last case below adds a largest scale of 1, so
    // that the three are equal and leave no range.
    const std::string unit_scales = with("EchelleMinimale", "x=1", with("EchelleDepart", "x=1"));
    // Covers an empty text, a first line in small letters, a file that stops before a setting and
    // an end line without its bracket, then values out of range. A value here can be a proper
    // number and still be refused, so the message quotes no line.
    for (const std::string& text :
         {std::string(), "[fichier de configuration pour veldoran v3.0]" + whole.substr(whole.find('\r')),
          whole.substr(0, whole.find("\nCouleurFenetre")), whole.substr(0, whole.rfind(']')),
          with("TempsShutDownDCC", "x=501"), with("TempsMAJFeedback", "x=-1"), with("TempsRelaxation", "x=101"),
          with("EchelleDepart", "x=1000"), with("EchelleMaximale", "x=1", unit_scales)})
        EXPECT_EQ(fault_of(text), bad_file) << text;
}

TEST(Configuration, TheFileMayEndWithItsEndLine) {
    std::string text = shipped();
    // Cuts the text right behind the closing bracket, so the end line has no line break.
    text.resize(text.rfind(']') + 1);
    // The byte 1A is the old DOS mark for the end of a text file, and may follow the end line
    // directly.
    EXPECT_EQ(fault_of(text + "\x1A"), "");
    // Without any '\r' the lines end in '\n' alone, which must be read just as well.
    std::erase(text, '\r');
    EXPECT_EQ(fault_of(text), "");
}

} // namespace
