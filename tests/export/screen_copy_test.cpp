/*
 * Exports the screen to printers and bitmap files through a scripted user and compares the result
 * with the screen as it was prepared for copying. The fixture queues the answers to the dialogues,
 * run() plays them, and prepared_screen() makes the picture to expect. Paper turns a printer's
 * bytes back into dots, and dots_of() reduces the screen to the same form. SlowPrinter stands in
 * for a device that stalls or goes away. The VDN_LPT variables name the devices and are set before
 * the job runs.
 */
#include "export/screen_copy.h"

#include "export/bitmap.h"
#include "exporting.h"
#include "model/current_rail.h"
#include "platform/view.h"
#include "support/real_window.h"

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace testing;
using graphics::Image;

/// A printer behind a FIFO, with room for one page of memory. It takes bytes only when told to.
class SlowPrinter {
public:
    explicit SlowPrinter(const std::filesystem::path& fifo) {
        ::mkfifo(fifo.c_str(), 0600);
        // A FIFO without a reader refuses a non-blocking writer, so the read end is open before
        // the program prints. O_NONBLOCK keeps this open from waiting for a writer in its turn.
        end_ = host::Descriptor(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        ::fcntl(end_.number(), F_SETPIPE_SZ, 1);
        setenv("VDN_LPT1", fifo.c_str(), 1);
    }

    void take() {
        std::array<char, 65536> bytes;
        // An empty pipe gives -1 and one without a writer gives 0; both leave the text as it was,
        // so this can be polled.
        if (const auto count = ::read(end_.number(), bytes.data(), bytes.size()); count > 0)
            taken.append(bytes.data(), count);
    }
    void unplug() { end_ = host::Descriptor(); }

    std::string taken;

private:
    host::Descriptor end_;
};

/// Reads a printer's stream back into the dots of a screen.
class Paper {
public:
    // The stream is only viewed, so the caller's string has to outlive the Paper.
    Paper(std::string_view stream, int width, int height)
        : dots{width, height, std::vector<Couleur>(width * height)}, rest_(stream) {}

    // Each raster row holds one screen column, beginning with the rightmost, and its bytes run
    // down that column. With 61 bytes a row reaches y = 487 on a screen of 480 lines; a dot set in
    // the last byte falls past the end of the pixels and makes at() throw, so that byte has to be
    // blank.
    void read_pcl(const std::string& opening, const std::string& closing, int row_bytes) {
        expect(opening);
        for (int x = dots.width - 1; x >= 0; --x) {
            expect("\033*b" + std::to_string(row_bytes) + "W");
            for (int i = 0; i < row_bytes; ++i)
                read_byte({x, 8 * i}, {0, 1});
        }
        if (rest_ != closing)
            throw std::runtime_error("bad end of job");
    }

    // Each band covers eight screen columns, and its bytes climb from the bottom line to the top.
    // The band head used below ends in the count 0340 + 1 * 256 = 480, one byte for each line.
    void read_epson(const std::string& band_head) {
        expect("\0333\030");
        for (int x = 0; !rest_.empty(); x += 8) {
            expect(band_head);
            for (int y = dots.height - 1; y >= 0; --y)
                read_byte({x, y}, {1, 0});
            expect("\r\n");
        }
    }

    Image dots;

private:
    void expect(const std::string& command) {
        if (!rest_.starts_with(command))
            throw std::runtime_error("missing " + PrintToString(command));
        rest_.remove_prefix(command.size());
    }

    // The highest bit is the dot at `at`, and each lower bit lies one step further. On an
    // exhausted stream at(0) throws before remove_prefix() is reached.
    void read_byte(Pixel at, Pixel step) {
        for (int bit = 0x80; bit != 0; bit >>= 1, at = at + step)
            if (rest_.at(0) & bit)
                dots.pixels.at(at.y * dots.width + at.x) = 1;
        rest_.remove_prefix(1);
    }

    std::string_view rest_;
};

Image dots_of(Image screen) {
    for (Couleur& colour : screen.pixels)
        colour = colour != Fond;
    return screen;
}

class ScreenCopy : public Exporting {
protected:
    ScreenCopy() { load_example("STATION.LYO"); }

    User& give_parameters() {
        user.sees("Layout title (75").enter("My yard").sees("Layout designer").enter("Me");
        return user.sees("10-07-2026  /  09:05").press(_Entree);
    }

    /// What a copy with those parameters has to show.
    Image prepared_screen() {
        give_parameters();
        run([] { Choisir_Parametres_HardCopy(); });
        return picture_of(Ecran.bounds());
    }

    User& print_on_epson() {
        export_to("Epson").sees("PORT").choose("LPT1:");
        return give_parameters();
    }

