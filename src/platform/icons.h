#pragma once

#include "platform/screen.h"

#include <string>
#include <string_view>
#include <vector>

inline namespace Icones {

using TypeDessin = graphics::Image;

/// A picture takes at most some 33,000 bytes: room for five hundred of the largest, where the program has some tens.
constexpr std::size_t TailleMaxGPH = std::size_t{16} << 20;

/// Replaces the pictures by those of an icon file. One that is damaged comes out blank.
void Analyser_Icones(std::string_view fichier);
/// The same from the disk; a missing file is fatal, and so is one of more than `TailleMaxGPH` bytes.
void Chargement_Icones(std::string_view nom);

/// Null when the icon file has no such picture.
const TypeDessin* Dessin_Icone(std::string_view nom);

/// A set of push buttons, in the coordinates of the view port in which they are drawn.
class TypeListeIcones {
public:
    /// A button that shows the picture or, without one, its name, in which "~" marks the hot letter.
    void Definir_Icone(std::string_view nom, std::string_view dessin, Pixel coin, Teintes teintes);
    /// Where a button that follows the last one goes.
    Pixel Suite() const;
    /// A blank button from the last one up to a column.
    void Completer(int droite);

    /// Draws the button again if that changes it.
    void Activer_Icone(std::string_view nom, bool actif);
    void Dessiner_Liste_Icones() const;
    /// The name of the enabled button under `Click`; empty when there is none.
    std::string_view Icone_Clicke() const;

private:
    struct TypeIcone {
        Rect cadre;
        Teintes teintes;
        std::string nom;
        const TypeDessin* dessin = nullptr;
        bool actif = true;

        void Tracer_Icone() const;
        void Ecrire_LibelleIcone() const;
    };

    std::vector<TypeIcone> icones_;
};

} // namespace Icones
