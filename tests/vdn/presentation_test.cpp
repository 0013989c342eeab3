/*
 * Plays the opening screen on the headless machine and checks pixels, texts, palette and sound.
 * Tests queue their steps in user, and show then adds the steps that leave the program and runs
 * it, so the other steps must come before the call. The picture files are built in memory from
 * plain blocks in known colours, so that a single pixel tells what is on the screen. The last two
 * tests start the real program in a real window instead.
 */
#include "graphics/picture_file.h"
#include "platform/sound.h"
#include "platform/voc_file.h"
#include "support/headless/devices.h"
#include "support/real_window.h"
#include "support/story.h"
#include "vdn/picture_reader.h"
#include "vdn/program.h"

#include <csignal>
#include <thread>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

const std::string prompt = "*   Press any key or Click to begin this session   *";

/// Its four blocks are in the colours 1 to 4. The palette is black but for the greys given.
std::string picture_file(const std::map<int, char>& greys = {}) {
    // The palette starts at byte 30 with three bytes a colour, so sixteen colours fill the header
    // up to 78. Colour 7, for instance, is at 51 to 53.
    std::string file(78, '\0');
    for (const auto& [colour, level] : greys)
        file.replace(30 + 3 * colour, 3, 3, level);
    for (Couleur colour = 1; const Rect block : graphics::picture_file::blocks)
        file += to_saved_form(
            graphics::Image{block.width(), block.height(), std::vector(block.width() * block.height(), colour++)});
    return file;
}

TEST(PictureReader, TrustsNeitherTheLengthNorTheBlockHeaders) {
    const std::string file = picture_file();
    ASSERT_EQ(file.size(), 153702);
    EXPECT_TRUE(Analyser_Image(file, true));
    // 77 and 78 lie around the end of the header, 20883 stops one byte before the second block,
    // 76891 one byte into the third, and 153701 lacks the last byte.
    for (const std::size_t length : {0, 77, 78, 20883, 76891, 153701})
        EXPECT_FALSE(Analyser_Image(file.substr(0, length), true)) << length;
    EXPECT_TRUE(Analyser_Image(file.substr(0, 132896), false)) << "the bottom band is not needed";
    // The offsets are where the four blocks begin. The first two words of each block are set to
    // 0x7FFF in turn, on a fresh copy, so a single wrong word must be enough to refuse the file.
    for (const std::size_t header : {78, 20884, 76890, 132896})
        for (const std::size_t word : {0, 2})
            EXPECT_FALSE(Analyser_Image(std::string(file).replace(header + word, 2, "\xFF\x7F"), true)) << header;
}

class Presentation : public Machine {
protected:
    /// Plays the script, and leaves by the close button.
    void show(const Arguments& arguments = {}) {
        user.close_window().press('y');
        EXPECT_THAT(outcome_of([&] { return Programme_VDN(arguments); }).output, StartsWith("Thanks"));
    }

    /// Of the bar behind the first status line, in the 640 by 480 mode.
    static Couleur fill() { return colour_at({111, 339}); }
};

TEST_F(Presentation, TheQuitQuestionNeverShowsThePictureInFalseColours) {
    write_file("flat.fnd", picture_file({{7, 63}}));
    const auto shown = [](Couleur corner, bool working_palette) {
        return [=] {
            EXPECT_EQ(colour_at({0, 0}), corner);
            EXPECT_EQ(pc::video::palette() == PaletteCouleur63, working_palette);
        };
    };
    // Under the question the corner is in the background colour with the working palette; once the
    // answer is no, colour 1 of the first block is back without that palette.
    user.sees(prompt).close_window().sees("CONFIRMATION").then(shown(Fond, true));
    user.press('n').sees(prompt).then(shown(1, false));
    show({"/Iflat"});
}

