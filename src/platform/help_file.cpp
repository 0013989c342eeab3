/*
 * Reads a hypertext help file held in memory as fixed 69-byte records, each a length byte followed
 * by its text. Record 0 is the header and record 1 opens an index, whose entries give a subject's
 * first record and page count. A lookup goes through the index, then turns the records from that
 * position on into pages of lines, split into plain text and links. It does not test the header,
 * which has its own check.
 */
#include "platform/help_file.h"

#include "platform/text.h"

#include <algorithm>

inline namespace HyperTxt {
namespace {

constexpr std::size_t MaxHyperTexte = 68;
constexpr std::size_t TailleEnregistrement = MaxHyperTexte + 1;
constexpr std::size_t MaxLienStr = 15;
constexpr std::size_t MaxPage = 5;
constexpr std::size_t PositionIndexLiens = 1;
constexpr std::string_view EnteteFichier = "\x08[FICHIER HYPERTEXTE POUR VELDORAN v3.0]\r\n\x1A\xA0";
constexpr std::string_view IndexLiens = "$INDEX LIENS";
constexpr std::string_view FinLien = "$FIN";
constexpr std::string_view FinPage = "!";

struct EntreeIndex {
    std::size_t position;
    std::size_t nbrePages;
};

/// Nothing beyond the end of the file.
std::optional<std::string_view> Enregistrement(std::string_view fichier, std::size_t numero) {
    // Only whole records count: 150 bytes hold records 0 and 1, and the last 12 bytes are ignored.
    if (numero >= fichier.size() / TailleEnregistrement)
        return std::nullopt;
    const std::string_view octets = fichier.substr(numero * TailleEnregistrement, TailleEnregistrement);
    // The cast keeps a length above 127 from turning negative where char is signed; substr stops
    // at the record's end, so a length of 200 yields 68 characters.
    return octets.substr(1, static_cast<std::uint8_t>(octets.front()));
}

/// Takes the text up to a mark off the front, with the mark. Nothing when there is no such mark.
std::optional<std::string_view> Couper(std::string_view& texte, std::string_view marque) {
    const std::size_t position = texte.find(marque);
    if (position == std::string_view::npos)
        return std::nullopt;
    const std::string_view debut = texte.substr(0, position);
    texte.remove_prefix(position + marque.size());
    return debut;
}

std::optional<EntreeIndex> Chercher_Index(std::string_view fichier, std::string_view sujet) {
    if (Enregistrement(fichier, PositionIndexLiens) != IndexLiens)
        return std::nullopt;
    std::optional<EntreeIndex> entree;
    for (std::size_t numero = PositionIndexLiens + 1; auto ligne = Enregistrement(fichier, numero); ++numero) {
        // Each cut shortens the line: "TRACK=12,3" yields the name, then 12, and leaves 3. A
        // record of another form met before the match fails the whole lookup.
        const auto nom = Couper(*ligne, "=");
        const auto position = Lire_Entier(Couper(*ligne, ",").value_or(""));
        const auto nbrePages = Lire_Entier(*ligne);
        if (!nom || !position || *position < 0 || !nbrePages)
            return std::nullopt;
        entree = {static_cast<std::size_t>(*position), static_cast<std::uint8_t>(*nbrePages)};
        if (nom == sujet)
            break;
    }
    return entree;
}

// "See &TRACK&|T1| now" becomes "See ", the link "TRACK" to "T1", and " now". Text pieces may be
// empty; an "&" that opens no complete link rejects the line, and with it the subject.
std::optional<LigneHyperTexte> Traiter_Ligne(std::string_view texte) {
    LigneHyperTexte ligne;
    while (const auto avant = Couper(texte, "&")) {
        const auto lien = Couper(texte, "&|");
        const auto sujet = Couper(texte, "|");
        if (!lien || !sujet)
            return std::nullopt;
        ligne.push_back({std::string(*avant)});
        ligne.push_back({std::string(*lien), std::string(sujet->substr(0, MaxLienStr))});
    }
    ligne.push_back({std::string(texte)});
    return ligne;
}

} // namespace

bool Entete_Valide(std::string_view fichier) {
    return Enregistrement(fichier, 0) == EnteteFichier;
}

std::optional<std::vector<PageHyperTexte>> Chercher_Sujet(std::string_view fichier, std::string_view sujet) {
    // Cut to the same length as the subjects kept in links, so that both find the same entry.
    const auto entree = Chercher_Index(fichier, sujet.substr(0, MaxLienStr));
    if (!entree || !Enregistrement(fichier, entree->position))
        return std::nullopt;
    std::vector<PageHyperTexte> pages(1);
    for (std::size_t numero = entree->position; const auto texte = Enregistrement(fichier, numero); ++numero) {
        if (texte == FinPage || texte == FinLien) {
            // The page being filled is already counted: with 3 pages the third mark ends the loop,
            // a count of 0 still gives one page, and 9 stops at 5.
            if (pages.size() >= std::min(entree->nbrePages, MaxPage))
                break;
            pages.emplace_back();
        } else if (auto ligne = Traiter_Ligne(*texte)) {
            pages.back().push_back(std::move(*ligne));
        } else {
            return std::nullopt;
        }
    }
    return pages;
}

} // namespace HyperTxt
