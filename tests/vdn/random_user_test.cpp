// A random user at VDN, with an interface and its s88 modules on COM1. A few fixed seeds run here; a long run is
//
//     VDN_RANDOM_MINUTES=15 VDN_RANDOM_SEED=1 build/tests/tests/tests --gtest_filter='RandomUser*'
//
// which plays seed after seed for that many minutes at each program, and prints the seed of the first that fails.
// That seed alone, again: VDN_RANDOM_MINUTES=0.01 VDN_RANDOM_SEED=<seed> ... --gtest_filter='RandomUserAtVdn*'.

#include "digital/digital_file.h"
#include "editor/layout_file.h"
#include "model/catalogue.h"
#include "model/contacts.h"
#include "model/layout.h"
#include "model/rails.h"
#include "pc/disk.h"
#include "platform/view.h"
#include "support/headless_interface.h"
#include "support/random_user.h"
#include "support/story.h"
#include "vdn/program.h"

namespace {

namespace fs = std::filesystem;

/// A file that the user saved, as it was then, with the catalogue that was loaded.
struct SavedFile {
    fs::file_time_type written;
    std::string bytes;
    TypeCatalogue catalogue;
    bool by_user = true; ///< not as the test put it there
};

class RandomUserAtVdn : public Machine {
protected:
    static constexpr int contacts = 64;

    void play(RandomUser& random) {
        SCOPED_TRACE("seed " + std::to_string(random.seed()));
        start_afresh(home.path());
        interface.emplace();
        const bool expert = random.chance(40);
        home.configure("NiveauUtilisation", expert ? "2" : "1");
        for (const char* name : {"STATION.LYO", "STATION.DCC"})
            fs::copy_file(fs::path(EXAMPLES_DIR) / name, home.path() / name);
        saved_.clear();
        note_saves(false);

        random.landmarks = landmarks;
        random.places = objects_on_screen;
        random.before_step = [&] { look_after(random); };
        actor = [&] { return user.next_step().empty() ? random.act() : user.act(); };
        for (bool first = true; !random.tired() && !HasFailure();) {
            // The first session of each seed begins in its own place, so that a few seeds see them all.
            const Start start = static_cast<Start>(first ? random.seed() % 5 : random.pick(5));
            first = false;
            begin(start, expert);
            const Outcome outcome = outcome_of([&] {
                return Programme_VDN(start == Start::empty && random.chance(30) ? Arguments{} : Arguments{"/S"});
            });
            EXPECT_EQ(outcome.status, 0) << outcome.output;
            EXPECT_FALSE(interface->port_open()) << outcome.output;
            EXPECT_FALSE(interface->coil_on()) << "a coil was left powered";
        }
        actor = [this] { return user.act(); };
        if (!HasFailure())
            load_saved_files();
    }

    enum class Start { empty, layout, digital, suspended, running };

    /// Where a session begins. Most menus want a layout, and the run loop wants digital data and a port.
    void begin(Start start, bool expert) {
        if (start == Start::layout)
            user.press(_AltD).press(_AltL).choose("STATION").press(_AltE);
        if (start < Start::digital)
            return;
        user.press(_AltC);
        if (!expert)
            user.sees("only for MAERKLIN").press('Y');
        user.press(_AltD).choose("STATION").sees("<DIGITAL CTRL> Menu");
        if (start < Start::suspended)
            return;
        user.press(_AltR).sees("COM1: [").press(_Entree).sees("seems to be correct").press(_Entree).sees("SUSPENDED");
        if (start == Start::running)
            user.press(_AltR).sees("safe but slow").press('Y').sees("RUNNING");
    }

    /// What the interface was told, as it reads it.
    struct Sent {
        int starts = 0;
        int switchings = 0;
        int polls = 0;
        bool address_next = false;
    } sent;
    int reloaded = 0;

    void count(int byte) {
        if (std::exchange(sent.address_next, false))
            return;
        sent.starts += byte == 96;
        sent.polls += byte > 128;
        sent.switchings += byte == 33 || byte == 34;
        sent.address_next = byte < 32 || (byte > 32 && byte < 96);
    }

