// A text file is shipped line for line, in code page 437 with CR LF.

#include "tools/compilers.h"

namespace tools {

std::string compile_text(const Source& source) {
    std::string file;
    for (const Line& line : source)
        file += line.text + "\r\n";
    return file;
}

} // namespace tools
