/*
 * Decodes the shipped sounds with the sox program and checks that nothing is lost and that they
 * begin and end at the silent level.
 */
#include "support/process.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

/// The samples as sox decodes them, 0 being silence.
std::vector<int> decoded(const fs::path& sound) {
    // -D turns off dithering, which could add noise to the samples and spoil the exact comparisons
    // with 0.
    const Outcome sox = run_program({"sox", "-D", sound, "-t", "u8", "-"});
    EXPECT_EQ(sox.status, 0) << sox.errors;
    std::vector<int> samples;
    for (const unsigned char byte : sox.output)
        samples.push_back(byte - 128);
    return samples;
}

TEST(ShippedSounds, SoxReadsThemWholeAndTheyStartAndEndInSilence) {
    constexpr std::size_t framing = 33; // header, block header and terminator
    const fs::path directory = PROGRAM_DIR;
    std::vector<fs::path> sounds(fs::directory_iterator(directory / "SOUNDS"), {});
    EXPECT_FALSE(sounds.empty());
    sounds.push_back(directory / "PRESENTE.VOC");
    for (const fs::path& sound : sounds) {
        SCOPED_TRACE(sound);
        EXPECT_THAT(sound.filename().string(), testing::MatchesRegex("[A-Z0-9]{1,8}\\.VOC"));
        const std::vector<int> samples = decoded(sound);
        ASSERT_EQ(samples.size(), file_size(sound) - framing);
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        // The top of an unsigned byte, 255, becomes 127 here, so a peak below that has not hit the
        // ceiling.
        EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(30), testing::Lt(127)));
    }
}

} // namespace
