// Generates the data files of the program folder:
//   make_data music <file>   the background music: a looped tune, synthesised, as a WAV file
//   make_data config <file>  the delivered korimbo.cfg, written only when the file does not exist
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kBpm = 112.0;
constexpr double kEighth = 60.0 / kBpm / 2.0; // seconds
constexpr int kBars = 8;
constexpr int kEighthsPerBar = 8;
constexpr int kLoopEighths = kBars * kEighthsPerBar;

double frequency(int midi)
{
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

struct Note
{
    int midi;    // 0 = rest
    int eighths; // length
};

// The melody over the chords C, Am, F, G, C, Am, F-G, C.
const Note kMelody[] = {
    {76, 2}, {79, 2}, {84, 2}, {79, 2},          // C
    {81, 3}, {79, 1}, {76, 2}, {72, 2},          // Am
    {77, 2}, {81, 2}, {84, 2}, {81, 1}, {79, 1}, // F
    {79, 4}, {74, 2}, {71, 2},                   // G
    {76, 2}, {79, 2}, {84, 2}, {88, 2},          // C
    {86, 2}, {84, 2}, {81, 2}, {76, 2},          // Am
    {77, 2}, {81, 2}, {79, 2}, {83, 2},          // F G
    {84, 6}, {0, 2},                             // C
};

// Chord of each half bar: root (bass) and the triad for the arpeggio.
struct Chord
{
    int root;
    int triad[3];
};
const Chord kC{48, {60, 64, 67}}, kAm{45, {57, 60, 64}}, kF{41, {57, 60, 65}}, kG{43, {55, 59, 62}};
const Chord *const kHalfBars[kBars * 2] = {&kC, &kC, &kAm, &kAm, &kF, &kF, &kG, &kG,
                                           &kC, &kC, &kAm, &kAm, &kF, &kG, &kC, &kC};

// A note with a soft attack and an exponential decay, added into the buffer.
void addTone(std::vector<double> &out, double start, double length, double freq, double volume, int shape)
{
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double attack = std::min(1.0, t / 0.012);
        const double release = std::min(1.0, (length - t) / 0.05);
        const double decay = std::exp(-t * (shape == 0 ? 2.2 : 4.0));
        const double vibrato = shape == 0 ? 1.0 + 0.004 * std::sin(2 * std::numbers::pi * 5.5 * t) * std::min(1.0, t * 3)
                                          : 1.0;
        const double phase = std::fmod(freq * vibrato * t, 1.0);
        double v = 0;
        switch (shape) {
        case 0: // melody: a sine with a touch of its octave, like a soft flute
            v = std::sin(2 * std::numbers::pi * phase) + 0.25 * std::sin(4 * std::numbers::pi * phase);
            break;
        case 1: // bass: triangle
            v = 4.0 * std::abs(phase - 0.5) - 1.0;
            break;
        default: // arpeggio: a mellow pulse, its edges rounded by a few harmonics
            for (int h = 1; h <= 7; h += 2)
                v += std::sin(2 * std::numbers::pi * h * phase) / h;
            v *= 0.8;
            break;
        }
        out[first + i] += v * volume * attack * std::max(0.0, release) * decay;
    }
}

void addKick(std::vector<double> &out, double start)
{
    const auto first = static_cast<std::size_t>(start * kRate);
    double phase = 0;
    for (std::size_t i = 0; i < std::size_t(0.18 * kRate) && first + i < out.size(); ++i) {
        const double t = double(i) / kRate;
        phase += (50.0 + 90.0 * std::exp(-t * 30)) / kRate;
        out[first + i] += 0.55 * std::sin(2 * std::numbers::pi * phase) * std::exp(-t * 18);
    }
}

void addHat(std::vector<double> &out, double start, std::uint32_t &noise)
{
    const auto first = static_cast<std::size_t>(start * kRate);
    double previous = 0;
    for (std::size_t i = 0; i < std::size_t(0.05 * kRate) && first + i < out.size(); ++i) {
        noise = noise * 1664525u + 1013904223u;
        const double white = (double(noise >> 8) / double(1u << 24)) * 2 - 1;
        const double high = white - previous; // a crude high-pass
        previous = white;
        out[first + i] += 0.05 * high * std::exp(-double(i) / kRate * 70);
    }
}

