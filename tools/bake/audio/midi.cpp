/*
 * Works out a tune's length by walking through every track of a MIDI file and noting just tempos
 * and end times. The tracks follow one another in a single stream, so each event must be read or
 * skipped to its exact size, or all that follows is misread. The length holds only if one tempo
 * and one end time remain.
 */
#include "midi.h"

#include <cmath>
#include <fstream>
#include <set>
#include <stdexcept>

namespace bake::audio {
namespace {

constexpr int headerChunk = 0x4D546864;  // "MThd"
constexpr int noteOn = 0x90;
constexpr int programChange = 0xC0;
constexpr int channelPressure = 0xD0;
constexpr int metaEvent = 0xFF;
constexpr int endOfTrack = 0x2F;
constexpr int setTempo = 0x51;

class Reader {
public:
    explicit Reader(const std::filesystem::path& path) : in_(path, std::ios::binary) {}

    // A file that could not be opened is also noticed here, at the first byte.
    int byte() {
        const int value = in_.get();
        if (!in_) {
            throw std::runtime_error("the MIDI file is missing or cut short");
        }
        return value;
    }

    // The highest byte comes first: 0x01 0xE0 gives 480.
    int fixed(int bytes) {
        int value = 0;
        for (int i = 0; i < bytes; ++i) {
            value = value << 8 | byte();
        }
        return value;
    }

    // Seven bits a byte, with the top bit set on all but the last: 0x83 0x60 gives 3 * 128 + 96 =
    // 480.
    int variable() {
        int value = 0;
        int part = 0;
        do {
            part = byte();
            value = value << 7 | (part & 0x7F);
        } while ((part & 0x80) != 0);
        return value;
    }

    // Running past the end raises no error here; the next byte() throws.
    void skip(int bytes) { in_.ignore(bytes); }

private:
    std::ifstream in_;
};

// As sets, they hold one entry exactly when all values agree.
struct Timing {
    std::set<int> tempos;     // microseconds a quarter note
    std::set<int> voiceEnds;  // ticks
};

// abc2midi gives every event its status byte, so there is no running status to follow.
void readTrack(Reader& in, Timing& timing) {
    in.skip(8);  // the chunk's name and size
    int tick = 0;
    bool hasNotes = false;
    for (bool ended = false; !ended;) {
        // Each event stores the ticks since the one before, so the sum is the time from the start.
        tick += in.variable();
        const int status = in.byte();
        if (status != metaEvent) {
            const int kind = status & 0xF0;
            hasNotes = hasNotes || kind == noteOn;
            in.skip(kind == programChange || kind == channelPressure ? 1 : 2);
            continue;
        }
        const int type = in.byte();
        const int size = in.variable();
        if (type == setTempo) {
            timing.tempos.insert(in.fixed(size));
        } else {
            in.skip(size);
        }
        ended = type == endOfTrack;
    }
    // A track without notes, such as one holding only the tempo, may end elsewhere and must not
    // count as a voice.
    if (hasNotes) {
        timing.voiceEnds.insert(tick);
    }
}

}  // namespace

double loopSeconds(const std::filesystem::path& midiFile) {
    Reader in(midiFile);
    if (in.fixed(4) != headerChunk) {
        throw std::runtime_error("not a MIDI file");
    }
    in.skip(6);  // the chunk's size and the format
    const int tracks = in.fixed(2);
    const double ticksPerQuarter = in.fixed(2);

    Timing timing;
    for (int track = 0; track < tracks; ++track) {
        readTrack(in, timing);
    }
    if (timing.tempos.size() != 1) {
        throw std::runtime_error("a tune must keep one tempo");
    }
    if (timing.voiceEnds.size() != 1) {
        throw std::runtime_error("the voices do not end together: count their bars");
    }
    // abc2midi pads each track by a few ticks; the bar line is on the nearest eighth note.
    const double eighths = std::round(2 * *timing.voiceEnds.begin() / ticksPerQuarter);
    // With 480 ticks a quarter and an end at tick 15363, 64.01 rounds to 64 eighths; at 500000
    // microseconds a quarter that is 16 seconds.
    return eighths / 2 * *timing.tempos.begin() / 1e6;
}

}  // namespace bake::audio
