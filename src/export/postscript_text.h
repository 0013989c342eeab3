#pragma once

#include "platform/plane.h"

#include <string_view>

inline namespace PostScript {

/// Where the ink of a text of size 1 may lie, around the point that the page's text procedures centre it on, before
/// it is turned: its letters in the page's italic face and, when it is framed, the frame round them. The letters are
/// counted by their widths and by the furthest that any of the face's letters reaches beyond its own, so the box
/// never falls short of what is printed.
Boite Boite_TextePS(std::string_view texte, bool encadre);

} // namespace PostScript
