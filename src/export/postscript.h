#pragma once

#include "export/postscript_page.h"

inline namespace PostScript {

/// The whole layout on one landscape page, in a frame with the title at its foot.
std::string Document_PostScript(const FormatPapier& format, std::string_view titre);

} // namespace PostScript
