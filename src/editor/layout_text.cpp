/*
 * Turns the layout into text and back. Each Sauver_ function has a Charger_ twin that must read
 * the same fields in the same order, with line ends in the same places. Reading fills a ReseauLu
 * and leaves the layout alone; Fusionner_Reseau or Remplacer_Reseau then moves the objects in.
 * Faults are recorded in the reader and looked at in the end, so a damaged text yields nothing
 * rather than a part.
 */
#include "editor/layout_text.h"

#include "model/baseboard.h"
#include "model/catalogue.h"
#include "model/layout.h"
#include "model/rail_routes.h"
#include "model/rails.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/view.h"

#include <algorithm>

inline namespace Disque {
namespace {

constexpr char RailChr = 'R';
constexpr char AccessoireChr = 'M';
constexpr char AnnotationChr = 'A';
constexpr char FlexRailChr = 'F';
constexpr char PlancheChr = 'P';

constexpr int StatutTexte = 0;
constexpr int StatutFleche = 1;

std::string Texte_Reel(double reel) {
    return ReelStrExposant(reel, 14, 4);
}

/// A real up to `MaxReelTexte` as its written form reads back. The reader checks a real on this, since a save writes
/// the real so and reads it again.
double Relu(double reel) {
    // The value() relies on the limit above: a larger real could be written in a form that does
    // not read back.
    return Lire_Reel(Texte_Reel(reel)).value();
}

Point Relu(Point p) {
    return {Relu(p.X), Relu(p.Y)};
}

void Sauver_Points(EcrivainTexte& fichier, std::span<const Point> points) {
    for (const Point p : points)
        fichier.Ligne(p);
}

Point Charger_Point(LecteurTexte& fichier) {
    const Point p = fichier.Coordonnees();
    fichier.Fin_Ligne();
    return p;
}

std::array<Point, 4> Charger_QuatrePoints(LecteurTexte& fichier) {
    // Braces evaluate their items from left to right, so the points are read in file order. The
    // same holds for the other braced reads below; function arguments in parentheses would not
    // promise it.
    return {Charger_Point(fichier), Charger_Point(fichier), Charger_Point(fichier), Charger_Point(fichier)};
}

void Sauver_Rail(EcrivainTexte& fichier, const TypeRail& rail) {
    fichier.Lettre(RailChr);
    fichier.Ligne(rail.Reference);
    // The element count comes before the elements because the reader needs it to know how many
    // follow.
    fichier.Ligne(rail.Centre, rail.Element.size(), rail.NumEltActif, rail.Statut, static_cast<int>(rail.Classe));
    for (const TypeElement& element : rail.Element) {
        fichier.Ligne(element.Debut, element.Fin, element.Direction);
        // Written for curved elements alone, with no mark to announce it. The reader has to reach
        // the same answer by itself, or each later line would be misread.
        if (element.Courbe)
            fichier.Ligne(element.Courbe->Angle, element.Courbe->Rayon, element.Courbe->Centre);
    }
}

TypeElement Charger_Element(LecteurTexte& fichier, bool avecCourbe) {
    TypeElement element{fichier.Coordonnees(), fichier.Coordonnees(), fichier.Reel()};
    fichier.Fin_Ligne();
    if (avecCourbe) {
        element.Courbe = TypeCourbe{fichier.Reel(), fichier.Reel(), fichier.Coordonnees()};
        fichier.Fin_Ligne();
    }
    return element;
}

/// The file does not say which elements are curved: the catalogue does.
TypeRail Charger_Rail(LecteurTexte& fichier) {
    TypeRail rail{std::string(fichier.Ligne(MaxNomRef)), fichier.Coordonnees()};
    const std::size_t nbreElement = fichier.Octet();
    rail.NumEltActif = fichier.Octet();
    rail.Statut = fichier.Octet();
    rail.Classe = TypeClasse{fichier.Octet()};
    fichier.Fin_Ligne();

    // A rail on a turntable is not looked up, so `donnee` stays null and its elements are read as
    // straight.
    const TypeDonnee* donnee = rail.Sur_Plaque() ? nullptr : MemRails::Chercher(rail.Reference);
    // The counts must agree because the loop below uses `i` as an index into the catalogue's
    // elements as well.
    fichier.Exiger(rail.Sur_Plaque() || (donnee && donnee->Element.size() == nbreElement));
    fichier.Exiger(nbreElement == Nombre_Elements(rail.Classe) && Route_Valide(rail.Classe, rail.NumEltActif));
    // Stops at the first fault, which includes a count or route refused just above.
    for (std::size_t i = 0; i < nbreElement && !fichier.Erreur(); ++i)
        rail.Element.push_back(
            Charger_Element(fichier, donnee && donnee->Element[i].Angle != 0 && !Est_Croise(rail.Classe)));
    return rail;
}

/// A kind that we do not know has its first line alone.
void Sauver_Accessoire(EcrivainTexte& fichier, const TypeAccessoire& accessoire) {
    fichier.Lettre(AccessoireChr);
    fichier.Ligne(static_cast<int>(accessoire.Statut));
    if (const auto* cercle = std::get_if<Cercle>(&accessoire.Forme))
        fichier.Ligne(cercle->Centre, cercle->Rayon);
    else if (const auto* coins = std::get_if<Quadrilatere>(&accessoire.Forme))
        Sauver_Points(fichier, *coins);
    // The colours come after the shape, on a line of their own, and the reader takes them in that
    // place.
    if (accessoire.Est_Signal())
        fichier.Ligne(accessoire.Couleur1, accessoire.Couleur2);
}

TypeAccessoire Charger_Accessoire(LecteurTexte& fichier) {
    using enum StatutAccessoire;
    TypeAccessoire accessoire{StatutAccessoire{fichier.Octet()}};
    fichier.Fin_Ligne();
    // Matches the writer, which puts down no shape line for such a status.
    if (accessoire.Statut > BaseSignal) {
        accessoire.Forme = std::monostate();
    } else if (accessoire.Statut == BaseCercle || accessoire.Statut == PlaqueTournante) {
        accessoire.Forme = Cercle{fichier.Coordonnees(), fichier.Reel()};
        fichier.Fin_Ligne();
    } else {
        accessoire.Forme = Charger_QuatrePoints(fichier);
    }
    if (accessoire.Est_Signal()) {
        accessoire.Couleur1 = fichier.Octet();
        accessoire.Couleur2 = fichier.Octet();
        fichier.Fin_Ligne();
    }
    return accessoire;
}

void Sauver_Annotation(EcrivainTexte& fichier, const TypeAnnotation& annotation) {
    fichier.Lettre(AnnotationChr);
    std::visit(Selon{[&](const Annotation& texte) {
                         fichier.Ligne(StatutTexte);
                         fichier.Ligne(texte.Texte);
                         fichier.Ligne(texte.Centre, texte.Direction, texte.Encadre, texte.Taille);
                     },
                     [&](const Fleche& fleche) {
                         fichier.Ligne(StatutFleche);
                         // Four points with no count before them, since the reader expects exactly
                         // four.
                         Sauver_Points(fichier, fleche);
                     },
                     [&](AutreAnnotation autre) { fichier.Ligne(autre.Statut); }},
               annotation.Forme);
}

TypeAnnotation Charger_Annotation(LecteurTexte& fichier) {
    const std::uint8_t statut = fichier.Octet();
    fichier.Fin_Ligne();
    if (statut == StatutFleche)
        return {Charger_QuatrePoints(fichier)};
    // An unknown status is kept as a number, so saving writes it out again instead of losing it.
    if (statut != StatutTexte)
        return {AutreAnnotation{statut}};
    // The text has a line to itself, so it may contain blanks; the numbers follow on the next
    // line.
    Annotation texte{std::string(fichier.Ligne(MaxDimAnnot)), fichier.Coordonnees(), fichier.Octet(), fichier.Octet(),
                     fichier.Reel()};
    fichier.Fin_Ligne();
    return {std::move(texte)};
}

/// The coefficients go highest first.
void Sauver_FlexRail(EcrivainTexte& fichier, const TypeFlexRail& flex) {
    fichier.Lettre(FlexRailChr);
    fichier.Ligne(flex.Statut, flex.Coeffs.size());
    fichier.Ligne(flex.Debut, flex.Fin);
    // Tests before it decrements, which suits an unsigned index: three coefficients go out as 2,
    // 1, 0, and none gives no line.
    for (std::size_t i = flex.Coeffs.size(); i-- > 0;)
        fichier.Ligne(flex.Coeffs[i]);
}

TypeFlexRail Charger_FlexRail(LecteurTexte& fichier) {
    TypeFlexRail flex{fichier.Octet()};
    // The bound keeps a damaged count from asking for more coefficients than a polynomial may
    // have.
    const int dimension = fichier.Entier(0, MaxDimPolynome);
    fichier.Fin_Ligne();
    flex.Debut = fichier.Coordonnees();
    flex.Fin = Charger_Point(fichier);
    // Compared as they would be written, not as read. With equal Y, X values of 1 and
    // 1.000000000000001 differ in memory but both become 1 at 15 digits; accepting them would let
    // a save produce a file that is refused on loading.
    fichier.Exiger(Relu(flex.Debut) != Relu(flex.Fin));
    for (int i = 0; i < dimension; ++i) {
        flex.Coeffs.push_back(fichier.Reel());
        fichier.Fin_Ligne();
    }
    // Back to the order in memory, lowest first.
    std::ranges::reverse(flex.Coeffs);
    return flex;
}

void Sauver_Planche(EcrivainTexte& fichier) {
    fichier.Lettre(PlancheChr);
    fichier.Ligne(ListePointsPlanche.size());
    Sauver_Points(fichier, ListePointsPlanche);
}

/// Only the first outline of a file is kept.
void Charger_Planche(LecteurTexte& fichier, std::vector<Point>& planche) {
    std::vector<Point> points;
    int nombre = fichier.Entier();
    // A count of zero or less reads no point. The fault test ends the loop early when a large
    // count has too few points behind it.
    for (fichier.Fin_Ligne(); nombre > 0 && !fichier.Erreur(); --nombre)
        points.push_back(Charger_Point(fichier));
    // The points had to be read in any case, to get past the record. An outline without points
    // leaves room for a later one.
    if (planche.empty())
        planche = std::move(points);
}

} // namespace

void EcrivainTexte::Ecrire(double reel) {
    texte_ += Texte_Reel(reel);
}

void EcrivainTexte::Ecrire(Point p) {
    Ecrire(p.X);
    Ecrire(" ");
    Ecrire(p.Y);
}

void Sauver_Objets(EcrivainTexte& fichier, const std::function<void(TypeObjetPtr)>& apresObjet) {
    // Writes one list, record by record. `apresObjet` is called straight after each record, so
    // whatever it adds stands before the next letter.
    const auto sauver = [&]<class T>(TypeListe<T>& liste, auto sauverUn) {
        for (T& objet : liste) {
            sauverUn(fichier, objet);
            if (apresObjet)
                apresObjet(&objet);
        }
    };
    // Scale and annotation factor, then the translation: Lire_Objets takes these two lines by
    // position, as they carry no letter.
    fichier.Ligne(Echelle, MultAspectAnnot);
    fichier.Ligne(TransX, TransY);
    sauver(ListeRails, Sauver_Rail);
    sauver(ListeAccessoires, Sauver_Accessoire);
    sauver(ListeAnnotations, Sauver_Annotation);
    sauver(ListeFlexRails, Sauver_FlexRail);
    if (!Planche_Vide())
        Sauver_Planche(fichier);
}

std::optional<ReseauLu> Lire_Objets(std::string_view texte, const LecteurAutre& autre) {
    LecteurTexte fichier(texte, MaxReelTexte);
    ReseauLu lu{fichier.Reel(), fichier.Reel()};
    fichier.Fin_Ligne();
    lu.translation = Charger_Point(fichier);

    for (fichier.Sauter_Blancs(); !fichier.Fini(); fichier.Sauter_Blancs()) {
        switch (const char lettre = fichier.Caractere()) {
        case RailChr: lu.objets.emplace_back(Charger_Rail(fichier)); break;
        case AccessoireChr: lu.objets.emplace_back(Charger_Accessoire(fichier)); break;
        case AnnotationChr: lu.objets.emplace_back(Charger_Annotation(fichier)); break;
        case FlexRailChr: lu.objets.emplace_back(Charger_FlexRail(fichier)); break;
        case PlancheChr: Charger_Planche(fichier, lu.planche); break;
        default:
            // Without a callback an unknown letter refuses the whole text, since the length of its
            // record cannot be known.
            if (!autre)
                return std::nullopt;
            autre(lettre, fichier, lu);
        }
    }
    // The one place where recorded faults decide the result; objects read before or after a fault
    // are dropped with `lu`.
    return fichier.Erreur() ? std::nullopt : std::optional(std::move(lu));
}

std::vector<TypeObjetPtr> Fusionner_Reseau(ReseauLu lu) {
    std::vector<TypeObjetPtr> inseres;
    inseres.reserve(lu.objets.size());
    // Moved one at a time in file order, so the result lines up with `lu.objets` index by index.
    for (TypeObjet& objet : lu.objets)
        inseres.push_back(Inserer_Objet(std::move(objet)));
    if (Planche_Vide())
        ListePointsPlanche = std::move(lu.planche);
    return inseres;
}

std::vector<TypeObjetPtr> Remplacer_Reseau(ReseauLu lu) {
    // The old layout is gone from here on, so the text must have been read successfully
    // beforehand.
    Detruire_Reseau();
    // The scale at an end of the range comes back from its 15 digits a little outside, and is that end.
    const TypeReglages& r = Reglages;
    // A scale outside the range is passed over without a message, and the rest of the view is
    // still taken from the file.
    if (Relu(r.EchelleMinimale) <= Relu(lu.echelle) && Relu(lu.echelle) <= Relu(r.EchelleMaximale))
        Definir_Echelle(std::clamp(lu.echelle, r.EchelleMinimale, r.EchelleMaximale));
    MultAspectAnnot = lu.multAspectAnnot;
    TransX = lu.translation.X;
    TransY = lu.translation.Y;
    // Comes last because it moves `lu` away, after the view has been read from it.
    return Fusionner_Reseau(std::move(lu));
}

} // namespace Disque
