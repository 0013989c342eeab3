/*
 * Converts texts between code page 437 and UTF-8, and answers two questions about characters: what
 * the capital of a letter is, and whether a text is valid UTF-8. Both directions share one table,
 * indexed by code when encoding and searched when decoding. `take_character` decodes one character
 * at a time; `in_code_page` repeats it and drops what has no match, and `from_utf8` encodes that
 * result again to find out whether anything was lost.
 */
#include "graphics/code_page.h"

#include <array>

namespace graphics {
namespace {

constexpr int first_extended = 128;

/// The UTF-8 form of each of the characters 128 to 255.
constexpr auto extended = [] {
    std::string_view rest = "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                            "áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                            "└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                            "αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
    std::array<std::string_view, 128> forms;
    for (auto& form : forms) {
        // A lead byte below E0h starts a sequence of two bytes. The rest here take three, as none
        // of these characters lies beyond U+FFFF. The views point into the literal, which lasts as
        // long as the program.
        form = rest.substr(0, static_cast<unsigned char>(rest.front()) < 0xE0 ? 2 : 3);
        rest.remove_prefix(form.size());
    }
    return forms;
}();

} // namespace

std::string to_utf8(std::string_view text) {
    std::string utf8;
    for (const char c : text) {
        // A plain `char` may be signed; without the cast, codes from 128 on could turn negative
        // and pass for ASCII.
        const int code = static_cast<unsigned char>(c);
        if (code < first_extended)
            utf8 += c;
        else
            utf8 += extended[code - first_extended];
    }
    return utf8;
}

std::optional<char> take_character(std::string_view& utf8) {
    const char first = utf8.front();
    if (static_cast<unsigned char>(first) < first_extended) {
        utf8.remove_prefix(1);
        return first;
    }
    for (std::size_t i = 0; i < extended.size(); ++i) {
        // No UTF-8 sequence is the beginning of another, so at most one form can match and the
        // order of the search doesn't matter.
        if (utf8.starts_with(extended[i])) {
            utf8.remove_prefix(extended[i].size());
            return static_cast<char>(first_extended + i);
        }
    }
    // A character of three bytes that isn't in the table takes three calls to pass: its later
    // bytes are continuation bytes, with which no form begins.
    utf8.remove_prefix(1);
    return std::nullopt;
}

std::optional<std::string> from_utf8(std::string_view utf8) {
    std::string text = in_code_page(utf8);
    // Anything dropped makes the texts differ: "a€" becomes "a", which isn't what came in.
    return to_utf8(text) == utf8 ? std::optional(std::move(text)) : std::nullopt;
}

std::string in_code_page(std::string_view utf8) {
    std::string text;
    while (!utf8.empty())
        if (const auto c = take_character(utf8))
            text += *c;
    return text;
}

char capital(char c) {
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    // ç ü é ä å æ ö ñ, and under each its capital
    constexpr std::string_view small = "\x87\x81\x82\x84\x86\x91\x94\xA4";
    constexpr std::string_view capitals = "\x80\x9A\x90\x8E\x8F\x92\x99\xA5";
    // The two strings pair up by position, so a letter added to one needs its capital at the same
    // place in the other.
    const std::size_t letter = small.find(c);
    return letter == std::string_view::npos ? c : capitals[letter];
}

bool is_utf8(std::string_view text) {
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // The length of a sequence from its lead byte, and the range of its second byte, which rules out overlong
        // forms, the surrogates and what lies beyond U+10FFFF.
        struct Form {
            std::size_t length;
            unsigned char low, high;
        };
        // The order of the tests matters: E0h and EDh must be caught before the wider range up to
        // F0h. Bytes 80h to C1h can't begin a sequence, so a code page text that starts with é,
        // 82h, fails at once.
        const Form form = lead < 0x80    ? Form{1, 0, 0}
                          : lead < 0xC2  ? Form{0, 0, 0}
                          : lead < 0xE0  ? Form{2, 0x80, 0xBF}
                          : lead == 0xE0 ? Form{3, 0xA0, 0xBF}
                          : lead == 0xED ? Form{3, 0x80, 0x9F}
                          : lead < 0xF0  ? Form{3, 0x80, 0xBF}
                          : lead == 0xF0 ? Form{4, 0x90, 0xBF}
                          : lead < 0xF4  ? Form{4, 0x80, 0xBF}
                          : lead == 0xF4 ? Form{4, 0x80, 0x8F}
                                         : Form{0, 0, 0};
        // The size test also rejects a sequence cut off by the end of the text, and keeps the loop
        // below within it.
        if (form.length == 0 || text.size() < form.length)
            return false;
        for (std::size_t i = 1; i < form.length; ++i) {
            const auto next = static_cast<unsigned char>(text[i]);
            if (next < (i == 1 ? form.low : 0x80) || next > (i == 1 ? form.high : 0xBF))
                return false;
        }
        text.remove_prefix(form.length);
    }
    return true;
}

} // namespace graphics
