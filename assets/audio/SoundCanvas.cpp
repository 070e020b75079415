// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundCanvas.h"

#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvandel::assets::audio {
namespace {

// Renders tones and filtered noise sample by sample and sums them into m_samples, so events may
// overlap freely and whatever runs past the end of the buffer is cut off. Noise takes its samples
// and its level changes from the shared m_rng, which makes the result depend on the order of the
// noise calls. finished leaves the mix untouched and returns a scaled copy.
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The release multiplies the decayed level instead of replacing it. For a length of 0.08, attack
// 0.001, decay 0.02 and release 0.02, the level at 0.07 is exp(-3.45), about 0.032, halved to
// 0.016. A zero attack skips the first branch and so never divides by zero.
double envelopeAt(const Envelope& e, double t, double length)
{
    double level = 1.0;
    if (t < e.attackS) {
        level = t / e.attackS;
    } else if (e.decayS > 0.0) {
        level = std::exp(-(t - e.attackS) / e.decayS);
    }
    const double untilEnd = length - t;
    if (e.releaseS > 0.0 && untilEnd < e.releaseS) {
        level *= std::max(0.0, untilEnd / e.releaseS);
    }
    return level;
}

// Equal steps in time give equal frequency ratios: from 400 to 100, the halfway value is 200. The
// start must be above zero.
double glide(double from, double to, double fraction)
{
    if (to <= 0.0) {
        return from;
    }
    return from * std::pow(to / from, fraction);
}

// Direct-form biquad after the well-known audio-EQ cookbook formulas.
class Biquad
{
public:
    // Changes only the coefficients and keeps the sample history, so a sweep can retune in
    // mid-burst without restarting the filter. The cutoff limit keeps the angle below pi, where
    // alpha stays positive; q must be above zero.
    void tune(FilterKind kind, double cutoffHz, double q)
    {
        const double w = kTwoPi * std::min(cutoffHz, 0.45 * kSampleRate) / kSampleRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        double b0 = 0.0;
        double b1 = 0.0;
        double b2 = 0.0;
        switch (kind) {
        case FilterKind::LowPass:
            b0 = (1.0 - c) / 2.0;
            b1 = 1.0 - c;
            b2 = b0;
            break;
        case FilterKind::HighPass:
            b0 = (1.0 + c) / 2.0;
            b1 = -(1.0 + c);
            b2 = b0;
            break;
        case FilterKind::BandPass:
            b0 = alpha;
            b1 = 0.0;
            b2 = -alpha;
            break;
        }
        const double a0 = 1.0 + alpha;
        m_b0 = b0 / a0;
        m_b1 = b1 / a0;
        m_b2 = b2 / a0;
        m_a1 = -2.0 * c / a0;
        m_a2 = (1.0 - alpha) / a0;
    }

    double process(double x)
    {
        const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    double m_b0 = 0.0;
    double m_b1 = 0.0;
    double m_b2 = 0.0;
    double m_a1 = 0.0;
    double m_a2 = 0.0;
    double m_x1 = 0.0;
    double m_x2 = 0.0;
    double m_y1 = 0.0;
    double m_y2 = 0.0;
};

// Smoothly interpolated random level in [1 - depth, 1], new target every 1/rate seconds.
class Wander
{
public:
    // target() reads m_rng and m_depth, so both must stay declared before m_from and m_to. Two
    // random numbers are drawn even when the rate is 0 and the level stays at 1.
    Wander(Rng& rng, double rateHz, double depth)
        : m_rng(rng)
        , m_stepSamples(rateHz > 0.0 ? std::max(1.0, kSampleRate / rateHz) : 0.0)
        , m_depth(depth)
        , m_from(target())
        , m_to(target())
    { }

    double next()
    {
        if (m_stepSamples <= 0.0) {
            return 1.0;
        }
        if (m_position >= m_stepSamples) {
            m_position = 0.0;
            // Starting from the old target keeps the level continuous, and the smoothing curve
            // below has zero slope at both ends, so there is no kink either.
            m_from = m_to;
            m_to = target();
        }
        const double f = m_position / m_stepSamples;
        m_position += 1.0;
        const double smooth = f * f * (3.0 - 2.0 * f);
        return m_from + (m_to - m_from) * smooth;
    }

private:
    double target() { return 1.0 - m_depth * m_rng.uniform(); }

