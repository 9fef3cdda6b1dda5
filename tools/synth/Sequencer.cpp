/*
 * Collects notes as events in beats, then turns each into its own buffer of samples and adds it to
 * a shared mix. Pitched voices run oscillators through a low-pass filter and an envelope, while
 * drums use decaying sines, filtered noise or both. Oscillators, filters and noise are built
 * afresh for each event, so nothing carries over from one voice to the next.
 */
#include "tools/synth/Sequencer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/Filter.h"
#include "tools/synth/Noise.h"
#include "tools/synth/Oscillator.h"

namespace synth {
namespace {

using Wave = Oscillator::Wave;

// Twelve semitones double the frequency: 81 gives 440 * 2^(12/12) = 880 Hz.
double Frequency(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

/// Linear attack, then a fall to `sustain` with time constant `decay`, released over `release` after
/// `gate` seconds.
double Envelope(double t, double attack, double decay, double sustain, double gate, double release) {
  double level = t < attack ? t / attack : sustain + (1 - sustain) * std::exp(-(t - attack) / decay);
  // The release scales whatever level the note has, so a gate that ends during the attack causes
  // no jump.
  if (t > gate) level *= std::max(0.0, 1 - (t - gate) / release);
  return level;
}

}  // namespace

void Sequencer::Note(Instrument instrument, double beat, double lengthBeats, int midi, float gain) {
  events_.push_back({instrument, beat, lengthBeats, midi, gain});
}

std::vector<float> Sequencer::Voice(const Event& e, std::size_t index) const {
  const double rate = sampleRate_;
  const double gate = e.lengthBeats * secondsPerBeat();
  const double f = Frequency(e.midi);
  // The seed comes from the event's place in the list: the same on every render, but different for
  // neighbouring hits.
  Noise noise(static_cast<std::uint32_t>(index * 2654435761u + 1));
  std::vector<float> out;
  // Samples are made strictly in order because the callbacks advance oscillators, filters and
  // phases. Pitched notes ask for the gate plus their release time, so the envelope has all but
  // reached zero where the buffer ends.
  auto render = [&](double seconds, auto&& sample) {
    out.resize(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(sample(i / rate) * e.gain);
  };
  switch (e.instrument) {
    case Instrument::Bass: {
      Oscillator tri(Wave::Triangle, sampleRate_), saw(Wave::Saw, sampleRate_);
      Filter lowPass(sampleRate_, 700);
      render(gate + 0.05, [&](double t) {
        float raw = tri.Next(f) + 0.3f * saw.Next(f);
        return lowPass.Process(raw).low * Envelope(t, 0.005, 0.1, 0.6, gate, 0.05);
      });
      break;
    }
    case Instrument::Lead: {
      Oscillator square(Wave::Square, sampleRate_);
      Filter lowPass(sampleRate_, 3000);
      render(gate + 0.08, [&](double t) {
        return lowPass.Process(square.Next(f)).low * Envelope(t, 0.003, 0.18, 0.35, gate, 0.08);
      });
      break;
    }
    case Instrument::Pad: {
      // Three saws a few cents apart beat slowly against each other: a soft, wide chord tone.
      Oscillator a(Wave::Saw, sampleRate_), b(Wave::Saw, sampleRate_), c(Wave::Saw, sampleRate_);
      Filter lowPass(sampleRate_, 1200);
      const double detune = std::pow(2.0, 7.0 / 1200);
      render(gate + 0.4, [&](double t) {
        float raw = (a.Next(f) + b.Next(f * detune) + c.Next(f / detune)) / 3;
        return lowPass.Process(raw).low * Envelope(t, 0.3, 1.0, 1.0, gate, 0.4);
      });
      break;
    }
    case Instrument::Kick: {
      double phase = 0;
      render(0.4, [&](double t) {
        // The pitch falls from 155 Hz towards 45 Hz, so the phase is summed step by step; a sine
        // of the current frequency times t would bend the pitch wrongly.
        phase += kTwoPi * (45 + 110 * std::exp(-t / 0.04)) / rate;
        return std::sin(phase) * std::exp(-t / 0.18);
      });
      break;
    }
    case Instrument::Snare: {
      Filter band(sampleRate_, 1800, 0.8);
      render(0.3, [&](double t) {
        return band.Process(noise.Next()).band * 1.6 * std::exp(-t / 0.09) +
               0.5 * std::sin(kTwoPi * 190 * t) * std::exp(-t / 0.05);
      });
      break;
    }
    case Instrument::Hat: {
      Filter highPass(sampleRate_, 7000);
      render(0.08, [&](double t) { return highPass.Process(noise.Next()).high * std::exp(-t / 0.025); });
      break;
    }
  }
  return out;
}

std::vector<float> Sequencer::Render(bool loop) const {
  auto length = static_cast<std::size_t>(std::llround(beats_ * secondsPerBeat() * sampleRate_));
  std::vector<float> mix(length, 0.0f);
  for (std::size_t n = 0; n < events_.size(); ++n) {
    auto start = static_cast<std::size_t>(std::llround(events_[n].beat * secondsPerBeat() * sampleRate_));
    std::vector<float> voice = Voice(events_[n], n);
    // A one-shot grows before the voice is added, so the modulo below never wraps; a loop keeps
    // its length and the tail lands on the start.
    if (!loop) mix.resize(std::max(mix.size(), start + voice.size()), 0.0f);
    for (std::size_t i = 0; i < voice.size(); ++i) mix[(start + i) % mix.size()] += voice[i];
  }
  return mix;
}

}  // namespace synth