    static bool is_epson_copy(const std::string& stream, const Image& screen) {
        Paper paper(stream, 640, 480);
        paper.read_epson("\033*\005\340\001");
        return paper.dots == dots_of(screen);
    }
};

TEST_F(ScreenCopy, TheScreenIsPreparedWithoutMenuOrCurrentRail) {
    Tracer_Reseau(true);
    // Taken before the current rail is drawn, so that the comparison shows whether preparing the
    // screen removed it.
    const Image plain = picture_of(work_area());
    RailCourant = &ListeRails.front();
    Tracer_RailCourant();
    prepared_screen();
    EXPECT_TRUE(picture_of(work_area()) == plain);
    EXPECT_LT(find_text(Ecran, "My yard").value().y, dYIcones);
    EXPECT_TRUE(on_screen("10-07-2026  /  09:05") && on_screen("Designer : Me"));
}

TEST_F(ScreenCopy, TheDesignerIsKeptOnceEntered) {
    // The two presses pass the port and the title. Enter keeps the designer although the job is
    // then given up, while text still being typed at Escape is dropped.
    export_to("Epson").press(_Entree, 2).sees("designer").enter("First").sees("Design date").press(_Escape);
    export_to("Epson").press(_Entree, 2).sees("First").type(" and second").press(_Escape);
    run();
    EXPECT_EQ(Reglages.Designer, "First");
}

TEST_F(ScreenCopy, NetpbmReadsTheBitmapBackToTheScreen) {
    // The portrait of 350 rows has padding.
    for (const auto& [mode, setting, size] : {std::tuple{"VGA", "Landscape", 153718U}, {"EGA", "Portrait", 112758U}}) {
        // Both sizes are 118 bytes of headers and palette plus half a byte per dot. VGA landscape
        // has 320 * 480 = 153600 bytes of dots. EGA portrait has rows of 350 / 2 = 175 bytes,
        // padded to 176, and 176 * 640 = 112640.
        home.configure("PiloteGraphique", mode);
        start();
        load_example("STATION.LYO");
        export_to("BitMap").sees("page-setting").choose(setting).sees("Palette").choose("16 Colour").enter(mode);
        give_parameters().sees("* BitMap File saved as : ").sees("Disk Access").sees_no("My yard").press(_Espace);
        run();

        const std::string name = std::string(mode) + ".BMP";
        EXPECT_EQ(contents_of(name).size(), size);
        EXPECT_EQ(contents_of(name).substr(52, 2), "\x1A\xA0");
        const Outcome read = run_program({"bmptopnm", name});
        write_file("read.ppm", read.output);
        const bool portrait = setting == std::string("Portrait");
        const std::string upright = run_program({"pamflip", portrait ? "-cw" : "-null", "read.ppm"}).output;

        const Image screen = prepared_screen();
        std::string expected = "P6\n640 " + std::to_string(screen.height) + "\n255\n";
        for (const Couleur colour : screen.pixels) {
            // Fond and Blanc trade places, so the background comes out as paper. Levels of 0 to 63
            // become 0 to 252.
            const auto [r, g, b] = PaletteCouleur63[colour == Fond ? Blanc : colour == Blanc ? Fond : colour];
            expected += {static_cast<char>(4 * r), static_cast<char>(4 * g), static_cast<char>(4 * b)};
        }
        EXPECT_TRUE(upright == expected) << setting << read.errors;
    }
}

TEST_F(ScreenCopy, TheBitmapsPalettes) {
    PaletteCouleur63[0] = {1, 2, 3};
    PaletteCouleur63[1] = {10, 0, 0};
    PaletteCouleur63[15] = {0, 50, 0};
    using enum PaletteBMP;
    // Entries are blue, green, red and zero. Paper 1 swaps colours 0 and 1, so {10, 0, 0} comes
    // first as 0, 0, 40 and {1, 2, 3} follows as 12, 8, 4. Paper 17 is none of the sixteen colours
    // and swaps nothing. In Gris, 118 is 0.59 * 200 and 12 is 0.3 * 40.
    const struct {
        PaletteBMP palette;
        Couleur paper;
        std::vector<int> first_two_entries;
    } cases[] = {
        {Couleurs, 1, {0, 0, 40, 0, 12, 8, 4, 0}},        {Couleurs, 15, {0, 200, 0, 0, 0, 0, 40, 0}},
        {Couleurs, 17, {12, 8, 4, 0, 0, 0, 40, 0}},       {Gris, 15, {118, 118, 118, 0, 12, 12, 12, 0}},
        {NoirEtBlanc, 1, {0, 0, 0, 0, 255, 255, 255, 0}}, {NoirEtBlanc, 4, {255, 255, 255, 0, 0, 0, 0, 0}},
    };
    for (const auto& [palette, paper, entries] : cases) {
        Reglages.CouleurFondImpression = paper;
        const std::string file = Document_BitMap({2, 1, {0, 1}}, OrientationBMP::Paysage, palette);
        EXPECT_THAT(std::vector<std::uint8_t>(&file[54], &file[62]), ElementsAreArray(entries));
    }
}

TEST_F(ScreenCopy, TheThreePrintersGetTheScreenWithoutTheProgressWindow) {
    setenv("VDN_LPT1", "epson", 1);
    setenv("VDN_LPT2", "laser", 1);
    setenv("VDN_LPT3", "ink", 1);
    // The opening expected below starts with this text, so the job has to be appended to the file.
    write_file("ink", "earlier job");
    export_to("LaserJet").sees("PORT").choose("LPT2:").sees("RESOLUTION").choose("300 dpi");
    give_parameters().sees("HardCopy on HP LaserJet completed").press(_Espace);
    export_to("DeskJet").sees("PORT").choose("LPT3:").sees("RESOLUTION").choose("75  dpi");
    give_parameters().sees("HardCopy on HP DeskJet completed").press(_Espace);
    print_on_epson().sees("HardCopy on EPSON-IBM completed").sees("<Main VELDORAN> Menu").press(_Espace);
    run();

    const Image screen = prepared_screen();
    for (const auto& [file, opening, closing] : {std::tuple{"laser", "\033E\033*t300R\033&a3C\033*r1A", "\033*rB\033E"},
                                                 {"ink", "earlier job\033E\033*t75R\033*r1A", "\033*rbC\033E"}}) {
        const std::string stream = contents_of(file);
        Paper paper(stream, 640, 480);
        paper.read_pcl(opening, closing, 61);
        EXPECT_TRUE(paper.dots == dots_of(screen)) << file;
    }
    EXPECT_TRUE(is_epson_copy(contents_of("epson"), screen));
}

TEST_F(ScreenCopy, APortWithoutAPrinterIsAnError) {
    ::mkfifo("unread", 0600);
    // /dev/full can be opened but fails each write with ENOSPC. The FIFO has no reader, so an open
    // that waited for one would hang here.
    for (const char* device : {"", "nowhere/printer", "/dev/lp-unplugged", "/dev/full", "unread"}) {
        setenv("VDN_LPT1", device, 1);
        export_to("LaserJet").press(_Entree, 2);
        give_parameters().sees("* Error(s) while printing on LPT1: (HP LaserJet) *").press(_Espace);
        run();
    }
}

TEST_F(ScreenCopy, ASlowPrinterIsWaitedForWithTheWindowAlive) {
    SlowPrinter printer("printer");
    std::vector<int> pie_sizes;
    // The question stands for 30 s, longer than the 20 s that fail a silent printer in the next
    // test, and the job still has to go on after N.
    print_on_epson().sees("PROGRESS").close_window().sees("discarding").pause(30s).press('N');
    // Each round waits less than that limit and then frees a page at most. The stream has 80 bands
    // of 487 bytes, about 39 KB, so with pages of 4 KB the rest is left for until() to drain.
    for (int i = 0; i < 6; ++i) {
        user.press(_Escape).pause(15s).then([&] {
            pie_sizes.push_back(std::ranges::count(headless::desktop.frame, BleuClair));
            printer.take();
        });
    }
    user.until("the job is over", [&] { return printer.take(), on_screen("completed"); }).press(_Espace);
    run();
    // Finding no neighbour that is equal or smaller means that the pie grew from each round to the
    // next.
    EXPECT_TRUE(std::ranges::adjacent_find(pie_sizes, std::greater_equal()) == pie_sizes.end())
        << PrintToString(pie_sizes);
    EXPECT_TRUE(is_epson_copy(printer.taken, prepared_screen()));
}

TEST_F(ScreenCopy, APrinterThatStopsTakingBytesIsAnError) {
    for (const bool unplugged : {false, true}) {
        SlowPrinter printer("printer");
        print_on_epson().sees("PROGRESS").pause(1s);
        if (unplugged)
            user.then([&] { printer.unplug(); });
        // A silent printer is given up only after a wait, but a write to a FIFO whose read end is
        // gone fails at once, so one second is enough.
        user.pause(unplugged ? 1s : 20s).then([] {
            EXPECT_TRUE(on_screen("* Error(s) while printing on LPT1: (EPSON-IBM) *"));
        });
        user.press(_Espace);
        std::signal(SIGPIPE, SIG_IGN); // as the real program does
        run();
    }
}

TEST(RealPrinting, ASignalEndsTheProgramWhileItWaitsForThePrinter) {
    Home home;
    // Being const it can neither take() nor unplug(), so the pipe fills up and the program is
    // still waiting when the signal comes. It is made before the window starts, so that VDN_LPT1
    // is already set.
    const SlowPrinter printer(home.path() / "printer");
    std::filesystem::copy(EXAMPLES_DIR "/STATION.LYO", home.path());
    RealWindow window(home);
    window.start({"VDN", "/S"}).sees("WELCOME").move({5, 400});
    window.press("alt+d").sees("DAT File");
    const graphics::Canvas empty = window.screen();
    window.press("alt+l").sees("STATION").press("Return").sees_no("STATION").sees_change(empty,
                                                                                         RealWindow::plan_pixels);
    window.press("Escape").sees("<Main").press("alt+x").sees("EXPORT TO").click("Epson").press("Return");
    window.sees("CONFIRMATION").type("y").sees("PORT").press("Return");
    window.sees("title").press("Return").sees("designer").press("Return").sees("date").press("Return").sees("PROGRESS");
    window.program().signal(SIGTERM);
    EXPECT_EQ(window.finish().status, 128 + SIGTERM);
}

} // namespace
