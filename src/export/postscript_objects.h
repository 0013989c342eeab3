#pragma once

#include "export/postscript_page.h"

inline namespace PostScript {

/// The layout's objects, kind by kind. Track is in single or double line, as on the screen.
void Ecrire_ObjetsPS(PagePS& page);

} // namespace PostScript
