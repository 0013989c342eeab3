/*
 * Derives each style of line end from a text written with CR LF. The text has to hold at least one
 * CR LF and a space after its first line, or `replace` throws.
 */
#include "support/line_ends.h"

namespace {

std::string replace_all(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text: CR CR LF itself contains CR LF, which would be
    // found again without end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string last_line_end(std::string text, const std::string& end) {
    return text.replace(text.rfind("\r\n"), 2, end);
}

} // namespace

const std::vector<LineEnds>& every_line_end() {
    static const std::vector<LineEnds> styles{
        {"CR LF", [](std::string text) { return text; }},
        {"LF", [](std::string text) { return replace_all(std::move(text), "\r\n", "\n"); }},
        {"CR CR LF", [](std::string text) { return replace_all(std::move(text), "\r\n", "\r\r\n"); }},
        {"a Ctrl-Z after the last line", [](std::string text) { return last_line_end(std::move(text), "\x1A"); }},
        {"no end to the last line", [](std::string text) { return last_line_end(std::move(text), ""); }},
        {"a lone CR inside the second line",
         [](std::string text) { return text.replace(text.find(' ', text.find('\n')), 1, "\r"); }, false},
    };
    return styles;
}
