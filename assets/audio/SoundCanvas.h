// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A mono mixing surface for sound effects: additive tones and filtered noise bursts, each shaped
// by an envelope, summed into one buffer and normalised when finished.

#include "Rng.h"

#include <cstdint>
#include <vector>

namespace corvandel::assets::audio {

// Linear rise over attackS, then exponential decay with time constant decayS (0 holds the level),
// and a linear fade to silence over the last releaseS of the event.
struct Envelope
{
    double attackS = 0.004;
    double decayS = 0.0;
    double releaseS = 0.01;
};

struct Partial
{
    double ratio;
    double amplitude;
};

struct Tone
{
    double startS = 0.0;
    double lengthS = 0.1;
    double frequencyHz = 440.0;
    double endFrequencyHz = 0.0; // 0 keeps the pitch; otherwise an exponential glide to it
    std::vector<Partial> partials = {{1.0, 1.0}};
    Envelope envelope;
    double vibratoHz = 0.0;
    double vibratoSemitones = 0.0;
    double gain = 1.0;
};

enum class FilterKind
{
    LowPass,
    BandPass,
    HighPass,
};

struct Noise
{
    double startS = 0.0;
    double lengthS = 0.1;
    FilterKind filter = FilterKind::BandPass;
    double cutoffHz = 1000.0;
    double endCutoffHz = 0.0; // 0 keeps the cutoff; otherwise an exponential sweep to it
    double q = 0.7;
    Envelope envelope;
    double gain = 1.0;
    double wanderHz = 0.0; // rate of a smooth random swell of the level, as in a crowd
    double wanderDepth = 0.0; // 0..1
};

class SoundCanvas
{
public:
    SoundCanvas(double lengthS, std::uint64_t seed);
    SoundCanvas(const SoundCanvas&) = delete;
    SoundCanvas& operator=(const SoundCanvas&) = delete;

    // The mix scaled so that its loudest sample has magnitude `peak`, or quieter where that
    // would make its root-mean-square level exceed `loudness`.
    std::vector<double> finished(double peak, double loudness) const;

    void add(const Tone& tone);
    void add(const Noise& noise);
    Rng& rng() { return m_rng; }

private:
    std::vector<double> m_samples;
    Rng m_rng;
};

// Frequency of a MIDI note number (69 is A 440 Hz).
double noteHz(double midiNote);

} // namespace corvandel::assets::audio
