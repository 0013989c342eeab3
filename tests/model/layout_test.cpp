/*
 * Whole layouts are built in the program's global lists, then searched, drawn, turned or deleted.
 * Tests put pieces in through the fixture's helpers, call one operation of the model, and look at
 * the lists or at the colours of screen pixels. Since the lists, the catalogue, the settings and
 * the current rail are shared state, the order of steps inside a test matters: a piece must be in
 * its list before it is searched for, and a drawing must be made before its pixels are read.
 */
#include "model/baseboard.h"
#include "model/contacts.h"
#include "model/current_rail.h"
#include "model/electros.h"
#include "model/layout.h"
#include "model/locos.h"
#include "model/selection.h"
#include "model/track_drawing.h"
#include "model/undo.h"
#include "platform/settings.h"
#include "platform/view.h"
#include "support/every_kind.h"
#include "support/layouts.h"
#include "support/story.h"

namespace {

class Layout : public Story {
protected:
    Layout() {
        // The catalogue has to be filled first, as pieces are laid by their reference in it.
        Catalogue = every_kind();
        Definir_Echelle(8);
    }

    // The corners go round the box from min, and the returned reference is to the object in the
    // list, so a test can compare addresses with what a search finds.
    static TypeAccessoire& add_box(Point min, Point max, StatutAccessoire kind = StatutAccessoire::BaseRectangle) {
        return Accessoires::Inserer({kind, Quadrilatere{min, {max.X, min.Y}, max, {min.X, max.Y}}, Rouge, Vert});
    }

    // Use this only for references of motorised pieces: the electro that is looked up is
    // dereferenced without a check.
    static TypeElectroDCC& addressed(const std::string& reference, int first, int second = SansAdresse) {
        TypeElectroDCC& electro = *Chercher_Electro(&lay(reference));
        electro.Adresse = {first, second};
        return electro;
    }

