// The music: eight bars of C major at 150 bpm (I V vi IV, I V IV V) for a square lead, a
// triangle bass and sine/noise drums. Every note's release ends inside its own slots, so the
// loop starts and ends at silence and wraps without a click; ending on V leads back into bar 1.
#include "scenes/art/SoundRecipes.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace engine {

using synth::Envelope;
using synth::NoteHz;
using synth::Tone;
using synth::Wave;

namespace {

constexpr float kSlotSeconds = 0.2f;  // an eighth note at 150 bpm
constexpr int kSlotsPerBar = 8;
constexpr int kBars = 8;

// One token per eighth: a note ("C5", "F#4", "Bb3"), "-" holds the previous note, "." rests.
// For the drums: "k" kick, "h" hat.
constexpr std::string_view kLead =
    "C5 E5 G5 E5 C6 -  G5 -  "
    "B4 D5 G5 D5 B5 -  G5 -  "
    "C5 E5 A5 E5 C6 -  A5 -  "
    "A4 C5 F5 A5 G5 F5 E5 D5 "
    "E5 G5 C6 G5 E6 -  D6 C6 "
    "D6 -  B5 G5 D5 G5 B5 -  "
    "C6 A5 F5 A5 C6 -  A5 C6 "
    "B5 -  D6 -  G5 -  -  -  ";
constexpr std::string_view kBass =
    "C2 C3 C2 C3 C2 C3 C2 C3 "
    "G2 G3 G2 G3 G2 G3 G2 G3 "
    "A2 A3 A2 A3 A2 A3 A2 A3 "
    "F2 F3 F2 F3 F2 F3 F2 F3 "
    "C2 C3 C2 C3 C2 C3 C2 C3 "
    "G2 G3 G2 G3 G2 G3 G2 G3 "
    "F2 F3 F2 F3 F2 F3 F2 F3 "
    "G2 G3 G2 G3 G2 G3 B2 D3 ";
constexpr std::string_view kDrums =
    "k . h . k . h . "
    "k . h . k . h . "
    "k . h . k . h . "
    "k . h k k . h h "
    "k . h . k . h . "
    "k . h . k . h . "
    "k . h . k . h . "
    "k . h k k . h h ";

const Tone kLeadTone{.wave = Wave::Square, .envelope = {0.005f, 0.08f, 0.55f, 0.04f}, .gain = 0.22f, .duty = 0.25f};
const Tone kBassTone{.wave = Wave::Triangle, .envelope = {0.005f, 0.05f, 0.8f, 0.03f}, .gain = 0.45f};
const Tone kKick{.wave = Wave::Sine, .startHz = 140, .endHz = 45, .gate = 0.06f,
                 .envelope = {0.002f, 0.08f, 0.3f, 0.06f}, .gain = 0.55f};
const Tone kHat{.wave = Wave::Noise, .startHz = 48000, .endHz = 48000, .gate = 0.015f,
                .envelope = {0.002f, 0.015f, 0.0f, 0.02f}, .gain = 0.12f};

struct PatternNote {
    int slot;
    int slots;
    std::string_view token;
};

// The sounding tokens of a pattern with how many slots each one lasts.
std::vector<PatternNote> ParsePattern(std::string_view pattern) {
    std::vector<PatternNote> notes;
    bool holding = false;
    int slot = 0;
    for (size_t start = pattern.find_first_not_of(' '); start != std::string_view::npos;
         start = pattern.find_first_not_of(' ', start), ++slot) {
        const size_t end = std::min(pattern.find(' ', start), pattern.size());
        const std::string_view token = pattern.substr(start, end - start);
        start = end;
        if (token == "-" && holding) {
            ++notes.back().slots;
        } else if (token == "." || token == "-") {
            holding = false;
        } else {
            notes.push_back({slot, 1, token});
            holding = true;
        }
    }
    return notes;
}

std::optional<int> MidiNote(std::string_view name) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int note = kSemitone[name[0] - 'A'];
    size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') note += name[at++] == '#' ? 1 : -1;
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') return std::nullopt;
    return (name[at] - '0' + 1) * 12 + note;
}

void AddMelodic(std::span<float> out, int sampleRate, std::string_view pattern, const Tone& instrument) {
    for (const PatternNote& n : ParsePattern(pattern)) {
        const std::optional<int> midi = MidiNote(n.token);
        if (!midi) {
            Log::Info("audio: music note '{}' is not a note name; it rests", n.token);
            continue;
        }
        Tone tone = instrument;
        tone.startHz = tone.endHz = NoteHz(*midi);
        tone.gate = static_cast<float>(n.slots) * kSlotSeconds - tone.envelope.release;
        synth::AddTone(out, sampleRate, static_cast<float>(n.slot) * kSlotSeconds, tone);
    }
}

void AddDrums(std::span<float> out, int sampleRate, std::string_view pattern) {
    for (const PatternNote& n : ParsePattern(pattern)) {
        if (n.token != "k" && n.token != "h") {
            Log::Info("audio: music drum '{}' is unknown; it rests", n.token);
            continue;
        }
        synth::AddTone(out, sampleRate, static_cast<float>(n.slot) * kSlotSeconds, n.token == "k" ? kKick : kHat);
    }
}

}  // namespace

std::vector<float> MusicLoopSamples(int sampleRate) {
    const auto slotFrames = static_cast<size_t>(std::lround(kSlotSeconds * static_cast<float>(sampleRate)));
    std::vector<float> out(slotFrames * kSlotsPerBar * kBars, 0.0f);
    AddMelodic(out, sampleRate, kLead, kLeadTone);
    AddMelodic(out, sampleRate, kBass, kBassTone);
    AddDrums(out, sampleRate, kDrums);
    return out;
}

}  // namespace engine
