/*
 * Takes the station layout from the examples folder through the program and checks that loading
 * and saving lose nothing and that its tracks are joined up. The first test works through the disk
 * menu, the second on the model alone.
 */
#include "model/baseboard.h"
#include "model/electros.h"
#include "support/layouts.h"
#include "support/story.h"

namespace {

class Example : public Story {};

TEST_F(Example, TheStationLoadsAndSavesUnchanged) {
    const std::string shipped = contents_of(EXAMPLES_DIR "/STATION.LYO");
    write_file(home.path() / "STATION.LYO", shipped);
    // Twice, since each load reverses the order of the objects.
    user.press(_AltD).press(_AltL).choose("STATION").until("it is loaded", std::not_fn(Rails_Vide));
    // BETWEEN holds the objects in reversed order; loading it turns them round again, so COPY can
    // be compared byte for byte.
    user.press(_AltS).enter("BETWEEN").sees("saved as").press(_Entree);
    user.press(_AltL).choose("BETWEEN").sees("part of current layout").press('N');
    user.press(_AltS).enter("COPY").sees("saved as").press(_Entree);
    run();
    EXPECT_TRUE(contents_of(home.path() / "COPY.LYO") == shipped);
    // These counts show that the comparison covered more than plain rails.
    EXPECT_EQ(Nombre_Plaques(), 1);
    EXPECT_EQ(Nombre_Signaux(), 2);
    EXPECT_EQ(ListeFlexRails.size(), 1u);
    EXPECT_EQ(ListePointsPlanche.size(), 4u);
}

TEST_F(Example, TheStationHasNoLooseEnd) {
    load_example("STATION.LYO");
    const TypeFlexRail& flex = ListeFlexRails.front();
    // An end is joined when exactly two ends meet there. The flextrack's ends are added by hand: a
    // rail that meets one counts 1 + 1 = 2.
    const auto joined = [&](Point p) {
        return Nombre_Liaisons(p) + Confondus(p, flex.Debut) + Confondus(p, flex.Fin) == 2;
    };
    for (const TypeRail& rail : ListeRails) {
        for (const TypeElement& element : rail.Element) {
            const int loose = !joined(element.Debut) + !joined(element.Fin);
            // A rail with the Heurtoir flag must have exactly one loose end and the others none;
            // rails for which Sur_Plaque() holds are exempt.
            EXPECT_TRUE(rail.Sur_Plaque() || loose == (rail.Statut & Heurtoir ? 1 : 0))
                << rail.Reference << " at " << rail.Centre.X << ", " << rail.Centre.Y;
        }
    }
}

} // namespace