TEST_F(Presentation, ThePictureIsCentredAndTheBoxFitsInEveryMode) {
    write_file("flat.fnd", picture_file({{7, 63}}));
    // The last column is the place of the picture: at 800x600 it leaves (800-640)/2 = 80 at the
    // left and (600-480)/2 = 60 at the top. In the 350 lines of EGA the top and bottom bands are
    // left out, so the corners show blocks 2 and 3 instead of 1 and 4.
    const std::tuple<std::string, std::string, Rect> modes[] = {
        {"EGA", "EGA 640x350 16 Colours ...... OK *", {0, 0, 639, 349}},
        {"VGA", "VGA 640x480 16 Colours ...... OK *", {0, 0, 639, 479}},
        {"VESA800", "VESA 800x600  16 Colours .... OK *", {80, 60, 719, 539}},
        {"VESA1024", "VESA 1024x768 16 Colours .... OK *", {192, 144, 831, 623}},
        {"VESA1280", "VESA 1280x1024 16 Colours ... OK *", {320, 272, 959, 751}},
    };
    for (const auto& [mode, line, place] : modes) {
        home.configure("PiloteGraphique", mode);
        user.sees("* Graphics Mode : " + line).sees(prompt).then([bands = mode != "EGA", place = place] {
            EXPECT_EQ(colour_at(place.top_left()), bands ? 1 : 2);
            EXPECT_EQ(colour_at({place.right, place.bottom}), bands ? 4 : 3);
            const Rect panel = Rect{203, 10, 435, 115}.moved(place.top_left());
            // A text that is not found becomes the pixel 0,0, which lies outside the panel, so it
            // fails the same check.
            for (const std::string text :
                 {"VELDORAN", "v3.0.8", "Distributed as source code", "(c) VELDORAN's authors", "Enjoy the trains"})
                EXPECT_TRUE(panel.inset(4).contains(find_text(Ecran, text).value_or(Pixel{}))) << text;
        });
        show({"/iflat"});
    }
}

TEST_F(Presentation, TheBoxTellsOfTheCardAndTheCatalogue) {
    user.sees("* SoundBlaster Card ...... IRQ=5 DMA=1 Port=0x0220 *");
    user.sees("* DAT File (Rails Characteristics) ... C-TRACK.DAT *");
    show();
    home.configure("sbIRQ", "0");
    home.configure("FichierDAT", "NOWHERE.DAT");
    user.sees("* SoundBlaster Card ..................... NOT USED *");
    user.sees("* DAT File (Rails Characteristics) .......... NONE *");
    show();
}

TEST_F(Presentation, TheBoxTakesTheFirstOfTheBrightestColours) {
    write_file("ties.fnd", picture_file({{5, 40}, {9, 40}}));
    write_file("black.fnd", picture_file());
    for (const auto& [option, colour] : {std::pair{"/Ities", 5}, {"/Iblack", 15}}) {
        user.sees(prompt).then([colour = colour] { EXPECT_EQ(fill(), colour); });
        show({option});
    }
}

TEST_F(Presentation, ThePromptBlinksAndTheTuneLoopsUntilAClick) {
    // A pixel inside the prompt that has the colour of the bar counts as lit; seeing it lit, dark
    // and lit again takes in a whole blink.
    const auto lit = [] { return colour_at({111, 459}) == fill(); };
    user.until("the prompt is lit", lit).until("it is dark", std::not_fn(lit)).until("it is lit again", lit);
    const std::string tune = Analyser_VOC(contents_of(PROGRAM_DIR "/PRESENTE.VOC")).value().echantillons;
    // The samples the device has received, joined in order, must begin with the tune twice over,
    // so a gap or a lost byte between the rounds would show.
    user.until("the tune has been heard twice", [&] {
        std::string heard;
        for (const auto& block : headless::devices.audio)
            heard += block.samples;
        return heard.starts_with(tune + tune);
    });
    user.click(Pixel{320, 240}).sees("WELCOME").then([] { EXPECT_FALSE(sbPlaying); });
    show();
}

