#include "editor/lzss.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

inline namespace Compression {
namespace {

constexpr int TailleFenetre = 4096;
constexpr int LongueurMax = 18;
constexpr int LongueurMin = 3;
constexpr int PremierePosition = TailleFenetre - LongueurMax;
constexpr int ItemsParGroupe = 8;

constexpr int Suivante(int position) {
    return (position + 1) % TailleFenetre;
}

struct Concordance {
    int position = 0;
    int longueur = 0;
};

/// The strings of the window, in one binary search tree for each first byte.
class Arbres {
public:
    std::uint8_t Octet(int position) const { return fenetre_[position]; }

    void Poser(int position, char octet) {
        fenetre_[position] = static_cast<std::uint8_t>(octet);
        if (position < LongueurMax - 1) // mirrored, so that no string wraps round
            fenetre_[position + TailleFenetre] = fenetre_[position];
    }

    /// Files the string at `r`, and returns the longest earlier one that begins as it does.
    Concordance Inserer_Noeud(int r) {
        constexpr int sondagesAvantRemontee = 30;
        Concordance meilleure;
        noeuds_[r].fils = {Vide, Vide};
        int p = PremiereRacine + fenetre_[r];
        int sondages = 1;
        for (int cote = Droite;; ++sondages) {
            if (Fils(p, cote) == Vide) {
                Lier(p, cote, r);
                break;
            }
            p = Fils(p, cote);
            const auto [egaux, ordre] = Comparer(r, p);
            if (egaux > meilleure.longueur)
                meilleure = {p, egaux};
            if (egaux == LongueurMax) {
                Lier(r, Gauche, Fils(p, Gauche));
                Lier(r, Droite, Fils(p, Droite));
                Remplacer(p, r);
                break;
            }
            cote = ordre;
        }
        if (sondages >= sondagesAvantRemontee)
            Remonter_Noeud(r);
        return meilleure;
    }

    void Supprimer_Noeud(int p) {
        if (Pere(p) == Vide)
            return;
        const int gauche = Fils(p, Gauche);
        const int droite = Fils(p, Droite);
        int q = gauche == Vide ? droite : gauche;
        if (gauche != Vide && droite != Vide) {
            while (Fils(q, Droite) != Vide)
                q = Fils(q, Droite);
            if (q != gauche) {
                Lier(Pere(q), Droite, Fils(q, Gauche));
                Lier(q, Gauche, gauche);
            }
            Lier(q, Droite, droite);
        }
        Remplacer(p, q);
    }

private:
    static constexpr std::uint16_t Vide = TailleFenetre;
    /// A tree hangs on the right of its root slot.
    static constexpr int PremiereRacine = Vide + 1;
    static constexpr int Gauche = 0;
    static constexpr int Droite = 1;

    struct Noeud {
        std::array<std::uint16_t, 2> fils{Vide, Vide};
        std::uint16_t pere = Vide;
    };

    int Fils(int p, int cote) const { return noeuds_[p].fils[cote]; }
    int Pere(int p) const { return noeuds_[p].pere; }
    int Cote(int p) const { return Fils(Pere(p), Droite) == p ? Droite : Gauche; }

    /// As a number that sorts as they do.
    std::uint64_t Huit_Octets(int position) const {
        std::uint64_t mot = 0;
        std::memcpy(&mot, &fenetre_[position], sizeof mot);
        return std::endian::native == std::endian::big ? mot : __builtin_bswap64(mot);
    }

    /// How many bytes two strings of one tree share, and on which side of `p` the one at `r` belongs. Most of a save
    /// is spent here, so the sixteen bytes between the first and the last are compared at once.
    std::pair<int, int> Comparer(int r, int p) const {
        const auto milieu = [&](int debut) {
            return __uint128_t{Huit_Octets(debut + 1)} << 64 | Huit_Octets(debut + 9);
        };
        const __uint128_t a = milieu(r);
        const __uint128_t b = milieu(p);
        if (a == b) {
            const int ecart = fenetre_[r + LongueurMax - 1] - fenetre_[p + LongueurMax - 1];
            return {ecart == 0 ? LongueurMax : LongueurMax - 1, ecart > 0 ? Droite : Gauche};
        }
        const auto haut = static_cast<std::uint64_t>((a ^ b) >> 64);
        const auto bas = static_cast<std::uint64_t>(a ^ b);
        return {1 + (haut ? std::countl_zero(haut) : 64 + std::countl_zero(bas)) / 8, a > b ? Droite : Gauche};
    }

    void Lier(int pere, int cote, int fils) {
        noeuds_[pere].fils[cote] = static_cast<std::uint16_t>(fils);
        noeuds_[fils].pere = static_cast<std::uint16_t>(pere);
    }

    /// `q` takes the place of `p` under its parent, and `p` is in no tree.
    void Remplacer(int p, int q) {
        Lier(Pere(p), Cote(p), q);
        noeuds_[p].pere = Vide;
    }

    /// One rotation, which puts a node above its parent.
    void Pivoter(int x) {
        const int p = Pere(x);
        const int cote = Cote(x);
        Remplacer(p, x);
        Lier(p, cote, Fils(x, 1 - cote));
        Lier(x, 1 - cote, p);
    }

    /// Splays a node to the top of its tree.
    void Remonter_Noeud(int x) {
        while (Pere(x) < PremiereRacine) {
            if (const int p = Pere(x); Pere(p) < PremiereRacine)
                Pivoter(Cote(x) == Cote(p) ? p : x);
            Pivoter(x);
        }
    }

    std::array<std::uint8_t, TailleFenetre + LongueurMax - 1> fenetre_{};
    std::array<Noeud, PremiereRacine + 256> noeuds_;
};

/// Gathers items behind their flag bytes. A group is opened as soon as the one before is full.
class Flux {
public:
    void Litteral(std::uint8_t octet) {
        octets_[drapeaux_] = static_cast<char>(octets_[drapeaux_] | 1 << items_);
        octets_ += static_cast<char>(octet);
        Compter();
    }

    void Reference(Concordance c) {
        octets_ += static_cast<char>(c.position & 0xFF);
        octets_ += static_cast<char>(c.position >> 8 << 4 | (c.longueur - LongueurMin));
        Compter();
    }

    std::string Resultat() && { return std::move(octets_); }

private:
    void Compter() {
        if (++items_ == ItemsParGroupe) {
            items_ = 0;
            drapeaux_ = octets_.size();
            octets_ += '\0';
        }
    }

    std::string octets_{'\0'};
    std::size_t drapeaux_ = 0;
    int items_ = 0;
};

/// Appends bytes of the window, which may include those being appended.
void Recopier(std::string& texte, Concordance c) {
    const std::size_t recul = (texte.size() + PremierePosition - c.position - 1) % TailleFenetre + 1;
    for (std::size_t reste = c.longueur; reste > 0; reste -= std::min(reste, recul))
        texte.append(&texte[texte.size() - recul], std::min(reste, recul));
}

} // namespace

std::string Coder_LZSS(std::string_view source) {
    if (source.empty())
        return {};
    Arbres arbres;
    int s = 0;
    int r = PremierePosition;
    int enAttente = 0;
    for (; enAttente < LongueurMax && !source.empty(); source.remove_prefix(1))
        arbres.Poser(r + enAttente++, source.front());
    for (int i = 1; i <= LongueurMax; ++i)
        arbres.Inserer_Noeud(r - i);
    Concordance concordance = arbres.Inserer_Noeud(r);

    Flux flux;
    while (enAttente > 0) {
        int longueur = std::min(concordance.longueur, enAttente);
        if (longueur < LongueurMin) {
            longueur = 1;
            flux.Litteral(arbres.Octet(r));
        } else {
            flux.Reference({concordance.position, longueur});
        }
        for (; longueur > 0; --longueur) {
            arbres.Supprimer_Noeud(s);
            if (source.empty()) {
                --enAttente;
            } else {
                arbres.Poser(s, source.front());
                source.remove_prefix(1);
            }
            s = Suivante(s);
            r = Suivante(r);
            if (enAttente > 0)
                concordance = arbres.Inserer_Noeud(r);
        }
    }
    return std::move(flux).Resultat();
}

std::string Decoder_LZSS(std::string_view flux) {
    // The text is its own window, behind the zeros that the window starts with.
    std::string texte(TailleFenetre, '\0');
    const auto lire = [&] {
        const auto octet = static_cast<std::uint8_t>(flux.front());
        flux.remove_prefix(1);
        return octet;
    };

    while (!flux.empty()) {
        const int drapeaux = lire();
        for (int item = 0; item < ItemsParGroupe && !flux.empty(); ++item) {
            const int bas = lire();
            if (drapeaux >> item & 1) {
                texte += static_cast<char>(bas);
            } else if (!flux.empty()) {
                const int haut = lire();
                Recopier(texte, {bas + (haut >> 4 << 8), (haut & 0x0F) + LongueurMin});
            }
        }
    }
    texte.erase(0, TailleFenetre);
    return texte;
}

} // namespace Compression
