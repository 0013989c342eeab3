/*
 * Checks the drawings made by Document_DXF, first as text and then as files judged by an outside
 * program. The small tests build a layout of a few objects, turn the document into a compact
 * listing and compare it with the one expected. The last test exports an example through the
 * menus, in both output formats, and has each file audited.
 */
#include "export/dxf.h"

#include "exporting.h"

#include <sstream>

namespace {

using namespace testing;
using namespace std::string_literals;

class DxfDrawing : public Exporting {
protected:
    /// The groups as "code=value", an entity or a comment to a line.
    static std::string groups(bool three_dimensions) {
        // The file is a run of line pairs, a code and then its value. Lines end in CR LF: getline
        // stops at the CR and ignore() skips the LF. Codes are padded to three characters, which
        // StrCompact undoes, so "  0" and "LINE" become "0=LINE" on a new line.
        std::istringstream file(Document_DXF(three_dimensions));
        std::string text;
        for (std::string code, value;
             std::getline(file, code, '\r').ignore() && std::getline(file, value, '\r').ignore();) {
            EXPECT_EQ(code.size(), 3U);
            text += (code == "  0" || code == "999" ? "\n" : " ") + StrCompact(code) + "=" + value;
        }
        return text;
    }
};

TEST_F(DxfDrawing, TheHeaderAndTheTables) {
    lay_piece({{12.5, -1}, 0}, {30});
    // The extent must leave this text out: EXTMAX stays at 42.500, the end of a rail of 30 that
    // starts at 12.5.
    Annotations::Inserer({Annotation{.Texte = "Far away", .Centre = {500, 500}}});
    EXPECT_THAT(groups(false), StartsWith("\n999=-- DXF-2D File created by "));
    // Codes 30 and 31 carry the z coordinates, which a flat drawing leaves out.
    EXPECT_THAT(groups(false), Not(AnyOf(HasSubstr(" 30="), HasSubstr(" 31="))));
    EXPECT_THAT(groups(true), StartsWith("\n999=-- DXF-3D File created by "));
    EXPECT_THAT(after(groups(true), ")\n"),
                StartsWith("0=SECTION 2=HEADER 9=$EXTMIN 10=12.500 20=-1.000 30=0.000 9=$EXTMAX 10=42.500 20=-1.000 "
                           "30=0.000 9=$LIMMIN 10=12.500 20=-1.000 9=$LIMMAX 10=42.500 20=-1.000 9=$TEXTSTYLE "
                           "7=STANDARD 9=$TEXTSIZE 40=80.000 9=$PLINEWID 40=0.035 9=$LTSCALE 40=1.000 9=$COORDS 70=1 "
                           R"(9=$CELTYPE 6=BYLAYER 9=$CLAYER 8=0 9=$CECOLOR 62=7 9=$MENU 1=acad
0=ENDSEC
0=SECTION 2=TABLES
0=TABLE 2=LTYPE 70=4
0=LTYPE 2=CONTINUOUS 70=64 3=Solid line 72=65 73=0 40=0.000
0=LTYPE 2=DOTTED 70=64 3=Dotted line 72=65 73=2 40=0.250 49=0.000 49=-0.250
0=LTYPE 2=DASHDOTTED 70=64 3=Dashed line 72=65 73=4 40=1.000 49=0.500 49=-0.250 49=0.000 49=-0.250
0=LTYPE 2=LARGEDOTTED 70=64 3=Large-dotted line 72=65 73=2 40=0.750 49=0.500 49=-0.250
0=ENDTAB
0=TABLE 2=LAYER 70=4
0=LAYER 2=0 70=64 62=7 6=CONTINUOUS
0=LAYER 2=1 70=64 62=1 6=DOTTED
0=LAYER 2=2 70=64 62=2 6=DASHDOTTED
0=LAYER 2=3 70=64 62=3 6=LARGEDOTTED
0=ENDTAB
0=ENDSEC
0=SECTION 2=BLOCKS
0=ENDSEC
0=SECTION 2=ENTITIES
999=-- Rails
0=LINE 8=0 6=CONTINUOUS 39=1.000 62=7 10=12.500 20=-1.000 30=0.000 11=42.500 21=-1.000 31=0.000
)"));
}

// Two points still make a closed baseboard, so its line is drawn there and back. The flexible
// track of 9 becomes three lines of 3. Track in a broken line style gets a continuous stroke
// across its ends, 2 long, or 4 at the start of a rail with Heurtoir. DXF arcs run anticlockwise,
// so the curve that turns right from (0, 0) to (10, -10) is given from 0 to 90 degrees about (0,
// -10).
TEST_F(DxfDrawing, EachKindOfObject) {
    ListePointsPlanche = {{0, 0}, {50, 0}};
    place_signal(Rouge, Vert);
    FlexRail::Inserer({CoupePointille, {0, 0}, {9, 0}, {0}});
    lay_piece({}, {5}).Reference = "$";
    lay_piece({}, {10, -90}, Pont | Pointille | Heurtoir);
    EXPECT_EQ(after(groups(false), "2=ENTITIES"), R"(
999=-- Planche
0=LINE 8=1 6=CONTINUOUS 62=1 39=3.000 10=0.000 20=0.000 11=50.000 21=0.000
0=LINE 8=1 6=CONTINUOUS 62=1 39=3.000 10=50.000 20=0.000 11=0.000 21=0.000
999=-- Accessoires
0=LINE 8=2 6=CONTINUOUS 62=2 39=1.000 10=0.000 20=0.000 11=8.000 21=0.000
0=LINE 8=2 6=CONTINUOUS 62=2 39=1.000 10=8.000 20=0.000 11=8.000 21=5.000
0=LINE 8=2 6=CONTINUOUS 62=2 39=1.000 10=8.000 20=5.000 11=0.000 21=5.000
0=LINE 8=2 6=CONTINUOUS 62=2 39=1.000 10=0.000 20=5.000 11=0.000 21=0.000
0=CIRCLE 8=2 6=CONTINUOUS 62=2 39=1.000 10=2.000 20=2.500 40=1.000
0=CIRCLE 8=2 6=CONTINUOUS 62=2 39=1.000 10=6.000 20=2.500 40=1.000
999=-- Flexibles
0=LINE 8=0 6=LARGEDOTTED 39=1.000 62=3 10=0.000 20=0.000 11=3.000 21=0.000
0=LINE 8=0 6=LARGEDOTTED 39=1.000 62=3 10=3.000 20=0.000 11=6.000 21=0.000
0=LINE 8=0 6=LARGEDOTTED 39=1.000 62=3 10=6.000 20=0.000 11=9.000 21=0.000
0=LINE 8=0 6=CONTINUOUS 39=1.000 62=3 10=0.000 20=1.000 11=0.000 21=-1.000
0=LINE 8=0 6=CONTINUOUS 39=1.000 62=3 10=9.000 20=-1.000 11=9.000 21=1.000
999=--
999=-- Rails
0=ARC 8=0 6=DOTTED 39=3.000 62=7 10=0.000 20=-10.000 40=10.000 50=0.000 51=90.000
0=LINE 8=0 6=CONTINUOUS 39=3.000 62=7 10=0.000 20=2.000 11=0.000 21=-2.000
0=LINE 8=0 6=CONTINUOUS 39=1.000 62=7 10=11.000 20=-10.000 11=9.000 21=-10.000
0=LINE 8=0 6=CONTINUOUS 39=1.000 62=7 10=0.000 20=0.000 11=5.000 21=0.000
0=ENDSEC
0=EOF)");
}

// The curve from (-4, 0) to (0, 4) bends at (-1, 1), halfway between the middle of its chord, (-2,
// 2), and the centre of the junction. The other curve is the same one turned half round.
TEST_F(DxfDrawing, AJunctionsCurvesAreTwoLinesEach) {
    Rails::Inserer(Construire_Rail({"X", Normal, TypeClasse::Jonction, {{8, 90}, {8}}}, {{-4, 0}, 0}));
    EXPECT_THAT(groups(false), HasSubstr(R"(10=-4.000 20=0.000 11=-1.000 21=1.000
0=LINE 8=0 6=CONTINUOUS 39=1.000 62=7 10=-1.000 20=1.000 11=0.000 21=4.000
0=LINE 8=0 6=CONTINUOUS 39=1.000 62=7 10=4.000 20=0.000 11=1.000 21=-1.000
0=LINE 8=0 6=CONTINUOUS 39=1.000 62=7 10=1.000 20=-1.000 11=0.000 21=-4.000
0=ENDSEC)"));
}

TEST_F(DxfDrawing, AnAuditFindsNothingInTheExample) {
    load_example("STATION.LYO");
    // The first pair is spelled out so that the type of the list can be deduced; the second then
    // follows it.
    for (const auto& [item, name] : {std::pair{"THREE-Dim", "3D.DXF"}, {"TWO-Dim", "2D.DXF"}}) {
        export_to("DXF File").sees("Output Format").choose(item).sees("[.DXF]").enter(name);
        user.sees("* DXF File saved as : C:\\"s + name + " *").press(_Espace);
        // Runs within the loop, because the file must exist before it is read and audited.
        run();
        // The first two characters of the file name, "3D" or "2D", are also what the title line
        // must say.
        EXPECT_THAT(contents_of(name), StartsWith("999\r\n-- DXF-" + std::string(name, 2)));
        // Needs ezdxf installed at this path. Its error output is shown if the audit does not come
        // out as expected.
        const Outcome outcome = run_program({"/usr/bin/ezdxf", "audit", name});
        EXPECT_THAT(outcome.output, HasSubstr("No errors found.")) << outcome.errors;
    }
}

} // namespace
