/*
 * Gives turnouts, an uncoupler and a signal their addresses, names, wires and positions through
 * the electro dialog, then checks how they are drawn. The ElectroEditor fixture lays four electros
 * and queues the way into the editor; each test adds clicks and keys and starts them with run().
 * The references to the electros are held throughout, so checks in then() and after run() read the
 * same records that the dialog changes. The last test calls the drawing functions directly,
 * without a user.
 */
#include "digital/editors.h"
#include "model/layout.h"
#include "model/track_drawing.h"
#include "platform/view.h"

namespace {

using testing::ElementsAre;

class ElectroEditor : public DigitalEditors {
protected:
    ElectroEditor() { in_digital_menu().press(_AltE).sees("Parameters [MOUSE] / Validate [SPACE or ESC]"); }

    User& open(const TypeElectroDCC& electro) { return user.click(rail_of(electro).Centre).sees("ELECTRO PARAMETERS"); }
    User& back_in_editor() { return user.sees_no("ELECTRO PARAMETERS").sees("Parameters [MOUSE]"); }

    // Laid well apart, so that a click on the centre of one rail cannot reach another.
    TypeElectroDCC& turnout = lay_electro("W24611", {-120, 60});
    TypeElectroDCC& curved = lay_electro("W24671", {-120, -60});
    TypeElectroDCC& three_way = lay_electro("W24630", {100, 60});
    TypeElectroDCC& uncoupler = lay_electro("S24997", {100, -60});
};

TEST_F(ElectroEditor, ThoseWithoutAnAddressBlink) {
    // Looks for black in a square reaching 20 pixels from the rail's centre in each direction.
    const auto lit = [&](const TypeElectroDCC& electro) {
        const Pixel at = Scrn(rail_of(electro).Centre);
        return count_pixels(Noir, {at.x - 20, at.y - 20, at.x + 20, at.y + 20}) > 0;
    };
    Reglages.CouleurDCC = Jaune;
    turnout.Adresse[0] = 1;
    // The turnout has an address and is checked at a moment when the curved one is lit. In a dark
    // phase the check would pass even if both were blinking.
    user.until("it is lit", [&] { return lit(curved); }).then([&] { EXPECT_FALSE(lit(turnout)); });
    user.until("it is dark", [&] { return !lit(curved); }).until("it is lit again", [&] { return lit(curved); });
    // Leaving the editor must wipe the marks in both phases, so neither colour may remain.
    user.press(_Espace).sees_no("Parameters [MOUSE]").then([] {
        EXPECT_EQ(count_pixels(Noir, work_area()) + count_pixels(Reglages.CouleurDCC, work_area()), 0);
    });
    run();
}

TEST_F(ElectroEditor, EachKindIsGivenItsWiresAndPositions) {
    const TypeElectroDCC& signal = put_signal({0, 90});
    // 256 is the highest address allowed, and the blanks around the name are dropped.
    open(turnout).sees("Address #1 [-1 or 1..256] : -1").enter("256").enter(" Yard ");
    user.sees("\"GREEN Wire\" Position with [TAB]").press(_Entree).sees("Position [TAB] / Validate [SPACE]");
    user.press(_Tab).press(_Espace);

    // A three-way turnout has two addresses and sets two positions by hand. The first goes from 1
    // to 2 with one tab, the second ends at 1, and the third wire gets the 3 that is left over.
    open(three_way).enter("7").sees("Address #2").enter("8").enter("Fan").sees("\"GREEN/GREEN Wire\" Position...");
    user.press(_Entree).press(_Tab).press(_Espace).sees("\"RED/GREEN Wire\" Position.").press(_Entree);
    user.press(_Tab, 3).press(_Espace); // from 3 to 1, past 2 to 3, and to 1

    open(uncoupler).enter("9").enter("").sees("Give \"RED or GREEN\" Wire :").choose("RED Wire ");
    // The tab moves the signal to its second position: the red lamp on the left goes out and the
    // green one on the right lights up.
    back_in_editor().click(Point{0, 90}).enter("10").enter("Exit").press(_Entree).press(_Tab).then([] {
        EXPECT_EQ(colour_at(Scrn({-4, 90})), Fond);
        EXPECT_EQ(colour_at(Scrn({4, 90})), Vert);
    });
    user.press(_Espace).click(rail_of(three_way).Centre, BoutonDroit).sees("Name : Fan, Address(es) : [7,8]");
    user.press('Y').sees("Fan - [7,8]").press(_Escape);
    run();

    EXPECT_THAT(turnout.Adresse, ElementsAre(256, -1));
    EXPECT_EQ(turnout.NomElectro, "Yard");
    EXPECT_THAT(turnout.PosReelle, ElementsAre(2, 1, testing::_));
    EXPECT_THAT(three_way.Adresse, ElementsAre(7, 8));
    EXPECT_THAT(three_way.PosReelle, ElementsAre(2, 1, 3));
    EXPECT_EQ(three_way.NumPosActive, 1);
    EXPECT_EQ(uncoupler.PosDCC[0], PosDCCRed);
    EXPECT_EQ(signal.NumPosActive, 2);
}

TEST_F(ElectroEditor, ASharedAddressTakesTheOtherTurnoutsWireButNeverAThreeWays) {
    turnout.Adresse[0] = 5;
    turnout.PosDCC[0] = PosDCCRed;
    three_way.Adresse = {7, 8};
    uncoupler.Adresse[0] = 9;
    uncoupler.PosDCC[0] = PosDCCRed;
    // 8 is the second address of the three-way turnout, which shares neither of its two.
    open(curved).enter("8").sees("This Address is already used by a 2x2-Coil Electro...").press(_Espace);
    open(three_way).enter("7").enter("9").sees("One of these Addresses is already used").press(_Espace);
    open(three_way).enter("6").enter("6").sees("2x2-Coil Electro must be different !").press(_Espace);
    open(curved).enter("5").sees("another Electro. Continue anyway ?").press('N');
    back_in_editor().then([&] { EXPECT_FALSE(curved.Est_Adresse()); });
    // Sharing with the uncoupler starts from the green wire although the uncoupler uses red.
    // Sharing with the plain turnout, in the next step, takes over that turnout's red wire.
    open(curved).enter("9").press('Y').enter("").sees("\"GREEN Wire\" Position").press(_Espace, 2);
    open(curved).enter("5").press('Y').enter("").sees("\"RED Wire\" Position").press(_Espace, 2);
    run();
    EXPECT_THAT(three_way.Adresse, ElementsAre(7, 8));
    EXPECT_EQ(curved.Adresse[0], 5);
    EXPECT_EQ(curved.PosDCC[0], PosDCCRed);
    EXPECT_THAT(curved.PosReelle, ElementsAre(32, 12, testing::_)) << "the rail stays as the dialog before left it";
}

TEST_F(ElectroEditor, CancellingKeepsTheElectroAndMinusOneTakesItsAddressesAway) {
    // Values unlike those of a new electro, so that a reset would show as well as a change. The
    // last two members are passed back to keep the link to the rail.
    three_way = {{7, 8}, "Fan", {3, 2, 1}, {0, 1}, 3, 3, three_way.ElectroDCC, three_way.ElectroDCCPtr};
    for (const char* address : {"0", "257", "-2", "x"})
        open(three_way).enter(address).sees_no("ELECTRO PARAMETERS");
    open(three_way).enter("1").enter("2").press(_Escape);
    // Cancels as late as possible, after new addresses, a name and positions have been entered;
    // none of them may reach the electro.
    open(three_way).enter("1").enter("2").enter("New").press(_Espace, 3).press(_Tab).press(_Escape);
    back_in_editor().then([&] {
        EXPECT_THAT(three_way, testing::FieldsAre(ElementsAre(7, 8), "Fan", ElementsAre(3, 2, 1), ElementsAre(0, 1), 3,
                                                  3, testing::_, testing::_));
    });
    // The first address is accepted as 7, but -1 for the second clears both.
    open(three_way).press(_Entree).enter("-1");
    back_in_editor();
    run();
    EXPECT_THAT(three_way.Adresse, ElementsAre(-1, -1));
}

using ElectroDrawing = DigitalEditors;

TEST_F(ElectroDrawing, ATurnoutThatIsTurnedRoundShowsTheRoutesItWasGiven) {
    TypeElectroDCC& electro = lay_electro("W24671", {});
    electro.Adresse[0] = 1;
    electro.PosReelle = {12, 32};
    Retourner_Rail(rail_of(electro));
    Definir_Echelle(6);
    // Turning the rail exchanges its ends 1 and 2, so the route given as 12 must now be drawn as
    // 21, and 32 as 31.
    for (const auto& [position, route] : {std::pair{1, 21}, {2, 31}}) {
        // A copy carries the expected route, so the rail itself is not told which one to show.
        TypeRail expected = rail_of(electro);
        expected.NumEltActif = static_cast<std::uint8_t>(route);
        Effacer_PlanDeTravail();
        Tracer_Rail(expected, {Bleu, Rouge, Bleu, Bleu});
        const auto picture = picture_of(work_area());

        electro.NumPosActive = position;
        // Wiped again, or the expected drawing would still be there and hide a route that was not
        // drawn.
        Effacer_PlanDeTravail();
        Tracer_Electro(electro, {Bleu, Rouge});
        EXPECT_TRUE(picture_of(work_area()) == picture) << "position " << position;
    }
}

} // namespace
