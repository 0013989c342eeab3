/*
 * Checks the layout report on the screen and as printed. The fixture lays a small known layout and
 * sends printer LPT2 to the file "report"; show() opens the report with a filter, and print_on()
 * must follow it, as it starts from the report on the screen.
 */
#include "exporting.h"

namespace {

using namespace testing;

class LayoutReport : public Exporting {
protected:
    LayoutReport() {
        // LPT2 is the only port given a file here, so printing on LPT3 fails.
        setenv("VDN_LPT2", "report", 1);
        // The flag puts this curve under the filter "Center (3)"; "Dotted (4)" still finds
        // nothing.
        lay("C24130").Statut |= DoublePointille;
        lay_row({"S24188", "S24188"});
        FlexRail::Inserer({Normal, {0, 20}, {12.5, 20}, {0}});
        place_signal(Rouge, Vert);
    }

    User& show(const std::string& filter) { return user.press(_AltI).sees("TRACKS' TYPE").choose(filter); }

    User& print_on(const std::string& port, const std::string& title) {
        user.sees("LAYOUT INFORMATION").press(_Entree).sees("state of layout on LPT ?").press('Y');
        return user.sees("PORT").choose(port).sees("NAME OF LAYOUT").enter(title);
    }

    // Three concentric circles make one turntable in the report; a count of two is reported as an
    // error.
    static void place_turntable_circles(int count) {
        for (int i = 1; i <= count; ++i)
            Accessoires::Inserer({StatutAccessoire::PlaqueTournante, Cercle{{10, 10}, 1.0 * i}});
    }
};

TEST_F(LayoutReport, IsShownAndPrinted) {
    place_turntable_circles(3);
    Catalogue.ListeMemRails.push_back(Catalogue.ListeMemRails.front()); // still counted once
    show("All Tracks").sees("S24188           2").sees("Flexible       12.50cm").sees("Turntables       1");
    // The curve's 18.85, two straights of 18.83 and 12.50 of flexible track add up to 69.01.
    user.sees("* Length : 69.01cm").sees("* Dimension : 38x20cm");
    // A title of blanks is printed as "Untitled Layout".
    print_on("LPT2:", "  ").sees("Layout Information printing completed").press(_Espace);
    run();
    EXPECT_EQ(contents_of("report"),
              crlf("\n"
                   "******************************************************************************\n"
                   "* Untitled Layout                                                            *\n"
                   "******************************************************************************\n"
                   "* Tracks' name : Maerklin H0 C track                                         *\n"
                   "******************************************************************************\n"
                   "\n"
                   "      Reference         Number               Reference         Number\n"
                   "     -----------       --------             -----------       --------\n"
                   "      S24188             2                   C24130             1             \n"
                   "      Flexible         12.50cm               Signals            1             \n"
                   "      Turntables         1             \n"
                   "\n"
                   "* Length : 69.01cm\n"
                   "* Dimension : 38x20cm\n"
                   "\n"
                   "******************************************************************************\n"
                   "\f\n"
                   "\f\n"));
}

TEST_F(LayoutReport, AFilterLeavesOneKindOfTrack) {
    // The length follows the filter as well: 18.85 is the curve alone.
    show("Center (3)").sees("C24130           1").sees("* Length : 18.85cm").sees("* Type : Center (3) Tracks");
    user.sees_no("S24188").sees_no("Flexible").sees_no("Signals").press(_Escape);
    show("Dotted (4)").sees("* No track of this kind has been defined ! *").press(_Espace);
    run();
}

TEST_F(LayoutReport, LargeCountsABrokenTurntableAndAPortWithoutAPrinter) {
    // With the two straights of the fixture this makes 1234, shown with a dot between the
    // thousands.
    lay_row(std::vector<std::string>(1232, "S24188"));
    place_turntable_circles(2);
    show("All Tracks").sees("S24188           1.234").sees("Turntables     *Error*");
    print_on("LPT3:", "Yard").sees("* Error(s) while printing on LPT3: *").press(_Espace);
    run();
    // The failed printing on LPT3 must not end up in the file of LPT2.
    EXPECT_EQ(contents_of("report"), "");
}

} // namespace
