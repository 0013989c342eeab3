#pragma once

#include <string>
#include <vector>

/// One way in which a text file written with CR LF comes back from the tools that users pass files through.
struct LineEnds {
    std::string name;
    /// The bytes, from the text as it was written.
    std::string (*rewrite)(std::string text);
    /// Whether a reader that takes the bytes must see the same lines as in the text.
    bool same_lines = true;
};

/// CR LF, LF, CR CR LF, a Ctrl-Z or nothing after the last line, and a CR inside the second line, which is then a
/// character of its line.
const std::vector<LineEnds>& every_line_end();
