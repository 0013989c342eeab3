// A random user at SETUPVDN. A few fixed seeds run here; a long run is
//
//     VDN_RANDOM_MINUTES=15 VDN_RANDOM_SEED=1 build/tests/tests/tests --gtest_filter='RandomUser*'
//
// which plays seed after seed for that many minutes at each program, and prints the seed of the first that fails.
// That seed alone, again: VDN_RANDOM_MINUTES=0.01 VDN_RANDOM_SEED=<seed> ... --gtest_filter='RandomUserAtSetup*'.

#include "model/catalogue.h"
#include "setup/program.h"
#include "support/random_user.h"
#include "support/story.h"

namespace {

namespace fs = std::filesystem;

class RandomUserAtSetup : public Machine {
protected:
    void play(RandomUser& random) {
        SCOPED_TRACE("seed " + std::to_string(random.seed()));
        start_afresh(home.path());
        fs::copy_file(fs::path(PROGRAM_DIR) / "C-TRACK.DAT", home.path() / "TRACKS.DAT");
        written_.clear();

        random.landmarks = landmarks;
        random.before_step = [this] { check_catalogues(); };
        actor = [&] { return user.next_step().empty() ? random.act() : user.act(); };
        while (!random.tired() && !HasFailure()) {
            // Most of the program is behind a name that it accepts.
            switch (random.pick(3)) {
            case 0: user.press('1').enter("NEW" + std::to_string(random.pick(3))).enter("Mine").press(_Entree); break;
            case 1: user.press('2').enter("TRACKS"); break;
            default: break;
            }
            const Outcome outcome = outcome_of(Programme_SETUPVDN);
            EXPECT_EQ(outcome.status, 0) << outcome.output;
            check_catalogues();
        }
        actor = [this] { return user.act(); };
    }

    /// Every catalogue, each time it has been written, loads.
    void check_catalogues() {
        for (const auto& entry : fs::directory_iterator(home.path())) {
            if (!entry.is_regular_file() || entry.path().extension() != ".DAT")
                continue;
            const auto written = entry.last_write_time();
            if (std::exchange(written_[entry.path()], written) == written)
                continue;
            const std::string text = contents_of(entry.path());
            if (!Analyser_Catalogue(text))
                throw StoryFailed{"the catalogue " + entry.path().filename().string() + " does not load:\n" + text};
            ++loaded;
        }
    }

    const std::map<std::string, std::string> landmarks{
        {"main screen", "* SETUPVDN 1.11"},
        {"characteristics", "CHARACTERISTICS"},
        {"list of rails", "LIST OF RAILS"},
        {"piece", "* Type : "},
        {"preview", "add this rail ?"},
        {"help", "H E L P"},
        {"read me", "README.TXT"},
        {"farewell", "DON'T FORGET"},
        {"written", " : OK *"},
        {"leaving", "return to OS now ?"},
    };

    std::map<fs::path, fs::file_time_type> written_;
    int loaded = 0;
};

TEST_F(RandomUserAtSetup, NeitherCrashesNorHangsAndEveryCatalogueItWritesLoads) {
    play_seeds(
        {1, 2, 3}, [this](RandomUser& random) { play(random); }, 300, 3000);
    std::cout << loaded << " catalogues, each as it was written, were loaded again\n";
}

} // namespace
