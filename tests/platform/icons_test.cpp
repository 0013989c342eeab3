/*
 * Checks the icon file's parser and the buttons drawn with its pictures. Analyser_Icones() fills a
 * shared store that Dessin_Icone() and the button lists read by name, so a test loads its file
 * before it looks up or draws. Clicks are simulated by setting the global Click, and drawing is
 * checked pixel by pixel.
 */
#include "platform/icons.h"

#include "support/story.h"

namespace {

using namespace std::string_literals;
using Icons = Story;

// Lays out one icon as the file holds it: length of the name, name, width, height, pixels. Each of
// the three numbers has one byte.
std::string entry(const std::string& name, const TypeDessin& picture) {
    return static_cast<char>(name.size()) + name + static_cast<char>(picture.width) +
           static_cast<char>(picture.height) + graphics::to_saved_form(picture);
}

TEST_F(Icons, TheLastPictureOfANameCountsAndADamagedOneIsBlank) {
    const TypeDessin red{2, 1, {Rouge, Rouge}}, green{1, 2, {Vert, Vert}};
    std::string lying = entry("lying", red);
    // One length byte, five letters, width and height fill bytes 0 to 7, so byte 9 lies within the
    // pixels. The size stays right, and the entry after this one is still found.
    lying[9] = '\x7F';
    const std::string file = entry("twice", red) + entry(std::string(25, 'n'), red) + lying + entry("twice", green);
    Analyser_Icones(file + '\0' + entry("after the end", red));
    EXPECT_EQ(*Dessin_Icone("twice"), green);
    EXPECT_EQ(*Dessin_Icone(std::string(20, 'n')), red);
    EXPECT_EQ(*Dessin_Icone("lying"), (TypeDessin{2, 1, {Blanc, Blanc}}));
    EXPECT_EQ(Dessin_Icone("after the end"), nullptr);

    // Cuts the file at each length short of the whole. No result is compared: loading and drawing
    // just have to survive an icon that is missing or incomplete.
    for (std::size_t size = 0; size < file.size(); ++size) {
        Analyser_Icones(file.substr(0, size));
        TypeListeIcones buttons;
        buttons.Definir_Icone("Name", "twice", {}, {});
        buttons.Dessiner_Liste_Icones();
    }
    // Claims 255 by 255 pixels and supplies two bytes.
    Analyser_Icones("\x01x\xFF\xFF\0\0"s);
    EXPECT_THAT(Dessin_Icone("x")->pixels, testing::Each(Blanc));
}

TEST_F(Icons, OnlyTheFaceOfTheTopmostButtonAnswersAndOnlyWhenEnabled) {
    TypeListeIcones buttons;
    buttons.Definir_Icone("~Under", {}, {100, 100}, {});
    buttons.Definir_Icone("Over", {}, {120, 100}, {});
    buttons.Dessiner_Liste_Icones();
    const auto under = [&](Pixel place) {
        Click = place;
        return buttons.Icone_Clicke();
    };
    // The bevel takes x = 100 to 102 and does not answer; the face begins at 103.
    EXPECT_EQ(under({102, 110}), "");
    EXPECT_EQ(under({103, 103}), "~Under");
    EXPECT_EQ(under({130, 110}), "Over");
    buttons.Activer_Icone("Over", false);
    // A disabled button still covers the one beneath it, so the click reaches neither.
    EXPECT_EQ(under({130, 110}), "");
    EXPECT_FALSE(on_screen("Over"));
    buttons.Activer_Icone("Over", true);
    EXPECT_TRUE(on_screen("Over"));
}

TEST_F(Icons, ARaisedButtonWithItsHotLetterAndItsVeil) {
    using Pixels = std::vector<std::pair<Pixel, Couleur>>;
    const auto expect_pixels = [](const Pixels& pixels) {
        for (const auto& [pixel, colour] : pixels)
            EXPECT_EQ(colour_at(pixel), colour) << pixel.x << ", " << pixel.y;
    };
    TypeListeIcones buttons;
    buttons.Definir_Icone("~Ab", {}, {100, 100}, {Blanc, Bleu}); // to (130, 123)
    buttons.Dessiner_Liste_Icones();
    expect_pixels({
        {{100, 100}, GrisClair}, // where the two bevels meet, the lit one is on top
        {{130, 100}, GrisClair},
        {{129, 101}, GrisClair},
        {{130, 101}, GrisSombre},
        {{100, 123}, GrisClair},
        {{101, 123}, GrisSombre},
        {{130, 123}, GrisSombre},
        {{102, 110}, GrisClair}, // three pixels of bevel, then the face
        {{128, 110}, GrisSombre},
        {{103, 103}, Blanc},
        {{127, 120}, Blanc},
        {{131, 110}, Fond},
        {{106, 117}, Blanc}, // the hot letter's line, under the first letter
        {{107, 117}, Bleu},
        {{115, 117}, Bleu},
        {{116, 117}, Blanc},
    });
    // The veil paints alternate pixels in the face's colour and leaves the bevel as it was.
    buttons.Activer_Icone("~Ab", false);
    expect_pixels(
        {{{102, 110}, GrisClair}, {{107, 117}, Blanc}, {{108, 117}, Bleu}, {{109, 117}, Blanc}}); // a checkerboard
}

} // namespace
