/*
 * Sends text to standard output as UTF-8; everything passes through write, which flushes so that
 * text without a line end also shows.
 */
#include "pc/console.h"

#include "graphics/code_page.h"
#include "host/terminal.h"

#include <cstdio>

namespace pc::console {

void write(std::string_view text) {
    std::string utf8 = graphics::to_utf8(text);
    // Lines that end in CR LF come out with a bare newline.
    std::erase(utf8, '\r');
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
}

void write_line(std::string_view text) {
    write(std::string(text) + '\n');
}

void clear() {
    if (host::output_is_terminal())
        write("\x1B[H\x1B[2J"); // cursor home, then erase the whole screen
}

} // namespace pc::console
