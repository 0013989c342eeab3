/*
 * Compiles help sources held in strings, cuts the result into its records and compares these with
 * what is expected. Faulty sources must raise an error that names the file and the line. Limits
 * are tested from both sides, by a topic that just keeps to them and by sources that go one step
 * too far.
 */
#include "tools/compilers.h"

#include <gmock/gmock.h>

#include <sstream>

namespace tools {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

// A record takes 69 bytes: a length byte, then room for 68 characters. The length tells the text
// from the padding, so an empty line comes back as an empty string.
std::vector<std::string> records_of(const std::string& text) {
    std::istringstream source(text);
    const std::string file = compile_help(read_source(source, "help.txt"));
    std::vector<std::string> records;
    for (std::size_t at = 0; at < file.size(); at += 69)
        records.push_back(file.substr(at + 1, static_cast<std::size_t>(file[at])));
    return records;
}

std::string times(int count, const std::string& text) {
    return count == 0 ? "" : text + times(count - 1, text);
}

TEST(HelpCompiler, WritesTheIndexThenThePages) {
    // INDEX=5,2 reads as record 5, counted from zero, and two pages, which a record of ! parts.
    // RUN begins at record 10, after the $FIN of INDEX.
    EXPECT_THAT(records_of("# comment\n\n"
                           "@topic INDEX\n[TAB] turns by 90°: [Check & Run](RUN), [top](INDEX).\n\n"
                           "@page\n\n# comment\n  indented\n\n"
                           "@topic RUN\nGo!\n"),
                ElementsAre("\b[FICHIER HYPERTEXTE POUR VELDORAN v3.0]\r\n\x1A\xA0", "$INDEX LIENS", "INDEX=5,2",
                            "RUN=10,1", "$FIN", "[TAB] turns by 90\xF8: &Check & Run&|RUN|, &top&|INDEX|.", "!", "",
                            "  indented", "$FIN", "Go!", "$FIN", "[FIN DE FICHIER HYPERTEXTE]"));
}

TEST(HelpCompiler, AcceptsATopicAtEveryLimit) {
    const std::string name = times(15, "N");
    // A line comes to exactly 68 characters once compiled: 48 of text, 3 for &x& and 17 for the
    // name between its bars.
    const std::string page = times(17, times(48, "x") + "[x](" + name + ")\n") + "\n";
    EXPECT_NO_THROW(records_of("@topic " + name + "\n" + page + times(4, "@page\n" + times(50, "x") + "\n")));
}

TEST(HelpCompiler, RefusesWhatTheViewerCannotShowAndNamesTheLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"see [this](B)", "2: there is no topic 'B'"},
        {"@topic A", "2: 'A' is already defined"},
        {"@topic " + times(16, "N"), "2: a name has 1 to 15"},
        {"@topic NEXT", "2: the viewer cannot reach"},
        {"@topic A=B", "2: the viewer cannot reach"},
        {times(5, "@page\n"), "6: more than 5 pages"},
        {times(18, "x\n"), "19: more than 17 lines"},
        {times(50, "x") + "[x](A)", "2: more than 50 columns"},
        {times(11, "[x](A)") + "xxx", "2: more than 68 characters"},
        {"this & that", "2: the viewer would take '&'"},
        {"this & [that](A)", "2: the viewer would take '&'"},
        {"[a&|b](A)", "2: the viewer would take '&|'"},
        {"!", "2: the viewer would take '!'"},
        {"$FIN", "2: the viewer would take '$FIN'"},
        {"5 €", "2: a character is not in code page 437"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { records_of("@topic A\n" + fault.first); },
                    ThrowsMessage<SourceError>(StartsWith("help.txt:" + fault.second)));
}

} // namespace
} // namespace tools
