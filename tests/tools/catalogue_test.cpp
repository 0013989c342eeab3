/*
 * Compiles small track sources held in strings and compares the result byte for byte with the
 * catalogue form, or the raised error with the expected message. The shipped catalogue takes
 * another way: it is parsed and written again, and must come out unchanged.
 */
#include "model/catalogue_text.h"
#include "support/home.h"
#include "tools/compilers.h"

#include <gmock/gmock.h>

#include <sstream>

namespace tools {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string header = "[FICHIER DE DONNEES POUR VELDORAN v3.0]\n";
const std::string end_line = "[FIN DE FICHIER DE DONNEES]\n";

std::string compiled(const std::string& text) {
    std::istringstream source(text);
    return compile_catalogue(read_source(source, "c-track.txt"));
}

TEST(ShippedCatalogue, IsInTheFormThatItsWriterWrites) {
    const std::string shipped = contents_of(PROGRAM_DIR "/C-TRACK.DAT");
    const auto catalogue = Analyser_Catalogue(shipped);
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(shipped, Texte_Catalogue(*catalogue));
}

TEST(CatalogueCompiler, WritesEveryFigureAsItStandsInTheFileForm) {
    // The form keeps eleven significant digits and puts a blank where a plus sign would be:
    // 4.375e1 becomes 4.3750000000E+01 behind a blank. The comment line and the word after the
    // three whole numbers are dropped.
    EXPECT_EQ(compiled("# a comment\n" + header + "Make\ncm\nW1\n2  1 22 remark\n18.83 0\n4.375e1 -24.3\n" + end_line),
              "[FICHIER DE DONNEES POUR VELDORAN v3.0]\r\nMake\r\ncm\r\n\r\nW1\r\n2 1 22\r\n"
              " 1.8830000000E+01  0.0000000000E+00\r\n 4.3750000000E+01 -2.4300000000E+01\r\n\r\n"
              "[FIN DE FICHIER DE DONNEES]\r\n");
}

TEST(CatalogueCompiler, RefusesWhatWouldNotLoadOrNotKeepItsFigures) {
    // 18.123456789012 has fourteen significant digits, and 1e100 needs a third digit in its
    // exponent, so neither survives the form.
    const std::pair<std::string, std::string> cases[] = {
        {"S1\n1 1 99\n5 0\n" + end_line, "the programs would not load"},
        {"S1\n1 1 11\n5 0\n", "the programs would not load"},
        {"S1\n1 1 11\n18.123456789012 0\n" + end_line, "a figure does not fit"},
        {"S1\n1 1 11\n1e100 0\n" + end_line, "a figure does not fit"},
    };
    for (const auto& [records, message] : cases)
        EXPECT_THAT([&] { compiled(header + "Make\ncm\n" + records); },
                    ThrowsMessage<SourceError>(HasSubstr("c-track.txt: " + message)))
            << records;
}

} // namespace
} // namespace tools