TEST_F(Presentation, AMissingTuneOrOneLongerThanAnyIsNoFault) {
    const fs::path tune = home.own_program_directory() / "PRESENTE.VOC";
    // Read first, because the first round removes the file and the second builds a long one from
    // these bytes.
    const std::string sound = contents_of(tune);
    for (const bool missing : {true, false}) {
        if (missing)
            fs::remove(tune);
        else
            write_sparse_file(tune, sound, std::uintmax_t{64} << 30);
        // Escape must end the presentation and no more: taken by the main menu as well, it would
        // ask about discarding.
        user.pause(5s).press(_Escape).sees("WELCOME").sees_no("discarding");
        show();
    }
}

TEST_F(Presentation, TheOptionsSkipItOrShowThePictureAloneFirst) {
    user.sees("WELCOME");
    show({"-p", "/sx"});
    user.pause(1s).sees_no("Graphics Mode").press(_Espace).sees(prompt).press(_Espace).sees("WELCOME");
    // Without a sign in front, s is no option, so here the picture comes alone first and the
    // presentation is not skipped.
    show({"s", "", "-P"});
}

TEST_F(Presentation, ThePictureIsNamedAsTheHostNamesIt) {
    write_file("été/pic.fnd", picture_file({{6, 63}}));
    write_file("Pic.bmp", picture_file({{6, 63}}));
    write_file("PIC.BMP", "another");
    // The first name comes without an extension, the second with one and beside a twin in capitals
    // that holds no picture. The later /Ilater names no file, so taking it would be fatal.
    for (const std::string& option : {"/I" + (home.path() / "été/pic").string(), std::string("-iPic.bmp")}) {
        user.sees(prompt).then([] { EXPECT_EQ(fill(), 6); });
        show({option, "/Ilater"});
    }
}

TEST_F(Presentation, APictureWithRoomBehindItIsShown) {
    write_sparse_file("room.fnd", picture_file({{6, 63}}), TailleMaxFND);
    user.sees(prompt).then([] { EXPECT_EQ(fill(), 6); });
    show({"/Iroom"});
}

TEST_F(Presentation, AMissingDamagedOrTooLongPictureIsFatal) {
    write_file("cut.fnd", picture_file().substr(0, 100000));
    write_sparse_file("long.fnd", picture_file(), TailleMaxFND + 1);
    for (const std::string name : {"CUT", "NONE", "LONG"}) {
        const Outcome outcome = outcome_of([&] { return Programme_VDN({"/I" + name}); });
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.output,
                    StartsWith("Fatal error : PRESENTATION IMAGE FILE '" + name + ".FND' NOT FOUND.\n"));
    }
}

TEST(RealPresentation, OpensTheProgramWithOrWithoutAnAudioDevice) {
    const Home home;
    RealWindow window(home);
    // SDL's dummy driver takes sound and plays none, while no driver is called none, so opening
    // the sound fails.
    for (const char* driver : {"dummy", "none"}) {
        window.start({"VDN"}, {.environment = {{"SDL_AUDIODRIVER", driver}}}).sees(prompt).press("space");
        window.sees("WELCOME").press("Escape").click("YES");
        EXPECT_THAT(window.finish().output, HasSubstr("Thanks for using")) << driver;
    }
}

TEST(RealPresentation, KeysThatComeWithTheOneThatEndsItAreDropped) {
    const Home home;
    RealWindow window(home);
    window.start({"VDN"}).sees(prompt);
    window.program().signal(SIGSTOP); // so that they come in together, as to a busy program
    window.press("space").press("alt+e");
    window.program().signal(SIGCONT);
    window.sees("WELCOME");
    std::this_thread::sleep_for(500ms); // time enough for a menu to open
    window.sees("<Main VELDORAN> Menu").press("Escape").click("YES");
    EXPECT_THAT(window.finish().output, HasSubstr("Thanks for using"));
}

} // namespace
