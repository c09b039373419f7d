// makesounds: makes every sound the program plays, by synthesis.
//
// Like the pictures, the sounds live here as code: noise, oscillators and
// envelopes, nothing recorded. Each is a short mono 16-bit PCM WAV at
// 22050 Hz, small enough to stay under the program's limit per sound; the
// noise comes from a fixed seed, so every build makes the same bytes.
//
// Usage: makesounds OUTPUT_DIR
// Writes OUTPUT_DIR/NAME.wav for every name of src/platform/SoundNames.h and
// OUTPUT_DIR/sounds.qrc, which lists them under :/sounds for the sounds module.

#include "platform/SoundNames.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
// Every sound peaks here: loud enough to hear over a classroom, with room
// below full scale.
constexpr double kPeak = 0.7;

using Samples = std::vector<double>;

// A reproducible white noise in [-1, 1).
class Noise
{
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    double next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return double(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

Samples silence(double seconds)
{
    return Samples(std::size_t(seconds * kRate), 0.0);
}

double timeOf(std::size_t i)
{
    return double(i) / kRate;
}

// A sine whose frequency follows hz(t), added into `out` from `start`
// seconds, shaped by env(t).
void addTone(Samples &out, double start, double seconds, const std::function<double(double)> &hz,
             const std::function<double(double)> &env)
{
    double phase = 0;
    const std::size_t first = std::size_t(start * kRate);
    for (std::size_t i = 0; i < std::size_t(seconds * kRate) && first + i < out.size(); ++i) {
        const double t = timeOf(i);
        out[first + i] += std::sin(phase) * env(t);
        phase += 2 * kPi * hz(t) / kRate;
    }
}

// Noise through a one-pole low-pass whose cut-off follows hz(t), minus its
// own low-passed self below `highPassHz` where that is set: a band that can
// sweep.
void addNoise(Samples &out, double start, double seconds, std::uint32_t seed, const std::function<double(double)> &hz,
              const std::function<double(double)> &env, double highPassHz = 0)
{
    Noise noise(seed);
    double low = 0, lower = 0;
    const double highCoefficient = highPassHz > 0 ? 1 - std::exp(-2 * kPi * highPassHz / kRate) : 0;
    const std::size_t first = std::size_t(start * kRate);
    for (std::size_t i = 0; i < std::size_t(seconds * kRate) && first + i < out.size(); ++i) {
        const double t = timeOf(i);
        const double a = 1 - std::exp(-2 * kPi * hz(t) / kRate);
        low += a * (noise.next() - low);
        lower += highCoefficient * (low - lower);
        out[first + i] += (low - lower) * env(t);
    }
}

// Rises over `attack` seconds, then falls away with time constant `decay`.
std::function<double(double)> strike(double attack, double decay)
{
    return [=](double t) { return t < attack ? t / attack : std::exp(-(t - attack) / decay); };
}

// Rises and falls once over `seconds`, as a sweep does.
std::function<double(double)> swell(double seconds)
{
    return [=](double t) { return std::pow(std::sin(kPi * std::min(t / seconds, 1.0)), 2); };
}

std::function<double(double)> constant(double value)
{
    return [=](double) { return value; };
}

// Bubbles: a quick upward blip, as a bubble bursting.
Samples pop()
{
    Samples s = silence(0.12);
    addTone(s, 0, 0.12, [](double t) { return 380 + 9000 * t; }, strike(0.002, 0.025));
    addNoise(s, 0, 0.01, 7, constant(6000), strike(0.0005, 0.002));
    return s;
}

// Blocks: a low, dull knock.
Samples thud()
{
    Samples s = silence(0.2);
    addTone(s, 0, 0.2, [](double t) { return 140 * std::exp(-t * 6) + 70; }, strike(0.003, 0.05));
    addNoise(s, 0, 0.06, 11, constant(400), strike(0.001, 0.015));
    return s;
}

// Thick lines: a broad sweep of air.
Samples whoosh()
{
    Samples s = silence(0.35);
    addNoise(s, 0, 0.35, 13, [](double t) { return 300 + 5000 * std::sin(kPi * t / 0.35); }, swell(0.35));
    return s;
}

// Thin lines: a lighter, quicker sweep.
Samples swish()
{
    Samples s = silence(0.2);
    addNoise(s, 0, 0.2, 17, [](double t) { return 2000 + 9000 * t / 0.2; }, swell(0.2), 1500);
    return s;
}

// Triangles: the percussion triangle, a bright ringing with partials that
// are not quite in tune.
Samples ping()
{
    Samples s = silence(0.5);
    const double partials[][2] = {{1760, 1.0}, {2640 * 1.01, 0.45}, {4290, 0.25}};
    for (const auto &p : partials) {
        const double hz = p[0], gain = p[1];
        addTone(s, 0, 0.5, [hz](double) { return hz; }, [gain](double t) { return gain * strike(0.001, 0.14)(t); });
    }
    return s;
}

// Spray: a can's hiss.
Samples hiss()
{
    Samples s = silence(0.25);
    addNoise(s, 0, 0.25, 19, constant(9000),
             [](double t) { return std::min(t / 0.02, 1.0) * (t > 0.18 ? std::exp(-(t - 0.18) / 0.03) : 1.0); }, 3000);
    return s;
}

// Rainbow rings: bell-like notes of a chord, each wavering.
Samples shimmer()
{
    Samples s = silence(0.6);
    const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
    for (int n = 0; n < 4; ++n) {
        const double hz = notes[n];
        const double start = n * 0.06;
        addTone(
            s, start, 0.6 - start, [hz, n](double t) { return hz * (1 + 0.006 * std::sin(2 * kPi * (6 + n) * t)); },
            [](double t) { return 0.5 * strike(0.01, 0.18)(t) * (0.75 + 0.25 * std::sin(2 * kPi * 11 * t)); });
    }
    return s;
}

// Hoops: a spring's wobbling rise.
Samples boing()
{
    Samples s = silence(0.4);
    addTone(s, 0, 0.4, [](double t) { return 180 + 160 * t / 0.4 + 70 * std::sin(2 * kPi * 11 * t) * std::exp(-t * 5); },
            strike(0.004, 0.15));
    return s;
}

// Eraser: rubber rubbed back and forth.
Samples rub()
{
    Samples s = silence(0.3);
    addNoise(s, 0, 0.3, 23, constant(1200),
             [](double t) { return swell(0.3)(t) * (0.3 + 0.7 * std::pow(std::sin(2 * kPi * 7 * t), 2)); }, 200);
    return s;
}

// Pen: a nib scratching paper, in short uneven strokes.
Samples scratch()
{
    Samples s = silence(0.18);
    Noise jitter(29);
    double level = 0;
    addNoise(s, 0, 0.18, 31, constant(7000), [&](double t) {
        if (std::fmod(t, 0.015) < 1.0 / kRate)
            level = 0.4 + 0.6 * std::abs(jitter.next());
        return level * swell(0.18)(t);
    }, 2500);
    return s;
}

// The smiley stamp: a cheerful two-note slide up.
Samples boop()
{
    Samples s = silence(0.26);
    addTone(s, 0, 0.26, [](double t) { return t < 0.1 ? 523 : 523 + (784 - 523) * std::min((t - 0.1) / 0.03, 1.0); },
            [](double t) { return std::min(t / 0.01, 1.0) * std::exp(-t / 0.12); });
    return s;
}

// The star stamp: three tiny bells, higher and higher.
Samples twinkle()
{
    Samples s = silence(0.45);
    const double notes[] = {1318.5, 1760.0, 2093.0};
    for (int n = 0; n < 3; ++n) {
        const double hz = notes[n];
        addTone(s, n * 0.07, 0.45 - n * 0.07, [hz](double) { return hz; }, strike(0.002, 0.07));
        addTone(s, n * 0.07, 0.45 - n * 0.07, [hz](double) { return hz * 3; },
                [](double t) { return 0.2 * strike(0.001, 0.03)(t); });
    }
    return s;
}

// The heart stamp: a heartbeat, lub-dub.
Samples heartbeat()
{
    Samples s = silence(0.42);
    for (double start : {0.0, 0.2})
    {
        // Low, with an octave above it so that small speakers carry it too.
        addTone(s, start, 0.2, [](double t) { return 110 - 80 * t; }, strike(0.008, 0.045));
        addTone(s, start, 0.2, [](double t) { return 220 - 160 * t; },
                [](double t) { return 0.35 * strike(0.008, 0.03)(t); });
    }
    return s;
}

// "Clear": a long sweep falling away, the picture wiped.
Samples sweep()
{
    Samples s = silence(0.5);
    addNoise(s, 0, 0.5, 37, [](double t) { return 8000 * std::exp(-t * 5) + 300; }, swell(0.5));
    return s;
}

// A background colour: a drop falling into paint.
Samples splash()
{
    Samples s = silence(0.2);
    addTone(s, 0, 0.2, [](double t) { return 700 + 2400 * std::min(t / 0.05, 1.0); }, strike(0.003, 0.04));
    addNoise(s, 0.03, 0.15, 41, constant(3500), strike(0.005, 0.04), 800);
    return s;
}

// Undo and redo: a short step of two notes.
Samples blip()
{
    Samples s = silence(0.18);
    addTone(s, 0, 0.08, [](double) { return 880; }, strike(0.002, 0.03));
    addTone(s, 0.08, 0.1, [](double) { return 660; }, strike(0.002, 0.035));
    return s;
}

// The closing screen: a little fanfare up a major chord.
Samples fanfare()
{
    Samples s = silence(0.8);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int n = 0; n < 4; ++n) {
        const double hz = notes[n];
        const double start = n * 0.11;
        const double decay = n == 3 ? 0.22 : 0.1;
        for (int h = 1; h <= 3; ++h)
            addTone(s, start, 0.8 - start, [hz, h](double) { return hz * h; },
                    [h, decay](double t) { return strike(0.004, decay)(t) / (h * h); });
    }
    return s;
}

const std::function<Samples()> kMakers[kSoundCount] = {
    nullptr, pop,     thud, whoosh,    swish, ping,   hiss, shimmer, boing,
    rub,     scratch, boop, twinkle, heartbeat, sweep, splash, blip, fanfare,
};

// Peak at kPeak, with a few milliseconds' fade at each end so that no sound
// starts or stops with a click.
std::vector<std::int16_t> finish(Samples s)
{
    double peak = 0;
    for (double v : s)
        peak = std::max(peak, std::abs(v));
    const std::size_t fade = kRate * 3 / 1000;
    std::vector<std::int16_t> out(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        double v = peak > 0 ? s[i] / peak * kPeak : 0;
        if (i < fade)
            v *= double(i) / fade;
        if (s.size() - i <= fade)
            v *= double(s.size() - i - 1) / fade;
        out[i] = std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    }
    return out;
}

void put16(std::string &b, std::uint16_t v)
{
    b += char(v & 0xff);
    b += char(v >> 8);
}

void put32(std::string &b, std::uint32_t v)
{
    put16(b, std::uint16_t(v & 0xffff));
    put16(b, std::uint16_t(v >> 16));
}

std::string wav(const std::vector<std::int16_t> &samples)
{
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::string b = "RIFF";
    put32(b, 36 + dataBytes);
    b += "WAVEfmt ";
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1); // mono
    put32(b, kRate);
    put32(b, kRate * 2);
    put16(b, 2);
    put16(b, 16);
    b += "data";
    put32(b, dataBytes);
    for (std::int16_t v : samples)
        put16(b, std::uint16_t(v));
    return b;
}

