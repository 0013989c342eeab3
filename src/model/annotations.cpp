/*
 * Holds the texts and arrows of the plan and draws, moves, finds and deletes them. The size of a
 * text is worked out afresh from the zoom, and its drawing and its box both use that one style, so
 * the frame and the area that answers to a click agree with the letters. An arrow is four points
 * that move together.
 */
#include "model/annotations.h"

#include "model/picking.h"
#include "model/selection.h"
#include "platform/view.h"

#include <algorithm>

inline namespace Annotations {
namespace {

/// Texts grow with the zoom, between two limits.
graphics::StrokedStyle Style_Texte(const Annotation& texte) {
    // A product of 1.2 gives 120 percent, while 0.3 is raised to 50 and 6 is cut to 475. Beyond
    // the limits the text keeps its size on the screen, so its box in layout units no longer stays
    // constant as the zoom changes.
    return {std::clamp(Arrondi(Echelle * MultAspectAnnot * texte.Taille * 100), 50, 475), texte.Est_Vertical()};
}

/// There is twice the room on the side of the base line, for the descenders.
Boite Rectangle_Texte(const Annotation& texte) {
    const int taille = Style_Texte(texte).percent;
    // The added blank leaves a margin of half a space at each end. Widths are halved because the
    // box is measured from the centre.
    const double l = LReel(graphics::stroked_width(texte.Texte + " ", taille) / 2.0);
    const double h = LReel(graphics::stroked_height(taille) / 2.0);
    // A vertical text swaps the two extents and has its wider side on the right. With l = 20, h =
    // 4 and a ratio of 1, the box about the centre runs from (-4,-20) to (8,20), against (-20,-8)
    // to (20,4) for a horizontal one. Only vertical extents are divided by the ratio.
    if (texte.Est_Vertical())
        return {texte.Centre - Point{h, l / RatioAspect}, texte.Centre + Point{2 * h, l / RatioAspect}};
    return {texte.Centre - Point{l, 2 * h / RatioAspect}, texte.Centre + Point{l, h / RatioAspect}};
}

void Tracer_Texte(const Annotation& texte, Couleur couleur, ModeBit mode) {
    Ecran_Travail();
    if (mode == ModeBit::Copie)
        Ecran.stroked_text(Scrn2(texte.Centre), texte.Texte, couleur, Style_Texte(texte));
    if (texte.Encadre != 0 || mode == ModeBit::Xor) {
        const Boite boite = Rectangle_Texte(texte);
        const Pixel a = Scrn2(boite.Min);
        const Pixel b = Scrn2(boite.Max);
        // The two y values are crossed, as the layout's y grows upwards and the screen's
        // downwards.
        Ecran.rectangle({a.x, b.y, b.x, a.y}, {couleur});
    }
}

void Deplacer_Points(TypeAnnotation& annotation, auto image) {
    std::visit(Selon{[&](Annotation& texte) { texte.Centre = image(texte.Centre); },
                     [&](Fleche& fleche) { std::ranges::transform(fleche, fleche.begin(), image); },
                     [](AutreAnnotation) {}},
               annotation.Forme);
}

} // namespace

Boite Rectangle_Annotation(const TypeAnnotation& annotation) {
    return std::visit(Selon{[](const Annotation& texte) { return Rectangle_Texte(texte); },
                            [](const Fleche& fleche) { return Boite_Englobante(fleche); },
                            [](AutreAnnotation) { return Boite(); }},
                      annotation.Forme);
}

void Translater_Annotation(TypeAnnotation& annotation, Point vecteur) {
    Deplacer_Points(annotation, [&](Point p) { return p + vecteur; });
}

void Tourner_Annotation(TypeAnnotation& annotation, Point centre, double angle) {
    Deplacer_Points(annotation, [&](Point p) { return Rotation(centre, angle, p); });
}

void Tracer_Annotation(const TypeAnnotation& annotation, Couleur couleur, ModeBit mode) {
    const EtatGraphique etat(mode);
    if (const auto* texte = std::get_if<Annotation>(&annotation.Forme))
        return Tracer_Texte(*texte, couleur, mode);
    if (const auto* fleche = std::get_if<Fleche>(&annotation.Forme)) {
        const auto& [pointe, queue, barbe1, barbe2] = *fleche;
        for (const Point bout : {queue, barbe1, barbe2})
            Line_Scrn(pointe, bout, {couleur});
    }
}

TypeAnnotation& Inserer(TypeAnnotation annotation) {
    // The parameter is already a copy of its own, so it is moved into the list. The reference
    // returned stays good until the annotation is deleted.
    return ListeAnnotations.Inserer(std::move(annotation));
}

TypeAnnotation* Chercher(Point p) {
    Meilleur<TypeAnnotation*> meilleur;
    for (TypeAnnotation& annotation : ListeAnnotations)
        meilleur.Proposer(&annotation, Rectangle_Annotation(annotation), p);
    return meilleur.Choix().value_or(nullptr);
}

void Supprimer_Annotation(TypeAnnotation& annotation) {
    // The selection is given the address while the object still exists.
    Supprimer_Selection(&annotation);
    ListeAnnotations.Supprimer(annotation);
}

void Detruire_Annotations() {
    while (!Annotations_Vide())
        Supprimer_Annotation(ListeAnnotations.front());
    // The next plan starts with the default text size; `MultAspectAnnot` is left as it is.
    TailleAnnotCourante = 1;
}

} // namespace Annotations
