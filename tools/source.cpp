/*
 * Reads text into numbered lines, cuts them into named sections and takes words and numbers from
 * single lines. Each Line carries its file and number, so a fault found long after reading still
 * reports where it came from. Text is turned into code page 437 on reading and back into UTF-8
 * only for error messages. Every refusal ends in Line::refuse, which throws SourceError.
 */
#include "tools/source.h"

#include "graphics/code_page.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

namespace tools {
namespace {

std::string_view without_leading_blanks(std::string_view text) {
    // For an all-blank text the search gives npos, so min turns it into size() and substr returns
    // an empty view instead of throwing.
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

void drop_blank_tail(Source& lines) {
    while (!lines.empty() && lines.back().text.empty())
        lines.pop_back();
}

template <typename Number>
Number take_number(Words& words, const char* kind, Number least, Number most) {
    const std::string word = words.word();
    const char* const end = word.data() + word.size();
    Number value{};
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // Requiring stop == end refuses "12abc", where parsing halts after 12. A NaN fails both
    // comparisons and is refused too.
    if (error == std::errc{} && stop == end && least <= value && value <= most)
        return value;
    std::ostringstream reason;
    reason << '\'' << word << "' is not " << kind << " from " << least << " to " << most;
    words.refuse(reason.str());
}

} // namespace

void Line::refuse(const std::string& reason) const {
    throw SourceError(file + ':' + std::to_string(number) + ": " + graphics::to_utf8(reason));
}

Source read_source(std::istream& utf8, const std::string& file) {
    Source source;
    Line line{file};
    for (std::string text; std::getline(utf8, text);) {
        ++line.number;
        // Also removes the CR of a CR LF file. On an all-blank line npos + 1 wraps to 0, which
        // leaves the text empty, as drop_blank_tail expects.
        text.erase(text.find_last_not_of(" \r") + 1);
        const auto converted = graphics::from_utf8(text);
        if (!converted)
            line.refuse("a character is not in code page 437");
        line.text = *converted;
        source.push_back(line);
    }
    return source;
}

Source without_comments(Source source) {
    std::erase_if(source, [](const Line& line) { return line.text.starts_with('#'); });
    return source;
}

Outline outline(const Source& source, std::string_view keyword) {
    Outline result;
    Source* current = &result.preamble;
    for (const Line& line : source) {
        if (Words(line).accept(keyword)) {
            // Must come before push_back, which may move the sections and leave current dangling.
            drop_blank_tail(*current);
            // The name is the whole rest of the line, so it may contain blanks.
            const auto name = without_leading_blanks(without_leading_blanks(line.text).substr(keyword.size()));
            result.sections.push_back({line, std::string(name)});
            current = &result.sections.back().lines;
        } else {
            current->push_back(line);
        }
    }
    drop_blank_tail(*current);
    return result;
}

void check_names(const std::vector<Section>& sections, std::size_t longest) {
    std::set<std::string> names;
    for (const Section& section : sections) {
        if (section.name.empty() || section.name.size() > longest)
            section.heading.refuse("a name has 1 to " + std::to_string(longest) + " characters");
        if (!names.insert(section.name).second)
            section.heading.refuse("'" + section.name + "' is already defined");
    }
}

Words::Words(const Line& line) : line_(line), rest_(without_leading_blanks(line.text)) {
    // Cutting at '#' may leave a blank after the last word; word() strips it, so at_end() still
    // holds then.
    rest_ = rest_.substr(0, rest_.find('#'));
}

std::string Words::word() {
    if (at_end())
        refuse("the line ends too soon");
    const std::string_view word = peek();
    rest_ = without_leading_blanks(rest_.substr(word.size()));
    return std::string(word);
}

bool Words::accept(std::string_view expected) {
    if (peek() != expected)
        return false;
    word();
    return true;
}

double Words::number(double least, double most) {
    return take_number(*this, "a number", least, most);
}

int Words::integer(int least, int most) {
    return take_number(*this, "a whole number", least, most);
}

void Words::expect_end() const {
    if (!at_end())
        refuse("'" + std::string(peek()) + "' is not expected here");
}

} // namespace tools
