// A sound file, synthesised from a score. Times are in seconds, and '#' starts a comment.
//
//     voice ATTACK RELEASE BEND    starts a new timbre, whose notes swell for ATTACK and die away for RELEASE after
//                                  their length; while they do, they are up to BEND semitones flat
//     partial RATIO LEVEL DECAY    adds to it a sine at RATIO times the pitch, which halves every DECAY (0: never)
//     noise RATIO LEVEL DECAY Q    adds a band of noise there instead, the narrower the greater Q
//     play START LENGTH LEVEL NOTE...    sounds the notes together: A4 is 440 Hz, Bb4 a semitone above
//     echo DELAY LEVEL             repeats all that was played, fainter each time
//     peak LEVEL                   scales all that was played; 1 is the loudest that the file can hold

#include "tools/compilers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace tools {
namespace {

constexpr int sample_microseconds = 45;
constexpr double sample_rate = 1e6 / sample_microseconds;
constexpr double longest_time = 30;
constexpr double silence = 128;
constexpr double full_swing = 127;

std::size_t to_samples(double seconds) {
    return static_cast<std::size_t>(seconds * sample_rate);
}

/// Rises from 0 to 1 as `t` does, with no corner at either end.
double ease(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double read_pitch(Words& words) {
    const std::string note = words.word();
    const std::size_t step = std::string_view("C D EF G A B").find(note.front());
    const bool flat = note.size() == 3 && note[1] == 'b';
    if (step == std::string_view::npos || note.size() != (flat ? 3 : 2) || note.back() < '0' || note.back() > '8')
        words.refuse("'" + note + "' is not a note");
    constexpr int a4 = 4 * 12 + 9;
    const int semitone = (note.back() - '0') * 12 + static_cast<int>(step) - flat;
    return 440 * std::exp2((semitone - a4) / 12.0);
}

struct Partial {
    double ratio;
    double level;
    double decay;
    double q = 0; ///< 0 for a sine
};

/// One partial as it sounds. `step` is its frequency in radians per sample.
class Oscillator {
public:
    double sine(double step) { return std::sin(phase_ += step); }

    /// White noise through a two-pole resonator, scaled to the same power whatever its band.
    double noise(double step, double q, std::minstd_rand& random) {
        const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        const double pole = std::exp(-step / (2 * q));
        const double out = white + 2 * pole * std::cos(step) * last_ - pole * pole * before_;
        const double band = (out - before_) * std::sqrt(1 - pole * pole);
        before_ = last_;
        last_ = out;
        return band;
    }

private:
    double phase_ = 0;
    double last_ = 0;
    double before_ = 0;
};

struct Voice {
    double attack = 0;
    double release = 0;
    double bend = 0;
    std::vector<Partial> partials;
};

struct Note {
    double start;
    double length;
    double level;
    double pitch = 0;
};

class Synthesiser {
public:
    void obey(const Line& line) {
        Words words(line);
        if (words.accept("voice"))
            voice_ = {words.number(0.001, longest_time), words.number(0.001, longest_time), words.number(0, 12)};
        else if (words.accept("partial"))
            add_partial(words);
        else if (words.accept("noise"))
            add_noise(words);
        else if (words.accept("play"))
            play(words);
        else if (words.accept("echo"))
            echo(words);
        else if (words.accept("peak"))
            scale_to(words.number(0, 1));
        words.expect_end();
    }

    std::string samples() const {
        std::string bytes;
        for (const double level : mix_)
            bytes += static_cast<char>(std::lround(silence + full_swing * std::clamp(level, -1.0, 1.0)));
        return bytes;
    }

private:
    void add_partial(Words& words) {
        voice_.partials.push_back({words.number(0.01, 100), words.number(0, 1), words.number(0, longest_time)});
    }

    void add_noise(Words& words) {
        add_partial(words);
        voice_.partials.back().q = words.number(0.1, 1000);
    }

    void play(Words& words) {
        Note note{words.number(0, longest_time), words.number(0, longest_time), words.number(0, 1)};
        do {
            note.pitch = read_pitch(words);
            for (const Partial& partial : voice_.partials) {
                if (note.pitch * partial.ratio >= sample_rate / 2)
                    words.refuse("a partial of this note is too high for the sample rate");
                mix_in(note, partial);
            }
        } while (!words.at_end());
    }

    void mix_in(const Note& note, const Partial& partial) {
        const std::size_t first = to_samples(note.start);
        const std::size_t count = to_samples(note.length + voice_.release);
        mix_.resize(std::max(mix_.size(), first + count));
        const double true_step = 2 * std::numbers::pi * note.pitch * partial.ratio / sample_rate;
        Oscillator oscillator;
        for (std::size_t i = 0; i < count; ++i) {
            const double time = static_cast<double>(i) / sample_rate;
            const double swell = ease(time / voice_.attack) * ease(1 - (time - note.length) / voice_.release);
            const double fade = partial.decay > 0 ? std::exp2(-time / partial.decay) : 1;
            const double step = true_step * std::exp2(voice_.bend * (swell - 1) / 12);
            const double wave = partial.q > 0 ? oscillator.noise(step, partial.q, random_) : oscillator.sine(step);
            mix_[first + i] += note.level * partial.level * swell * fade * wave;
        }
    }

    void echo(Words& words) {
        const std::size_t delay = to_samples(words.number(0.001, 1));
        const double level = words.number(0.01, 0.8);
        const auto audible_repeats = static_cast<std::size_t>(std::log(full_swing) / -std::log(level));
        mix_.resize(mix_.size() + delay * audible_repeats);
        for (std::size_t i = delay; i < mix_.size(); ++i)
            mix_[i] += level * mix_[i - delay];
    }

    void scale_to(double peak) {
        double loudest = 1 / full_swing;
        for (const double level : mix_)
            loudest = std::max(loudest, std::abs(level));
        for (double& level : mix_)
            level *= peak / loudest;
    }

    Voice voice_;
    std::vector<double> mix_;
    std::minstd_rand random_;
};

std::string little_endian(std::size_t value, int bytes) {
    std::string text;
    for (; bytes > 0; --bytes, value >>= 8)
        text += static_cast<char>(value & 0xFF);
    return text;
}

std::string to_voc(const std::string& samples) {
    constexpr std::size_t header_size = 26;
    constexpr std::size_t version = 0x010A;
    constexpr char sound_block = 1;
    constexpr char time_constant = static_cast<char>(256 - sample_microseconds);
    constexpr char not_packed = 0;
    constexpr char terminator = 0;
    const std::string header = "Creative Voice File\x1A" + little_endian(header_size, 2) + little_endian(version, 2) +
                               little_endian(~version + 0x1234, 2);
    const std::string block = std::string{time_constant, not_packed} + samples;
    return header + sound_block + little_endian(block.size(), 3) + block + terminator;
}

} // namespace

std::string compile_sound(const Source& source) {
    Synthesiser synthesiser;
    for (const Line& line : source)
        synthesiser.obey(line);
    return to_voc(synthesiser.samples());
}

} // namespace tools