// Writes the file only when its bytes change, so that a rebuild does not
// make everything after it again.
bool write(const std::string &path, const std::string &bytes)
{
    {
        std::ifstream old(path, std::ios::binary);
        const std::string had((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
        if (old && had == bytes)
            return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("Usage: makesounds OUTPUT_DIR\n", stderr);
        return 2;
    }
    const std::string dir = argv[1];
    std::string qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/sounds\">\n";
    bool failed = false;
    for (std::size_t i = 1; i < kSoundCount; ++i) {
        const std::string name(kSoundNames[i]);
        if (!kMakers[i]) {
            std::fprintf(stderr, "makesounds: nothing makes \"%s\"\n", name.c_str());
            return 1;
        }
        const std::string bytes = wav(finish(kMakers[i]()));
        if (bytes.size() > kMostSoundBytes) {
            std::fprintf(stderr, "makesounds: %s.wav would take %zu bytes, over %zu\n", name.c_str(), bytes.size(),
                         kMostSoundBytes);
            failed = true;
            continue;
        }
        if (!write(dir + "/" + name + ".wav", bytes)) {
            std::fprintf(stderr, "makesounds: cannot write %s/%s.wav\n", dir.c_str(), name.c_str());
            failed = true;
            continue;
        }
        qrc += "    <file>" + name + ".wav</file>\n";
        std::printf("%s.wav %zu bytes\n", name.c_str(), bytes.size());
    }
    qrc += "</qresource>\n</RCC>\n";
    if (!failed && !write(dir + "/sounds.qrc", qrc)) {
        std::fprintf(stderr, "makesounds: cannot write %s/sounds.qrc\n", dir.c_str());
        failed = true;
    }
    return failed ? 1 : 0;
}
