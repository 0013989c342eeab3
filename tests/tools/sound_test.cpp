#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

/// The samples as sox decodes them, 0 being silence.
std::vector<int> decoded(const fs::path& sound) {
    std::FILE* sox = popen(("sox -D '" + sound.string() + "' -t u8 -").c_str(), "r");
    std::vector<int> samples;
    for (int byte; (byte = std::fgetc(sox)) != EOF;)
        samples.push_back(byte - 128);
    EXPECT_EQ(pclose(sox), 0);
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
        EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(30), testing::Lt(127)));
    }
}

} // namespace