    /// The rails, turnouts among them, and the contacts.
    static std::vector<host::PointerMoved> objects_on_screen() {
        std::vector<host::PointerMoved> places;
        for (const TypeRail& rail : ListeRails)
            places.push_back(place_of(rail.Centre));
        for (const TypeFeedback& contact : TabFeedbacks)
            if (contact.Branche)
                places.push_back(place_of(contact.Position));
        return places;
    }

    static host::PointerMoved place_of(Point point) {
        const Pixel pixel = Scrn(point);
        return {pixel.x, pixel.y};
    }

    /// Runs before each step of the user.
    void look_after(RandomUser& random) {
        if (!interface->port_open() && interface->coil_on())
            throw StoryFailed{"the port closed with a coil powered"};
        // The file chooser goes anywhere; what the user saves stays at home.
        if (!pc::disk::current_directory().starts_with("C:"))
            pc::disk::change_directory("C:\\");
        if (interface->port_open() && random.chance(5))
            interface->set_contact(1 + random.pick(contacts), random.chance(50));
        for (const int byte : interface->take_bytes())
            count(byte);
        note_saves();
    }

    void note_saves(bool by_user = true) {
        for (const auto& entry : fs::directory_iterator(home.path())) {
            const std::string extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".LYO" && extension != ".DCC"))
                continue;
            const auto written = entry.last_write_time();
            auto& file = saved_[entry.path().filename()];
            if (file.written != written)
                file = {written, contents_of(entry.path()), Catalogue, by_user};
        }
    }

    /// Each through the program's own loading, with the catalogue it was saved with, from a directory of its own.
    void load_saved_files() {
        Initialiser_Systeme({"/S"});
        int count = 0;
        for (const auto& [name, file] : saved_) {
            if (!file.by_user)
                continue;
            SCOPED_TRACE(name.string());
            const std::string directory = "loaded" + std::to_string(++count);
            write_file(home.path() / directory / ("LOADED" + name.extension().string()), file.bytes);
            ASSERT_TRUE(pc::disk::change_directory("C:\\" + directory));
            Catalogue = file.catalogue;
            Detruire_Reseau();
            FichierCourant.clear();
            FichierDCCCourant.clear();
            user.choose("LOADED");
            run(name.extension() == ".LYO" ? Charger_Reseau : Charger_DCCReseau);
            EXPECT_THAT(name.extension() == ".LYO" ? FichierCourant : FichierDCCCourant,
                        testing::EndsWith("LOADED" + name.extension().string()));
            ++reloaded;
        }
    }

    const std::map<std::string, std::string> landmarks{
        {"main", "<Main VELDORAN> Menu"},
        {"disk", "<DISK ACCESS> Menu"},
        {"track editor", "Switch"},
        {"tools", "Grid Step"},
        {"flexible", "<FLEXIBLE> Menu"},
        {"annotations", "<ANNOTATIONS> Menu"},
        {"accessories", "<ACCESSORIES> Menu"},
        {"selection", "Clipboard"},
        {"workbench", "<WORKBENCH> Menu"},
        {"digital", "<DIGITAL CTRL> Menu"},
        {"electro editor", "Parameters [MOUSE]"},
        {"loco editor", "LOCO PARAMETERS"},
        {"feedbacks", "<FEEDBACKS> Menu"},
        {"help", "H E L P"},
        {"pop-up bar", "PopUp Menu"},
        {"export chooser", "EXPORT TO ..."},
        {"run suspended", "SUSPENDED"},
        {"run running", "RUNNING"},
        {"save box", "saved as"},
    };

    std::optional<HeadlessInterface> interface;
    std::map<fs::path, SavedFile> saved_;
};

TEST_F(RandomUserAtVdn, NeitherCrashesNorHangsAndLeavesFilesThatLoadAndNoCoilOn) {
    play_seeds(
        {1, 2, 3, 4, 5}, [this](RandomUser& random) { play(random); }, 200, 6000);
    std::cout << "The interface was told to go " << sent.starts << " times, to switch " << sent.switchings
              << " times, and to read its modules " << sent.polls << " times; " << reloaded
              << " saved files were loaded again\n";
}

} // namespace
