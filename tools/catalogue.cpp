// A catalogue file, from a catalogue in any notation that the programs read (18.83 as well as 1.8830000000E+01) and
// '#' comment lines. It is written in the one form that SETUPVDN writes, with every figure kept as it stands.

#include "model/catalogue_text.h"
#include "tools/compilers.h"

#include <algorithm>

namespace tools {
namespace {

std::vector<double> figures(const TypeCatalogue& catalogue) {
    std::vector<double> all;
    for (const TypeDonnee& donnee : catalogue.ListeMemRails)
        for (const auto& [longueurRayon, angle] : donnee.Element)
            all.insert(all.end(), {longueurRayon, angle});
    return all;
}

} // namespace

std::string compile_catalogue(const Source& source) {
    const std::string name = source.empty() ? "catalogue" : source.front().file;
    std::string text;
    for (const Line& line : without_comments(source))
        text += line.text + '\n';
    const auto catalogue = Analyser_Catalogue(text);
    if (!catalogue)
        throw SourceError(name + ": the programs would not load this catalogue");

    const std::string file = Texte_Catalogue(*catalogue);
    const std::vector<double> read = figures(*catalogue);
    if (!std::ranges::all_of(read, Valeur_Inscriptible) || figures(*Analyser_Catalogue(file)) != read)
        throw SourceError(name + ": a figure does not fit the file's number form");
    return file;
}

} // namespace tools