    Rng& m_rng;
    double m_stepSamples;
    double m_depth;
    double m_from;
    double m_to;
    double m_position = 0.0;
};

} // namespace

double noteHz(double midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

SoundCanvas::SoundCanvas(double lengthS, std::uint64_t seed)
    : m_samples(static_cast<std::size_t>(std::lround(lengthS * kSampleRate)), 0.0)
    , m_rng(seed)
{ }

std::vector<double> SoundCanvas::finished(double peak, double loudness) const
{
    double loudest = 0.0;
    double energy = 0.0;
    for (const double s : m_samples) {
        loudest = std::max(loudest, std::abs(s));
        energy += s * s;
    }
    std::vector<double> out(m_samples);
    // Covers silence and an empty buffer, both of which would otherwise divide by zero below.
    if (loudest <= 0.0) {
        return out;
    }
    const double rms = std::sqrt(energy / static_cast<double>(m_samples.size()));
    // With peak 0.8 and loudness 0.2, a mix whose loudest sample is 2 and whose RMS is 1 gets
    // min(0.4, 0.2), so it ends with a peak of 0.4.
    const double gain = std::min(peak / loudest, loudness / rms);
    for (double& s : out) {
        s *= gain;
    }
    return out;
}

void SoundCanvas::add(const Tone& tone)
{
    const auto first = static_cast<std::size_t>(std::lround(tone.startS * kSampleRate));
    const auto count = static_cast<std::size_t>(std::lround(tone.lengthS * kSampleRate));
    // Each partial accumulates its own phase, because computing the sine from time alone would
    // make the wave jump whenever a glide or vibrato changes the frequency.
    std::vector<double> phases(tone.partials.size(), 0.0);
    for (std::size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double hz = glide(tone.frequencyHz, tone.endFrequencyHz, t / tone.lengthS);
        if (tone.vibratoHz > 0.0) {
            hz *=
                std::pow(2.0, tone.vibratoSemitones / 12.0 * std::sin(kTwoPi * tone.vibratoHz * t));
        }
        double value = 0.0;
        for (std::size_t p = 0; p < tone.partials.size(); ++p) {
            const double partialHz = hz * tone.partials[p].ratio;
            // Partials close to half the sample rate are muted before they can alias, but their
            // phase still advances.
            if (partialHz < 0.48 * kSampleRate) {
                value += tone.partials[p].amplitude * std::sin(phases[p]);
            }
            phases[p] = std::fmod(phases[p] + kTwoPi * partialHz / kSampleRate, kTwoPi);
        }
        m_samples[first + i] += tone.gain * envelopeAt(tone.envelope, t, tone.lengthS) * value;
    }
}

void SoundCanvas::add(const Noise& noise)
{
    const auto first = static_cast<std::size_t>(std::lround(noise.startS * kSampleRate));
    const auto count = static_cast<std::size_t>(std::lround(noise.lengthS * kSampleRate));
    Biquad filter;
    Wander wander(m_rng, noise.wanderHz, noise.wanderDepth);
    const bool sweeps = noise.endCutoffHz > 0.0;
    filter.tune(noise.filter, noise.cutoffHz, noise.q);
    for (std::size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Retuning costs trigonometry, so a sweep updates the filter once every 16 samples.
        if (sweeps && i % 16 == 0) {
            filter.tune(
                noise.filter, glide(noise.cutoffHz, noise.endCutoffHz, t / noise.lengthS), noise.q);
        }
        // The wander draw comes before the noise draw in a separate statement, which fixes their
        // order in the shared random sequence.
        const double level =
            noise.gain * envelopeAt(noise.envelope, t, noise.lengthS) * wander.next();
        m_samples[first + i] += level * filter.process(m_rng.bipolar());
    }
}

} // namespace corvandel::assets::audio