// One pass of the tune starting at the given second.
void renderLoop(std::vector<double> &out, double at)
{
    double t = at;
    for (const Note &n : kMelody) {
        if (n.midi)
            addTone(out, t, n.eighths * kEighth * 0.95, frequency(n.midi), 0.30, 0);
        t += n.eighths * kEighth;
    }
    for (int half = 0; half < kBars * 2; ++half) {
        const Chord &c = *kHalfBars[half];
        const double start = at + half * 4 * kEighth;
        addTone(out, start, 2 * kEighth * 0.9, frequency(c.root), 0.32, 1);
        addTone(out, start + 2 * kEighth, 2 * kEighth * 0.9, frequency(c.root + 12), 0.22, 1);
        for (int e = 0; e < 4; ++e)
            addTone(out, start + e * kEighth, kEighth * 0.9, frequency(c.triad[e % 3] + (e == 3 ? 12 : 0)), 0.07, 2);
    }
    std::uint32_t noise = 12345;
    for (int beat = 0; beat < kLoopEighths / 2; ++beat) {
        if (beat % 2 == 0)
            addKick(out, at + beat * 2 * kEighth);
        addHat(out, at + (beat * 2 + 1) * kEighth, noise);
    }
}

bool writeMusic(const std::string &path)
{
    const double loopSeconds = kLoopEighths * kEighth;
    const auto loopSamples = static_cast<std::size_t>(std::lround(loopSeconds * kRate));
    // Render two passes and keep the second: its start carries the tails of the first, so the
    // file loops without a seam. A light echo gives the sound some room.
    std::vector<double> buffer(loopSamples * 2, 0.0);
    renderLoop(buffer, 0);
    renderLoop(buffer, double(loopSamples) / kRate);
    const std::size_t delay = std::size_t(3 * kEighth / 2 * kRate);
    for (std::size_t i = delay; i < buffer.size(); ++i)
        buffer[i] += 0.28 * buffer[i - delay];

    std::vector<double> loop(buffer.begin() + long(loopSamples), buffer.end());
    double peak = 1e-9;
    for (double v : loop)
        peak = std::max(peak, std::abs(v));
    const double gain = 0.55 / peak;

    std::vector<std::int16_t> pcm(loop.size());
    for (std::size_t i = 0; i < loop.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(loop[i] * gain, -1.0, 1.0) * 32767));

    std::ofstream f(path, std::ios::binary);
    if (!f)
        return false;
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char *>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char *>(&v), 2); };
    const std::uint32_t dataBytes = std::uint32_t(pcm.size() * 2);
    f.write("RIFF", 4);
    u32(36 + dataBytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);         // PCM
    u16(1);         // mono
    u32(kRate);
    u32(kRate * 2); // bytes per second
    u16(2);         // block align
    u16(16);        // bits per sample
    f.write("data", 4);
    u32(dataBytes);
    f.write(reinterpret_cast<const char *>(pcm.data()), std::streamsize(dataBytes));
    return bool(f);
}

// As many as data/make_pictures draws.
constexpr int kBuiltInPictures = 6;

bool writeConfig(const std::string &path)
{
    if (std::filesystem::exists(path))
        return true; // the player's settings stay as they are
    std::ofstream f(path, std::ios::binary);
    // The first start opens the options dialog; the splash and the music are on. Chess starts as a
    // person against the computer at the strong level, on a board with lines and coordinates.
    // Reversi plays red discs against blue ones (the colours its saved games name) on green
    // circles: without these keys every disc and circle would be black.
    // The picture puzzle offers its built-in pictures images/puzzle01.bmp .. puzzle06.bmp as
    // "Kép 1" .. "Kép 6" (the file is Windows-1250: "é" is the byte E9).
    f << "[MainOptions]\r\nFirstRun=1\r\nSplash=1\r\nMusic=1\r\nLastPage=0\r\n\r\n"
         "[UpdateOptions]\r\nAutoVersionCheck=0\r\nServer=0\r\n\r\n"
         "[ChessOptions]\r\nWhitePlayer=0\r\nBlackPlayer=1\r\nSkill=1\r\nBoardLines=1\r\nCoordinates=1\r\n\r\n"
         "[ReversiOptions]\r\nGameMode=0\r\nFirstPlayerColor=255\r\nSecondPlayerColor=16711680\r\n"
         "BackGroundColor=8421504\r\nFieldColor=32768\r\n\r\n"
         "[MozaikaImages]\r\n";
    for (int i = 0; i < kBuiltInPictures; ++i)
        f << i << "=K\xE9p " << i + 1 << "\r\n";
    return bool(f);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_data music|config <file>\n");
        return 2;
    }
    const std::string what = argv[1];
    const std::string path = argv[2];
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const bool ok = what == "music" ? writeMusic(path) : what == "config" ? writeConfig(path) : false;
    if (!ok)
        std::fprintf(stderr, "make_data: cannot write %s\n", path.c_str());
    return ok ? 0 : 1;
}
