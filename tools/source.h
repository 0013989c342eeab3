#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

/// A fault in a source. The message starts with "file:line: ".
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A line of a source, in code page 437, without the blanks at its end.
struct Line {
    std::string file;
    int number = 0;
    std::string text;

    [[noreturn]] void refuse(const std::string& reason) const;
};

using Source = std::vector<Line>;

Source read_source(std::istream& utf8, const std::string& file);

/// Leaves out the lines that start with '#'.
Source without_comments(Source source);

/// A heading "@keyword name" and the lines up to the next one.
struct Section {
    Line heading;
    std::string name;
    Source lines;
};

struct Outline {
    Source preamble; ///< what comes before the first heading
    std::vector<Section> sections;
};

/// Cuts a source at its headings. Blank lines at the end of the preamble or of a section are dropped.
Outline outline(const Source& source, std::string_view keyword);

/// Refuses a section that has no name, too long a name, or the name of an earlier one.
void check_names(const std::vector<Section>& sections, std::size_t longest);

/// Reads the words of a line from left to right, up to a '#', and refuses the line when one is not as expected.
class Words {
public:
    explicit Words(const Line& line);

    bool at_end() const { return rest_.empty(); }
    std::string word();
    /// Takes the next word only if it is this one.
    bool accept(std::string_view expected);
    double number(double least, double most);
    int integer(int least, int most);
    void expect_end() const;
    [[noreturn]] void refuse(const std::string& reason) const { line_.refuse(reason); }

private:
    std::string_view peek() const { return rest_.substr(0, rest_.find(' ')); }

    const Line& line_;
    std::string_view rest_;
};

} // namespace tools
