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
        form = rest.substr(0, static_cast<unsigned char>(rest.front()) < 0xE0 ? 2 : 3);
        rest.remove_prefix(form.size());
    }
    return forms;
}();

} // namespace

std::string to_utf8(std::string_view text) {
    std::string utf8;
    for (const char c : text) {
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
        if (utf8.starts_with(extended[i])) {
            utf8.remove_prefix(extended[i].size());
            return static_cast<char>(first_extended + i);
        }
    }
    utf8.remove_prefix(1);
    return std::nullopt;
}

std::optional<std::string> from_utf8(std::string_view utf8) {
    std::string text;
    while (!utf8.empty()) {
        const auto c = take_character(utf8);
        if (!c)
            return std::nullopt;
        text += *c;
    }
    return text;
}

} // namespace graphics