    // The point is in layout coordinates and is converted to the screen, so the answer depends on
    // the current view and on the last drawing.
    static Couleur shown_at(Point p) { return colour_at(Scrn(p)); }
    static int shown(Couleur colour) { return count_pixels(colour, work_area()); }
};

TEST_F(Layout, PickingHasItsReachAndItsTies) {
    // The reach is a squared distance. From the middle of the track at (10, 0), the point (15, 5)
    // is 25 + 25 = 50 away and still counts, while (15, 5.01) is just over. Of two equal rails the
    // older is found.
    Reglages.DistMinRecherche = 50;
    const TypeRail& older = lay("S11");
    lay("S11");
    EXPECT_EQ(Rails::Chercher({15, 5}), &older);
    EXPECT_EQ(Rails::Chercher({15, 5.01}), nullptr);

    // Flexible tracks differ twice: the newer of two equals is found, and a full 50 is already too
    // far. Measured from the end at (0, 10), 14.99 gives about 49.9 and 15 gives 50.
    FlexRail::Inserer({Normal, {0, 0}, {0, 10}});
    const TypeFlexRail& newer = FlexRail::Inserer({Normal, {0, 0}, {0, 10}});
    EXPECT_EQ(FlexRail::Chercher({5, 14.99}), &newer);
    EXPECT_EQ(FlexRail::Chercher({5, 15}), nullptr);

    // Both centres are equally far from (1, 1), and the box inserted first is found. The point (4,
    // 1) lies on the small box's edge, which is not inside it, so only the large one remains.
    const TypeAccessoire& small = add_box({0, 0}, {4, 4});
    const TypeAccessoire& large = add_box({-9, -9}, {9, 9});
    EXPECT_EQ(Accessoires::Chercher({1, 1}), &small);
    EXPECT_EQ(Accessoires::Chercher({4, 1}), &large);

    // The point midway goes to the lower index, and a squared distance of exactly 50 from (2, 0)
    // is out of reach.
    ListePointsPlanche = {{0, 0}, {2, 0}};
    EXPECT_EQ(Planche::Chercher({1, 0}), 0U);
    EXPECT_EQ(Planche::Chercher({7, 5}), std::nullopt);

    // Contacts have a shorter reach: 2.6 squared is 6.76 and passes, 2.7 squared is 7.29 and
    // fails. Of two in the same place the lower number is found.
    Contact(496) = Contact(17) = {{0, 0}, true};
    EXPECT_EQ(Feedback::Chercher({2.6, 0}), 17);
    EXPECT_EQ(Feedback::Chercher({2.7, 0}), std::nullopt);
    EXPECT_EQ(Dernier_Feedback(), 496);
}

TEST_F(Layout, AFlexibleTrackBulgesToTheLeftOfItsChord) {
    // With the parameter u from 0 to 2, 2u - u² peaks at 1 for u = 1. Heights are scaled by half
    // the chord, here 5, so the bulge reaches x = -5, left of a track running up the y axis.
    const TypeFlexRail& arch = FlexRail::Inserer({Normal, {0, 0}, {0, 10}, {0, 2, -1}});
    EXPECT_NEAR(Rectangle_FlexRail(arch).Min.X, -5, 1e-9);
    EXPECT_NEAR(Longueur_Reseau(), 14.789, 1e-3);
    EXPECT_EQ(Longueur_Reseau(Pont), 0);
    const Extremite end = Chercher_FlexExtremite({1, 9}).value();
    EXPECT_EQ(end.Position, (Point{0, 10}));
    EXPECT_NEAR(end.Direction, 26.8, 0.1);
}

TEST_F(Layout, TurntablesAreCountedInThrees) {
    // A turntable consists of three accessories, so after one, two and four insertions there is no
    // whole count, and after three the count is 1.
    for (const std::optional<int> count : {std::optional<int>(), {}, {1}, {}}) {
        Accessoires::Inserer({StatutAccessoire::PlaqueTournante, Cercle{{}, 5}});
        EXPECT_EQ(Nombre_Plaques(), count);
    }
}

TEST_F(Layout, OnlyMotorisedPiecesHaveAnElectroAndItGoesWithThem) {
    std::map<std::string, int> positions;
    for (const TypeDonnee& entry : Catalogue.ListeMemRails)
        if (const TypeElectroDCC* electro = Chercher_Electro(&lay(entry.Reference)))
            positions[entry.Reference] = electro->NbPos;
    const std::map<std::string, int> expected{{"S255", 1}, {"C127", 1}, {"W22", 2}, {"W32", 2},
                                              {"W33", 3},  {"W42", 2},  {"W43", 3}, {"W44", 2}};
    EXPECT_EQ(positions, expected);

    // The front rail already has an electro, so the inserted one takes its place and the number of
    // electros stays the same.
    const TypeElectroDCC& replacement = Inserer_Electro(ListeElectrosDCC.front());
    EXPECT_EQ(Chercher_Electro(&ListeRails.front()), &replacement);
    EXPECT_EQ(ListeElectrosDCC.size(), expected.size());
    while (!Rails_Vide())
        Supprimer_Rail(ListeRails.front());
    EXPECT_TRUE(Electros_Vide());
}

TEST_F(Layout, ATurnoutInsideABaseIsStillFound) {
    TypeRail& turnout = lay("W22");
    // A plain base has no electro and must not hide the turnout beneath it. The signal base added
    // below does have one and lies closer to the point, so it wins there. At (40, 40) only the
    // plain base is near, hence nothing.
    add_box({-50, -50}, {50, 50});
    EXPECT_EQ(Chercher_ElectroXY({10, 0}), Chercher_Electro(&turnout));
    add_box({8, -1}, {12, 1}, StatutAccessoire::BaseSignal);
    EXPECT_EQ(Chercher_ElectroXY({10, 0})->ElectroDCC, GenreElectro::SignalDCC);
    EXPECT_EQ(Chercher_ElectroXY({40, 40}), nullptr);
}

TEST_F(Layout, OfTheSharersOfAnAddressTheOneWithMostPositionsIsNamed) {
    const TypeElectroDCC& asking = addressed("W22", 5);
    addressed("W33", 7, 6);
    const TypeElectroDCC& three_way = addressed("W43", 8, 6);
    // An electro never counts as a sharer of its own address. For address 6 both sharers have
    // three positions, and the one laid later is named.
    EXPECT_EQ(AdresseElectro_Trouvee(asking, 5), nullptr);
    EXPECT_EQ(AdresseElectro_Trouvee(asking, 6), &three_way);
    EXPECT_FALSE(Verifier_AdressesElectros());
    const TypeElectroDCC& uncoupler = addressed("S255", 5);
    EXPECT_EQ(AdresseElectro_Trouvee(asking, 5), &uncoupler);
    // Seen from the third piece, address 5 is shared by a turnout with two positions and an
    // uncoupler with one, so the turnout is named.
    EXPECT_EQ(AdresseElectro_Trouvee(three_way, 5), &asking);
    EXPECT_TRUE(Verifier_AdressesElectros());
}

TEST_F(Layout, TheActiveRouteAndTheExitStandOut) {
    const TypeRail& turnout = lay("W22");
    const Point branch_end = turnout.Element[1].Fin;
    Tracer_Reseau(true);
    // In double-line mode the axis of a route stays blank: the probe beside it finds the line and
    // the one on it finds the background.
    EXPECT_EQ(shown_at({15, -1}), Reglages.CouleurAiguillage);
    EXPECT_EQ(shown_at({15, 0}), Fond);
    EXPECT_EQ(shown_at({20, 0}), Reglages.CouleurLargeur);

    // With a current rail, its active route and the mark at its exit take the selection colour,
    // while the marks at the entry and at the other branch keep the usual one. The exit is then
    // also the current point.
    RailCourant = &ListeRails.front();
    ModeTraceDoubleLigne = false;
    Tracer_Reseau(true);
    EXPECT_EQ(shown_at({15, 0}), Reglages.CouleurDirSelect);
    EXPECT_EQ(shown_at({20, 0.5}), Reglages.CouleurDirSelect);
    EXPECT_EQ(shown_at({0, 0.5}), Reglages.CouleurLargeur);
    EXPECT_EQ(shown_at(branch_end), Reglages.CouleurLargeur);
    EXPECT_EQ(PointCourant.Position, (Point{20, 0}));
}

TEST_F(Layout, AnElectroShowsItsPositionOnceItHasAnAddress) {
    // A single line is needed here, because in double-line mode the probe at (15, 0) would fall in
    // the blank gap.
    ModeTraceDoubleLigne = false;
    TypeElectroDCC& electro = addressed("W22", SansAdresse);
    electro.PosReelle = {1, 2};
    TypeElectroDCC& signal = *Chercher_Electro(&add_box({0, -12}, {8, -8}, StatutAccessoire::BaseSignal));
    // The probes are the straight branch and the two lamps of the signal. Without an address the
    // branch has its own colour and both lamps are lit. With one, position 1 lights the first lamp
    // and makes the straight branch active, and position 2 does the reverse.
    const auto straight_and_lamps = [&] {
        Tracer_Electros({.inactif = Bleu, .actif = Brun, .sansAdresse = Jaune, .signal = Noir});
        return std::array{shown_at({15, 0}), shown_at({2, -10}), shown_at({6, -10})};
    };
    EXPECT_EQ(straight_and_lamps(), (std::array{Jaune, Rouge, Vert}));
    electro.Adresse[0] = signal.Adresse[0] = 1;
    EXPECT_EQ(straight_and_lamps(), (std::array{Brun, Rouge, Fond}));
    electro.NumPosActive = signal.NumPosActive = 2;
    EXPECT_EQ(straight_and_lamps(), (std::array{Bleu, Fond, Vert}));
}

TEST_F(Layout, BridgesLieOnTop) {
    ModeTraceDoubleLigne = false;
    // The bridge is laid first, yet it must cover the track that crosses it at the origin.
    // Slightly further from its axis the crossing track shows again.
    lay("S11", {{-10, 0}, 0}).Statut |= Pont;
    FlexRail::Inserer({Normal, {0, -10}, {0, 10}});
    Tracer_Reseau(true);
    EXPECT_EQ(shown_at({0, LReel(1)}), Reglages.CouleurRail);
    EXPECT_EQ(shown_at({0, LReel(2)}), Reglages.CouleurFlexRails);
}

TEST_F(Layout, WhateverIsDrawnCanBeErased) {
    for (const TypeDonnee& entry : Catalogue.ListeMemRails)
        lay(entry.Reference, {{}, 25.0 * std::ssize(ListeRails)}).Statut |= ListeRails.size() % 2 ? Pont : Pointille;
    FlexRail::Inserer({Normal, {0, 0}, {0, 10}, {0, 2, -1}});
    add_box({0, 0}, {8, 4}, StatutAccessoire::BaseSignal);
    Accessoires::Inserer({StatutAccessoire::BaseCercle, Cercle{{}, 5}});
    Annotations::Inserer({Annotation{"Depot", {}, true, true}});
    Annotations::Inserer({Fleche{{{0, 0}, {9, 0}, {2, 1}, {2, -1}}}});
    Effacer_PlanDeTravail();
    const int blank = shown(Fond);
    // Each object is erased before the next is drawn, so the count of background pixels must
    // return to the same figure every time. The drop in between proves that something was drawn at
    // all.
    Parcourir_Objets([&](TypeObjetPtr object) {
        Tracer_Objet(object, Aspect::Ordinaire);
        EXPECT_LT(shown(Fond), blank);
        Tracer_Objet(object, Aspect::Efface);
        EXPECT_EQ(shown(Fond), blank);
    });
}

TEST_F(Layout, EnormousThingsCostWhatIsVisibleOfThem) {
    // The largest size is close to the limit of a double, so sums and squares of coordinates
    // overflow to infinity. Drawing must still come to an end.
    for (const double size : {1e7, 1e12, 1e308}) {
        Accessoires::Inserer({StatutAccessoire::BaseCercle, Cercle{{size, 0}, size}});
        add_box({-size, 0}, {size, size}, StatutAccessoire::BaseSignal);
        Annotations::Inserer({Annotation{"Far", {size, -size}, false, true, size}});
        FlexRail::Inserer({Normal, {0, 0}, {size, 1}, {size, -size, size}});
        Rails::Inserer(Construire_Rail({"C", Pont, TypeClasse::RailCourbeSpeciale, {{size, size}}}, {}));
    }
    Rails::Inserer(Construire_Rail({"W", Normal, TypeClasse::Jonction, {{10, 0}, {10, 0}}}, {}));
    Tracer_Reseau(true);
    // So large a circle through the origin is almost a vertical line there, so it still passes
    // through (0, -20).
    EXPECT_EQ(shown_at({0, -20}), Reglages.CouleurAccessoires);
    Cadrer_Vue(MinMax_Reseau(true));
    Tracer_Reseau(true);
}

TEST_F(Layout, EverythingTurnsWithItEvenWhatWasDeleted) {
    // Turning goes round the centre of the view. A quarter turn about (10, 0) takes (30, 0) to
    // (10, 20) and (15, 0) to (10, 5).
    Centrer_Vue({10, 0});
    const TypeRail& kept = lay("S11", {{10, 0}, 0});
    Supprimer_AvecUndo(&lay("W22", {{30, 0}, 0}));
    ListePointsPlanche = {{15, 0}};
    Contact(1) = {{15, 0}, true};
    Tourner_Reseau(Pi / 2);
    // The deleted turnout comes back already turned and with its electro. The second call finds
    // nothing, since the turn itself adds no step to undo.
    ASSERT_TRUE(Depiler_Undo());
    EXPECT_FALSE(Depiler_Undo());
    EXPECT_TRUE(Confondus(kept.Element[0].Fin, {10, 20}));
    EXPECT_TRUE(Confondus(ListeRails.front().Element[0].Debut, {10, 20}));
    EXPECT_TRUE(Confondus(ListePointsPlanche[0], {10, 5}));
    EXPECT_TRUE(Confondus(Contact(1).Position, {10, 5}));
    EXPECT_EQ(ListeElectrosDCC.size(), 1U);
}

TEST_F(Layout, OnlyADeletionOfAllTheTrackTakesWhatItDoesNotName) {
    TypeRail& rail = lay("S11");
    TypeFlexRail& flex = FlexRail::Inserer({Normal, {0, 0}, {0, 10}});
    TypeAccessoire& box = add_box({0, 0}, {4, 4});
    TypeAnnotation& text = Annotations::Inserer({Annotation{"Depot"}});
    const std::vector<TypeObjetPtr> track{&rail, &flex}, everything{&rail, &flex, &box, &text};
    const auto deleting = [](std::vector<TypeObjetPtr> objects) {
        return Emporterait_Reste([objects](TypeObjetPtr o) { return std::ranges::find(objects, o) != objects.end(); });
    };
    EXPECT_FALSE(deleting({&rail})) << "a flexible track stays";
    EXPECT_FALSE(deleting({&box, &text})) << "no track goes";
    EXPECT_TRUE(deleting(track)) << "the accessory and the text go too";
    EXPECT_TRUE(deleting({&rail, &flex, &box})) << "the text goes too";
    EXPECT_FALSE(deleting(everything));

    // None of these can be named by the predicate, so each one alone makes a deletion of all
    // objects take more than it names. They are cleared after each round to be tested singly.
    const std::pair<const char*, std::function<void()>> left_over[] = {
        {"the baseboard", [] { ListePointsPlanche.assign(1, Point{}); }},
        {"a locomotive", [] { ListeLocosDCC.Inserer({}); }},
        {"a placed contact", [] { Contact(9).Branche = true; }},
    };
    for (const auto& [what, add] : left_over) {
        add();
        EXPECT_TRUE(deleting(everything)) << what;
        ListePointsPlanche.clear(), ListeLocosDCC.Detruire(), Detruire_Feedbacks();
    }
    Contact(9).Position = {1, 1};
    EXPECT_FALSE(deleting(everything)) << "a contact that is not placed";
}

TEST_F(Layout, DeletingTheLastTrackEmptiesItAltogether) {
    RailCourant = &lay("W22");
    // The selection points at an accessory that is about to be destroyed, so it has to be emptied
    // as well.
    Selection::Inserer(&add_box({0, 0}, {8, 4}, StatutAccessoire::BaseSignal));
    ListePointsPlanche = {{15, 0}};
    Contact(1).Branche = true;
    ListeLocosDCC.Inserer({});
    FichierCourant = "C:\\PLAN.LYO";
    Supprimer_AvecUndo(RailCourant);
    EXPECT_TRUE(Accessoires_Vide() && Planche_Vide() && Electros_Vide() && Locos_Vide() && Selection_Vide());
    EXPECT_EQ(Nombre_Feedbacks(), 0);
    EXPECT_EQ(FichierCourant, "");
    EXPECT_EQ(Echelle, Reglages.EchelleDepart);
    // The history goes too, so this last deletion cannot be undone.
    EXPECT_FALSE(Depiler_Undo());
}

} // namespace
