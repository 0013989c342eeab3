#include "export/postscript.h"

#include "export/postscript_text.h"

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
        const double half = a4.Cadre().X - EcartPS;
        ListePointsPlanche = {{-half, -100}, {half, 100}};
    }

    /// Four curves from the origin down and back up: 72 wide and 36 deep.
    static void lay_u() {
        for (Extremite end{{}, 270}; ListeRails.size() < 4;)
            end = Sortie_Rail(lay_piece(end, {36, 45}));
    }

    static std::string section(const std::string& name, const FormatPapier& format = a4) {
        const std::string rest =
            after(after(Document_PostScript(format, ""), "% " + name + " :\r\n"), "LW SLW [] SD\r\n");
        return rest.substr(0, rest.find("\r\n\r\n") + 2);
    }

    struct Page {
        FormatPapier format;
        std::string text;
    };

    /// The box of the ink of each document's first page, in points of the paper, as Ghostscript measures it.
    static std::vector<Boite> bounding_boxes(const std::vector<std::string>& documents) {
        CommandLine command{"gs", "-q", "-dBATCH", "-dNOPAUSE", "-sDEVICE=bbox"};
        for (std::size_t i = 0; i < documents.size(); ++i) {
            command.push_back("ink" + std::to_string(i) + ".ps");
            write_file(command.back(), documents[i]);
        }
        const Outcome outcome = run_program(command);
        std::vector<Boite> boxes(documents.size());
        std::string rest = outcome.errors;
        for (Boite& box : boxes) {
            rest = after(rest, "HiResBoundingBox:");
            std::istringstream(rest) >> box.Min.X >> box.Min.Y >> box.Max.X >> box.Max.Y;
            EXPECT_LT(box.Min.X, box.Max.X) << outcome.errors;
        }
        return boxes;
    }

    /// The box of the ink of each page's objects, the frame and the title taken away, in points from its centre.
    static std::vector<Boite> inks(const std::vector<Page>& pages) {
        std::vector<std::string> documents;
        for (const auto& [format, page] : pages)
            documents.push_back(page.substr(0, page.find("NP", page.find("setlinejoin"))) + after(page, ") show"));
        std::vector<Boite> drawn;
        for (std::size_t i = 0; const Boite& paper : bounding_boxes(documents)) {
            // The page lies turned on the paper: its X runs up it, its Y from its right edge to its left.
            const auto [x, y] = pages[i++].format.DemiPage();
            drawn.push_back({{paper.Min.Y - x, y - paper.Max.X}, {paper.Max.Y - x, y - paper.Min.X}});
        }
        return drawn;
    }

    static Boite ink() { return inks({{a4, Document_PostScript(a4, "")}})[0]; }

    /// Whether the ink stays inside the frame and above the title's strip, off the thin lines that draw them.
    static testing::AssertionResult clear(const FormatPapier& format, const Boite& ink) {
        const auto [x, y] = format.Cadre();
        const double line = 0.1;
        if (-x + line < ink.Min.X && ink.Max.X < x - line && -y + CartouchePS + line < ink.Min.Y &&
            ink.Max.Y < y - line)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "on " << format.nom << " the ink runs from " << ink.Min.X << ' '
                                           << ink.Min.Y << " to " << ink.Max.X << ' ' << ink.Max.Y;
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

TEST_F(PostScriptPage, TrackThatWouldReachTheStripOrTheFrameIsFittedToTheDrawing) {
    // Each would, at the scale and offsets of its extent.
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
    const Boite area{Point{EcartPS, EcartPS + CartouchePS} - a4.Cadre() - pen,
                     a4.Cadre() - Point{EcartPS, EcartPS} + pen};
    for (const auto& lay : layouts) {
        Detruire_Reseau();
        lay();
        const Boite drawn = ink();
        EXPECT_TRUE(area.Contient(drawn.Min) && area.Contient(drawn.Max))
            << drawn.Min.X << ' ' << drawn.Min.Y << " to " << drawn.Max.X << ' ' << drawn.Max.Y;
        EXPECT_GT(drawn.Etendue().Y, 500);
    }
}

TEST_F(PostScriptPage, TheScaleStaysWhileTheInkKeepsOffTheFrame) {
    ModeTraceDoubleLigne = false;
    const struct {
        double height;
        const char* rails;
    } cases[] = {
        {50, R"(NP -265.748 10.630 MT 265.748 10.630 LT S
NP -265.748 15.945 MT -265.748 5.315 LT S
NP 265.748 15.945 MT 265.748 5.315 LT S
)"},
        // The ticks reach up into the gap above the drawing, and not as far as the frame.
        {100, R"(NP -265.748 276.378 MT 265.748 276.378 LT S
NP -265.748 281.693 MT -265.748 271.063 LT S
NP 265.748 281.693 MT 265.748 271.063 LT S
)"},
    };
    for (const auto& [height, rails] : cases) {
        Detruire_Reseau();
        ListePointsPlanche = {{0, 0}, {100, 100}};
        lay_piece({{0, height}, 0}, {100});
        EXPECT_EQ(section("Rails"), crlf(rails));
    }
}

TEST_F(PostScriptPage, PlainLayoutsKeepTheScaleAndTheOffsetsOfTheirExtent) {
    // Their ink reaches past the drawing into the gap round it, but keeps off the strip and the frame.
    const auto first_oval = [] {
        const std::vector<std::string> side{"S24188", "S24188", "S24188", "S24188", "C24130",
                                            "C24130", "C24130", "C24130", "C24130", "C24130"};
        lay_row(side, lay_row(side));
    };
    const auto circle = [] { lay_row(std::vector<std::string>(12, "C24130")); };
    const struct {
        std::function<void()> lay;
        int paper;
        /// Of the rails, at the scale and offsets of the layout's extent.
        const char* first_line;
    } cases[] = {
        {first_oval, 1, "NP -280.623 -154.205 MT -191.593 0.000 178.060 240.000 270.000 A -191.593 -178.060 LT S"},
        {first_oval, 2, "NP -361.498 -198.646 MT -246.810 0.000 229.377 240.000 270.000 A -246.810 -229.377 LT S"},
        {first_oval, 3, "NP -213.227 -117.170 MT -145.579 0.000 135.296 240.000 270.000 A -145.579 -135.296 LT S"},
        {first_oval, 4, "NP -253.664 -139.391 MT -173.187 0.000 160.954 240.000 270.000 A -173.187 -160.954 LT S"},
        {first_oval, 5, "NP -299.303 -164.469 MT -204.346 0.000 189.913 240.000 270.000 A -204.346 -189.913 LT S"},
        {first_oval, 6, "NP -424.092 -233.042 MT -289.545 0.000 269.094 240.000 270.000 A -289.545 -269.094 LT S"},
        {first_oval, 7, "NP -206.965 -113.729 MT -141.303 0.000 131.323 240.000 270.000 A -141.303 -131.323 LT S"},
        {first_oval, 8, "NP -370.413 -203.545 MT -252.896 0.000 235.034 240.000 270.000 A -252.896 -235.034 LT S"},
        {first_oval, 9, "NP -256.848 -141.140 MT -175.361 0.000 162.975 240.000 270.000 A -175.361 -162.975 LT S"},
        {circle, 3, "NP -80.748 -129.230 MT 0.000 10.630 161.496 240.000 270.000 A 0.000 -150.866 LT S"},
        {circle, 7, "NP -86.811 -139.731 MT 0.000 10.630 173.622 240.000 270.000 A 0.000 -162.992 LT S"},
        {[] { load_example("STATION.LYO"); }, 4, "NP -200.570 -144.856 MT -158.606 -144.856 LT S"},
        // The U's outer rail and ticks reach into the gap below the drawing.
        {[] {
             lay_u();
             lay_piece({{}, 90}, {16});
         },
         1, "NP -374.740 106.345 MT -374.740 268.395 LT S"},
        // Nearly as tall as the drawing and centred on the page, whose centre lies below the drawing's, it sinks into
        // the gap, but not as far as the strip.
        {[] {
             lay_u();
             lay_piece({{0, 11}, 0}, {72});
         },
         8, "NP -481.277 327.536 MT 481.277 327.536 LT S"},
    };
    ModeTraceDoubleLigne = true;
    std::vector<Page> pages;
    for (const auto& [lay, paper, first_line] : cases) {
        Detruire_Reseau();
        lay();
        const FormatPapier& format = FormatsPapier[paper - 1];
        const std::string rails = section("Rails", format);
        EXPECT_EQ(rails.substr(0, rails.find("\r\n")), first_line) << format.nom;
        pages.push_back({format, Document_PostScript(format, "")});
    }
    const std::vector<Boite> drawn = inks(pages);
    for (std::size_t i = 0; i < pages.size(); ++i)
        EXPECT_TRUE(clear(pages[i].format, drawn[i]));
}

TEST_F(PostScriptPage, ATextPrintsInsideTheBoxThatTheLayoutCountsItBy) {
    lay("S24188");
    Annotations::Inserer({Annotation{.Texte = "a"}});
    const std::string page = Document_PostScript(a4, "");
    const auto part = [&](const std::string& from, const std::string& to) {
        const std::size_t start = page.find(from);
        return page.substr(start, page.find(to, start) - start);
    };
    const std::string prolog = part("/NP {", "% Mise en page") + part("/TI {", "% Annotations :");
    const struct {
        const char* text;
        bool framed;
    } cases[] = {
        {"!\"#$%&'()*+,-./ 0123456789:;<=>?", false},
        {"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_", false},
        {"abcdefghijklmnopqrstuvwxyz{|}~`", false},
        {"fj", false},
        {"W\x82W", false},
        {"Goods", true},
        {"", true},
    };
    // Of 20 points, centred on (500, 400) of the paper.
    const int size = 20;
    const Point centre{500, 400};
    std::vector<std::string> documents;
    for (const auto& [text, framed] : cases)
        documents.push_back("%!\n" + prolog + "0.2 SLW TI " + std::to_string(size) + " SFSF (" +
                            Convertir_TextePS(text) + ") H 500 400 " + (framed ? "TXTENC" : "TXTNORM") +
                            "\nshowpage\n");
    const std::vector<Boite> drawn = bounding_boxes(documents);
    for (std::size_t i = 0; const auto& [text, framed] : cases) {
        const Boite ink = drawn[i++];
        const auto [min, max] = Boite_TextePS(text, framed);
        // The frame's line stands out of its path by half its width, and a little more as measured.
        const Point line{0.11, 0.11};
        const Boite counted{centre + size * min - line, centre + size * max + line};
        EXPECT_TRUE(counted.Contient(ink.Min) && counted.Contient(ink.Max)) << text;
        // And not much more: less than half an em beyond it either way.
        EXPECT_LT(counted.Etendue().X - ink.Etendue().X, size / 2.0) << text;
        EXPECT_LT(counted.Etendue().Y - ink.Etendue().Y, size / 2.0) << text;
    }
}

TEST_F(PostScriptPage, ATextAddedAtTheEdgeOfTheStationPrintsClearOfTheStripAndTheFrameOnEveryPaper) {
    const Annotation labels[] = {
        // Printed in its face and framed, it reaches further down than its box on the screen.
        {.Texte = "Goods yard entrance", .Centre = {100, -45}, .Direction = 1, .Encadre = 1, .Taille = 0.6},
        // And this one further to the right.
        {.Texte = "Westbound Mainline to Kingsbridge", .Centre = {255, 0}, .Encadre = 1},
    };
    for (const Annotation& label : labels) {
        load_example("STATION.LYO");
        Annotations::Inserer({label});
        std::vector<Page> pages;
        for (const FormatPapier& format : FormatsPapier)
            pages.push_back({format, Document_PostScript(format, "Station")});
        const std::vector<Boite> drawn = inks(pages);
        for (std::size_t i = 0; i < pages.size(); ++i)
            EXPECT_TRUE(clear(pages[i].format, drawn[i])) << label.Texte;
    }
}

TEST_F(PostScriptPage, GhostscriptRendersTheExample) {
    load_example("STATION.LYO");
    for (const bool double_line : {false, true}) {
        ModeTraceDoubleLigne = double_line;
        export_to("PostScript").sees("Page Format").choose("A4").sees("Layout title").enter("Station :-)");
        user.sees("File name [.PS]").enter("page").sees("* PostScript File saved as : C:\\PAGE.PS *").press(_Espace);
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
