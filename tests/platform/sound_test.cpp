#include "platform/sound.h"

#include "pc/sound_card.h"
#include "platform/errors.h"
#include "platform/voc_file.h"
#include "platform/wait.h"
#include "support/headless/devices.h"
#include "support/story.h"

using namespace std::string_literals;

namespace {

using headless::devices;

// The text contains a zero byte, so the s suffix is needed to keep what follows it.
const std::string header = "Creative Voice File\x1A\x1A\0\x0A\x01\x29\x11"s;

/// At 10,000 samples a second.
std::string voc(const std::string& samples) {
    // The length counts the two bytes before the samples as well, and is stored in three bytes,
    // lowest first. The rate byte 9C is 156, and 1,000,000 / (256 - 156) gives 10,000 a second.
    const std::size_t length = samples.size() + 2;
    return header + '\1' + static_cast<char>(length) + static_cast<char>(length >> 8) +
           static_cast<char>(length >> 16) + "\x9C\0"s + samples + '\0';
}

std::string ramp(std::size_t length) {
    std::string samples(length, '\0');
    // 251 does not divide the block size of 32,000, so the second block starts at 123 and not at 0
    // again; a repeated or swapped block shows.
    for (std::size_t i = 0; i < length; ++i)
        samples[i] = static_cast<char>(i % 251);
    return samples;
}

TEST(VocFile, AWellFormedBlockGivesItsSamplesAloneAndAnyOtherTheRestOfTheFile) {
    // In a sound block of length 5, two bytes precede the three samples. A length of 0 or one past
    // the end cannot be right, and then all that follows the rate byte is taken, its zero
    // included. A block of another type, such as the 5 here, is skipped by its length.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {voc("abc"), "abc"},
        {voc("abc") + "padding", "abc"},
        {header + "\1\5\0\0\x9C\0abc"s, "abc"},
        {header + "\5\3\0\0hi\0\1\5\0\0\x9C\0abc\0"s, "abc"},
        {header + "\1\xFF\xFF\xFF\x9C\0abc"s, "\0abc"s},
        {header + "\1\0\0\0\x9C\0abc"s, "\0abc"s},
        {voc(""), std::nullopt},
        {header + "\1\5\0\0\x9C"s, std::nullopt},
        {header, std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [file, samples] : cases) {
        const auto sound = Analyser_VOC(file);
        EXPECT_EQ(sound ? std::optional(sound->echantillons) : std::nullopt, samples) << testing::PrintToString(file);
    }
}

class Sound : public Story {
protected:
    static bool play(const std::string& samples) {
        write_file("TEST.VOC", voc(samples));
        return PlayVOCSound("TEST.VOC");
    }

    static std::string heard_to_the_end() {
        const auto ended = [] { return sbReady; };
        EXPECT_TRUE(Attendre(ended, 40'000, pc::Listen::nothing));
        std::string samples;
        for (const auto& block : devices.audio)
            samples += block.samples;
        return samples;
    }
};

TEST_F(Sound, EachBlockIsHandedOverBeforeTheLastHasEnded) {
    for (const std::size_t length : {1, 32'000, 50'000, 64'000, 3'200'000}) {
        SCOPED_TRACE(length);
        Temporisation(300);
        EXPECT_FALSE(devices.audio_open);
        devices.audio.clear();

        host::Duration end = host::now();
        ASSERT_TRUE(play(ramp(length)));
        EXPECT_TRUE(heard_to_the_end() == ramp(length));
        EXPECT_EQ(devices.audio.size(), (length + 31'999) / 32'000);
        for (const auto& block : devices.audio) {
            EXPECT_EQ(block.rate, 10'000);
            // The first block is due at once, a later one 100 ms before its predecessor ends. With
            // 50,000 samples the first lasts 3.2 s, so the second has to come within 3.1 s.
            EXPECT_LE(block.given_at, end - (&block == &devices.audio.front() ? 0ms : 100ms));
            end += 100us * std::ssize(block.samples);
        }
        // The sound may be reported as ended early, but by no more than the card's lead.
        EXPECT_GE(host::now(), end - pc::sound_card::lead);
        EXPECT_FALSE(sbPlaying);
    }
}

TEST_F(Sound, AFileLongerThanTheLongestSoundIsRefusedUnread) {
    // The longest, which plays above, is followed by a byte that the reader would skip, or by gigabytes.
    const std::string longest = voc(ramp(3'200'000));
    // The size of the file alone decides: a single byte beyond the longest sound is too much, even
    // one that holds no sample.
    write_file("LONGER.VOC", longest + '\0');
    write_sparse_file("HUGE.VOC", longest, std::uintmax_t{64} << 30);
    for (const char* name : {"LONGER.VOC", "HUGE.VOC"})
        EXPECT_FALSE(PlayVOCSound(name)) << name;
}

TEST_F(Sound, AFileFromSoxIsPlayedAsSoxDecodesIt) {
    ASSERT_EQ(std::system("sox -n -r 11025 -c 1 -b 8 -e unsigned horn.voc synth 4 sine 440 vol 0.5 &&"
                          "sox -D horn.voc horn.u8"),
              0);
    ASSERT_TRUE(PlayVOCSound("HORN.VOC"));
    EXPECT_TRUE(heard_to_the_end() == contents_of("horn.u8"));
    // The rate is stored in one byte, so 11025 cannot be met exactly: 1,000,000 / 91 gives 10989,
    // which is 36 off.
    EXPECT_NEAR(devices.audio.at(0).rate, 11025, 60);
}

TEST_F(Sound, ANewSoundAFailureAndTheEndOfTheProgramEachStopTheOldOne) {
    const auto after_a_start = [](const Action& action) {
        play(ramp(100'000));
        Temporisation(100);
        action();
    };
    after_a_start([] { play("second"); });
    EXPECT_EQ(heard_to_the_end(), "second");

    // A start that fails still silences the old sound: nothing of it may be heard after an empty
    // name, a missing file or one sample too many.
    for (const Action& failure :
         {Action([] { EXPECT_FALSE(PlayVOCSound("")); }), Action([] { EXPECT_FALSE(PlayVOCSound("NONE.VOC")); }),
          Action([] { EXPECT_FALSE(play(ramp(3'200'001))); })}) {
        after_a_start(failure);
        Temporisation(1000);
        EXPECT_EQ(heard_to_the_end(), "");
    }

    after_a_start([] { Executer_Programme([] { Fin_Programme("TEST"); }); });
    EXPECT_FALSE(devices.audio_open);
}

TEST_F(Sound, NoSettingOfTheCardHoldsTheProgramUp) {
    for (const auto& [name, value] : {std::pair{"sbIRQ", "A"}, {"sbIRQ", "FF"}, {"sbDMA", "7"}, {"sbPort", "240"}}) {
        home.configure(name, value);
        start();
        devices.audio.clear();
        EXPECT_TRUE(play("abc"));
        EXPECT_EQ(heard_to_the_end(), "abc") << name;
    }
    devices.audio.clear();
    home.configure("sbPort", "0");
    start();
    EXPECT_TRUE(play("abc"));
    // With port 0 the sound counts as played and ends as usual, but no samples reach the device.
    EXPECT_EQ(heard_to_the_end(), "");

    home.configure("sbIRQ", "0");
    start();
    // With IRQ 0 the call succeeds even for a file that does not exist. sbReady stays false, so
    // waiting for the end here would run into the time limit.
    EXPECT_TRUE(PlayVOCSound("NONE.VOC"));
    EXPECT_FALSE(sbReady);
}

} // namespace
