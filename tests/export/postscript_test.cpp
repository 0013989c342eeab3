#include "export/postscript.h"

#include "exporting.h"

#include <sstream>

namespace {

using namespace testing;
namespace fs = std::filesystem;

constexpr FormatPapier a4 = FormatsPapier[4];

class PostScriptPage : public Exporting {
protected:
    /// Has one unit of the layout be one point, and the origin the page's centre, whatever else is laid near it.
    static void fix_scale() {
        const double half = a4.Dessin().Max.X;
        ListePointsPlanche = {{-half, -100}, {half, 100}};
    }

    /// Four curves from the origin down and back up: 72 wide and 36 deep.
    static void lay_u() {
        for (Extremite end{{}, 270}; ListeRails.size() < 4;)
            end = Sortie_Rail(lay_piece(end, {36, 45}));
    }

    static std::string section(const std::string& name) {
        const std::string rest = after(after(Document_PostScript(a4, ""), "% " + name + " :\r\n"), "LW SLW [] SD\r\n");
        return rest.substr(0, rest.find("\r\n\r\n") + 2);
    }

    /// The box of the ink of the layout's objects, the frame taken away, in points from the page's centre.
    static Boite ink() {
        const std::string page = Document_PostScript(a4, "");
        write_file("ink.ps", page.substr(0, page.find("NP -406.772")) + after(page, ") show"));
        const Outcome outcome = run_program({"gs", "-q", "-dBATCH", "-dNOPAUSE", "-sDEVICE=bbox", "ink.ps"});
        Boite paper;
        std::istringstream(after(outcome.errors, "HiResBoundingBox:")) >> paper.Min.X >> paper.Min.Y >> paper.Max.X >>
            paper.Max.Y;
        EXPECT_LT(paper.Min.X, paper.Max.X) << outcome.errors;
        // The page lies turned on the paper: its X runs up the paper, its Y from the paper's right edge to its left.
        const auto [x, y] = a4.DemiPage();
        return {{paper.Min.Y - x, y - paper.Max.X}, {paper.Max.Y - x, y - paper.Min.X}};
    }
};

TEST_F(PostScriptPage, ASingleStraightFromTheFirstLineToTheLast) {
    ModeTraceDoubleLigne = false;
    lay_piece({{10, 5}, 0}, {100});
    const std::string page = Document_PostScript(a4, "Yard (old) \\ \x82t\x82");
    EXPECT_THAT(page, StartsWith("%!PS-Adobe-3.0\r\n%%Title: VELDORAN"));
    EXPECT_EQ(occurrences(page.substr(0, page.find("% Mise")), "\r\n"), 31);
    EXPECT_EQ(after(page, "/A { arc } bind def"), crlf(R"(

% Mise en page : A4  (21.0x29.7cm)
% --------------
297.638 420.945 translate 90.0 rotate 1.0 1.0 scale
0 setlinecap 2 setlinejoin
LW SLW [] SD
NP -406.772 -262.205 MT
406.772 -262.205 LT S
NP -406.772 -283.465 MT
-406.772 283.465 LT
406.772 283.465 LT
406.772 -283.465 LT
CP clip S
/Times-Roman findfont 20.0 scalefont setfont
-401.811 -278.504 MT (Yard \(old\) \\  t ) show

% Rails :
% -------
LW SLW [] SD
NP -399.685 0.000 MT 399.685 0.000 LT S
NP -399.685 7.994 MT -399.685 -7.994 LT S
NP 399.685 7.994 MT 399.685 -7.994 LT S

showpage

% End of PostScript File

)"));
}

TEST_F(PostScriptPage, ElementsWithTheirStylesTicksAndMarks) {
    const auto uncoupler = [](const char* reference) {
        TypeRail& rail = lay_piece({}, {8}, Normal | CoupePointille);
        rail.Classe = TypeClasse::RailDroitSpecial;
        rail.Reference = reference;
    };
    const struct {
        bool double_line;
        std::function<void()> lay;
        const char* lines;
    } cases[] = {
        {true, [] { lay_piece({}, {10}, Normal | Heurtoir | Pointille); }, R"([0.50 DW mul 4.00 DW mul] SD
NP 0.000 1.000 MT 10.000 1.000 LT S
NP 0.000 -1.000 MT 10.000 -1.000 LT S
[] SD
LW 7.00 mul SLW
NP 0.000 2.000 MT 0.000 -2.000 LT S
LW SLW
NP 10.000 1.000 MT 10.000 -1.000 LT S
)"},
        {true,
         [] {
             lay_piece({}, {10, 90});
         },
         R"(NP 0.000 1.000 MT 0.000 10.000 9.000 270.000 0.000 A 9.000 10.000 LT S
NP 0.000 -1.000 MT 0.000 10.000 11.000 270.000 0.000 A 11.000 10.000 LT S
NP 0.000 1.000 MT 0.000 -1.000 LT S
NP 9.000 10.000 MT 11.000 10.000 LT S
)"},
        {false,
         [] {
             lay_piece({}, {10, -90}, Pont).Reference = "$";
         },
         R"(LW 7.00 mul SLW
NP 10.000 -10.000 MT 0.000 -10.000 10.000 0.000 90.000 A 0.000 0.000 LT S
LW SLW
NP 0.000 1.000 MT 0.000 -1.000 LT S
NP 11.000 -10.000 MT 9.000 -10.000 LT S
)"},
        {false, [&] { uncoupler("$"); }, "[6.00 DW mul] SD\nNP 0.000 0.000 MT 8.000 0.000 LT S\n[] SD\n"},
        {false, [&] { uncoupler("X"); }, R"([6.00 DW mul] SD
NP 0.000 0.000 MT 8.000 0.000 LT S
NP 2.000 2.000 MT 6.000 2.000 LT
6.000 -2.000 LT 2.000 -2.000 LT
2.000 2.000 LT 6.000 -2.000 LT S
NP 2.000 -2.000 MT 6.000 2.000 LT S
[] SD
NP 0.000 1.000 MT 0.000 -1.000 LT S
NP 8.000 1.000 MT 8.000 -1.000 LT S
)"},
        {false,
         [] {
             Rails::Inserer(Construire_Rail({"X", Normal, TypeClasse::CourbeSpeciale, {{4}, {6}}}, {}));
         },
         R"(NP 0.000 0.000 MT 4.000 0.000 LT S
NP 0.000 1.000 MT 0.000 -1.000 LT S
NP 4.000 0.000 MT 10.000 0.000 LT S
NP 10.000 1.000 MT 10.000 -1.000 LT S
)"},
    };
    for (const auto& [double_line, lay, lines] : cases) {
        Detruire_Reseau();
        fix_scale();
        ModeTraceDoubleLigne = double_line;
        lay();
        EXPECT_EQ(section("Rails"), crlf(lines));
    }
}

TEST_F(PostScriptPage, JunctionCurvesFlexibleTrackAndScenery) {
    fix_scale();
    Rails::Inserer(Construire_Rail({"X", Normal, TypeClasse::Jonction, {{6, 90}, {6}}}, {{-3, 0}, 0}));
    FlexRail::Inserer({Normal, {0, 0}, {9, 0}, {0}});
    place_signal(Rouge, GrisSombre);
    Annotations::Inserer({Fleche{{{0, 0}, {9, 0}, {2, 1}, {2, -1}}}});
    Annotations::Inserer({Annotation{.Texte = "a)", .Centre = {3, 4}, .Direction = 1, .Encadre = 1}});

    EXPECT_THAT(section("Rails"), EndsWith(crlf(R"(NP -3.000 1.000 MT -1.000 1.000 0.000 2.000 0.000 4.000 CT S
NP -3.000 -1.000 MT -1.000 -1.000 0.000 0.000 0.000 2.000 CT S
NP 2.000 0.000 MT 0.000 0.000 -1.000 -1.000 -1.000 -3.000 CT S
NP 4.000 0.000 MT 2.000 0.000 1.000 -1.000 1.000 -3.000 CT S
)")));
    EXPECT_THAT(section("Flexibles"), EndsWith(crlf(R"(9.000 1.000 LT
S
NP 0.000 -1.000 MT
3.000 -1.000 LT
6.000 -1.000 LT
9.000 -1.000 LT
S
NP 0.000 1.000 MT 0.000 -1.000 LT
9.000 1.000 MT 9.000 -1.000 LT S
% ----------
)")));
    EXPECT_EQ(section("Accessoires"), crlf(R"(NP 0.000 0.000 MT 8.000 0.000 LT 8.000 5.000 LT 0.000 5.000 LT CP S
NP 2.000 2.500 1.000 0 360 A 0.4 SG F 0.0 SG
NP 6.000 2.500 1.000 0 360 A 0.0 SG
)"));
    EXPECT_THAT(section("Annotations"), EndsWith(crlf(R"( SFSF
(a\)) V 3.000 4.000 TXTENC
NP 0.000 0.000 MT 9.000 0.000 LT 0.000 0.000 MT 2.000 1.000 LT 0.000 0.000 MT 2.000 -1.000 LT CP S
)")));
    EXPECT_THAT(Document_PostScript(a4, ""), HasSubstr(crlf(R"(() show

% Planche :
% ---------
LW 3.50 mul SLW [] SD
-399.685 -100.000 MT
399.685 100.000 LT
CP S

% Initialisation des Annotations :
% --------------------------------
/TI {)")));
}

TEST_F(PostScriptPage, ALongTitleIsCutBetweenWholeEscapes) {
    lay("S24188");
    const std::string start(253, 'a');
    EXPECT_THAT(Document_PostScript(a4, start + ")b"), HasSubstr("(" + start + ") show"));
    EXPECT_THAT(Document_PostScript(a4, start + "bc"), HasSubstr("(" + start + "b) show"));
}

TEST_F(PostScriptPage, NothingLeavesTheDrawingArea) {
    const std::function<void()> layouts[] = {
        [] {
            for (Extremite end{{}, 22.5}; ListeRails.size() < 8;)
                end = Sortie_Rail(lay_piece(end, {36, 45}));
        },
        [] {
            lay_piece({}, {36, -180});
        },
        [] { lay_piece({}, {0.5}); },
        [] { lay_piece({}, {0.0001}); },
        // A U and a straight above one of its ends: the height decides the scale, and the U's outer rail bulges below
        // the layout's extent by less than the gap and the title's strip.
        [] {
            lay_u();
            lay_piece({{}, 90}, {16});
        },
        // The same U with a straight across above it: the width decides the scale, and the layout is nearly as tall as
        // the drawing. Centred on the page's centre, which lies below the drawing's, it would cross the strip.
        [] {
            lay_u();
            lay_piece({{0, 11}, 0}, {72});
        },
    };
    // Half the width of the widest line, which the ink has beyond the path.
    const Point pen{0.35, 0.35};
    const Boite area{a4.Dessin().Min - pen, a4.Dessin().Max + pen};
    for (const auto& lay : layouts) {
        Detruire_Reseau();
        lay();
        const Boite drawn = ink();
        EXPECT_TRUE(area.Contient(drawn.Min) && area.Contient(drawn.Max))
            << drawn.Min.X << ' ' << drawn.Min.Y << " to " << drawn.Max.X << ' ' << drawn.Max.Y;
        EXPECT_GT(drawn.Etendue().Y, 500);
    }
}

TEST_F(PostScriptPage, TheScaleStaysWhileTheTrackStaysInTheDrawingArea) {
    ModeTraceDoubleLigne = false;
    const struct {
        double height;
        const char* rails;
    } cases[] = {
        {50, R"(NP -265.748 10.630 MT 265.748 10.630 LT S
NP -265.748 15.945 MT -265.748 5.315 LT S
NP 265.748 15.945 MT 265.748 5.315 LT S
)"},
        // The ticks reach up into the gap above the drawing.
        {100, R"(NP -263.117 271.116 MT 263.117 271.116 LT S
NP -263.117 276.378 MT -263.117 265.853 LT S
NP 263.117 276.378 MT 263.117 265.853 LT S
)"},
    };
    for (const auto& [height, rails] : cases) {
        Detruire_Reseau();
        ListePointsPlanche = {{0, 0}, {100, 100}};
        lay_piece({{0, height}, 0}, {100});
        EXPECT_EQ(section("Rails"), crlf(rails));
    }
}

TEST_F(PostScriptPage, GhostscriptRendersTheExample) {
    load_example("STATION.LYO");
    for (const bool double_line : {false, true}) {
        ModeTraceDoubleLigne = double_line;
        export_to("PostScript").sees("Page Format").choose("A4").sees("Layout title").enter("Station :-)");
        user.sees("File name [.PS]").enter("page").sees("* PostScript File saved as : PAGE.PS *").press(_Espace);
        run();
        const Outcome outcome =
            run_program({"gs", "-q", "-dBATCH", "-dNOPAUSE", "-sDEVICE=txtwrite", "-o", "-", "PAGE.PS"});
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.errors, "");
        EXPECT_THAT(outcome.output, HasSubstr("Station :-)"));
        EXPECT_EQ(contents_of("PAGE.PS"), Document_PostScript(a4, "Station :-)"));
        EXPECT_GT(ink().Etendue().X, 600);
        fs::remove("PAGE.PS");
    }
}

} // namespace
