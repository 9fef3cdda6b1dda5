#include "tools/synth/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "tools/synth/Filter.h"
#include "tools/synth/Noise.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/Sequencer.h"

namespace synth {
namespace {

using Wave = Oscillator::Wave;
using Inst = Sequencer::Instrument;
constexpr int kRate = SoundBank::kSampleRate;

/// `seconds` of `sample(t)`, faded out over the last 5 ms so that a cut-off tail does not click.
std::vector<float> Render(double seconds, const std::function<double(double)>& sample) {
  std::vector<float> out(static_cast<std::size_t>(std::llround(seconds * kRate)));
  const std::size_t fade = kRate / 200;
  for (std::size_t i = 0; i < out.size(); ++i) {
    double tail = std::min(1.0, static_cast<double>(out.size() - i) / fade);
    out[i] = static_cast<float>(sample(static_cast<double>(i) / kRate) * tail);
  }
  return out;
}

/// Scales so that the loudest sample reaches `peak`: every sound sits at a level chosen here.
std::vector<float> Normalized(std::vector<float> samples, float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  if (loudest > 0) {
    for (float& s : samples) s *= peak / loudest;
  }
  return samples;
}

/// `frames` of filtered noise that loops seamlessly: the filter runs over the noise twice and keeps
/// the second pass, so its state at the start equals its state at the end.
std::vector<float> LoopedNoise(std::size_t frames, std::uint32_t seed, double cutoff, double q, bool band) {
  Noise noise(seed);
  std::vector<float> raw(frames);
  for (float& s : raw) s = noise.Next();
  Filter filter(kRate, cutoff, q);
  std::vector<float> out(frames);
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < frames; ++i) {
      Filter::Output o = filter.Process(raw[i]);
      out[i] = band ? o.band : o.low;
    }
  }
  return out;
}

double Decay(double t, double seconds) {
  return std::exp(-t / seconds);
}

}  // namespace

std::vector<SoundBank::Sound> SoundBank::All() {
  return {
      {"Sounds/sfx_engine_loop", EngineLoop()}, {"Sounds/sfx_tyre_squeal", TyreSqueal()},
      {"Sounds/sfx_nitro", NitroWhoosh()},      {"Sounds/sfx_coin", CoinBlip()},
      {"Sounds/CheckPoint", CheckpointChime()}, {"Sounds/sfx_crash", CrashThud()},
      {"Sounds/sfx_click", UiClick()},          {"Sounds/LevelWin", LevelWin()},
      {"Sounds/LevelFail", LevelFail()},        {"Sounds/Alert", Alert()},
      {"MainMenuMusic", MenuMusic()},           {"GamePlayMusic", GameplayMusic()},
  };
}

std::vector<float> SoundBank::EngineLoop() {
  // Half a second holds exactly 30 cycles of the 60 Hz firing note and 15 of its half-order rumble, so
  // the loop has no seam; the game pitches it with the car's speed.
  constexpr double kFiring = 60;
  const std::size_t frames = kRate / 2;
  std::vector<float> breath = LoopedNoise(frames, 7, 600, 0.707, false);
  std::vector<float> out(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / kRate;
    double tone = 0.8 * std::sin(kTwoPi * kFiring / 2 * t);
    for (int k = 1; k <= 24; ++k) {
      // A broad bump around the ninth harmonic gives the exhaust its bark.
      double amp = std::pow(k, -0.9) * (1 + 0.8 * std::exp(-std::pow((k - 9) / 3.0, 2)));
      tone += amp * std::sin(kTwoPi * k * kFiring * t + 0.7 * k * k);
    }
    double pulse = std::pow(0.5 + 0.5 * std::cos(kTwoPi * kFiring * t), 6);
    out[i] = static_cast<float>(0.5 * tone + 2.5 * breath[i] * pulse);
  }
  return Normalized(std::move(out), 0.7f);
}

std::vector<float> SoundBank::TyreSqueal() {
  // 500 cycles of the 1 kHz whine, 3 of its 6 Hz wobble and 2 of its 4 Hz swell in the half-second
  // loop: every periodic part closes on itself.
  const std::size_t frames = kRate / 2;
  std::vector<float> hiss = LoopedNoise(frames, 11, 2500, 2.0, true);
  std::vector<float> out(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / kRate;
    double phase = kTwoPi * 1000 * t - (35.0 / 6) * std::cos(kTwoPi * 6 * t);
    double tone = 0.6 * std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
    double swell = 0.75 + 0.25 * std::sin(kTwoPi * 4 * t);
    out[i] = static_cast<float>(tone * swell + 0.8 * hiss[i]);
  }
  return Normalized(std::move(out), 0.6f);
}

std::vector<float> SoundBank::NitroWhoosh() {
  constexpr double kLength = 1.2;
  Noise noise(23);
  Filter band(kRate, 300, 1.5), rumble(kRate, 200);
  return Normalized(Render(kLength,
                           [&](double t) {
                             double u = t / kLength;
                             band.Set(300 * std::pow(10.0, std::sin(std::numbers::pi * u * 0.9)), 1.5);
                             float n = noise.Next();
                             double level = std::min(1.0, t / 0.12) *
                                            (u < 0.6 ? 1 : std::cos((u - 0.6) / 0.4 * std::numbers::pi / 2));
                             return level * (band.Process(n).band + 0.6 * rumble.Process(n).low * (1 - u));
                           }),
                    0.8f);
}

std::vector<float> SoundBank::CoinBlip() {
  Oscillator square(Wave::Square, kRate);
  Filter soften(kRate, 5000);
  return Normalized(Render(0.32,
                           [&](double t) {
                             bool first = t < 0.075;
                             double level = first ? 1 : Decay(t - 0.075, 0.09);
                             return soften.Process(square.Next(first ? 987.77 : 1318.51)).low * level;
                           }),
                    0.6f);
}

std::vector<float> SoundBank::CheckpointChime() {
  // C6, E6, G6 struck in turn, each a bell: a fundamental and two quickly fading partials.
  constexpr double kNotes[] = {1046.50, 1318.51, 1567.98};
  return Normalized(Render(1.2,
                           [&](double t) {
                             double sum = 0;
                             for (int n = 0; n < 3; ++n) {
                               double s = t - 0.09 * n;
                               if (s < 0) continue;
                               double f = kNotes[n];
                               double attack = std::min(1.0, s / 0.003);
                               sum += attack * Decay(s, 0.4) *
                                      (std::sin(kTwoPi * f * s) +
                                       0.35 * std::sin(kTwoPi * 2 * f * s) * Decay(s, 0.15) +
                                       0.15 * std::sin(kTwoPi * 3.01 * f * s) * Decay(s, 0.08));
                             }
                             return sum;
                           }),
                    0.6f);
}

std::vector<float> SoundBank::CrashThud() {
  Noise noise(31);
  Filter body(kRate, 1200), crunch(kRate, 3000, 1.0);
  double phase = 0;
  return Normalized(Render(0.8,
                           [&](double t) {
                             phase += kTwoPi * (35 + 85 * Decay(t, 0.06)) / kRate;
                             float n = noise.Next();
                             double thump = std::sin(phase) * Decay(t, 0.22);
                             double debris = 0.8 * body.Process(n).low * Decay(t, 0.1) +
                                             0.4 * crunch.Process(n).band * Decay(t, 0.04);
                             double clank = 0.15 * Decay(t, 0.15) *
                                            (std::sin(kTwoPi * 430 * t) + std::sin(kTwoPi * 615 * t) +
                                             std::sin(kTwoPi * 1130 * t));
                             return std::tanh(1.5 * (thump + debris + clank));
                           }),
                    0.85f);
}

std::vector<float> SoundBank::UiClick() {
  Noise noise(41);
  Filter tick(kRate, 4000);
  return Normalized(Render(0.04,
                           [&](double t) {
                             return 0.7 * std::sin(kTwoPi * 2000 * t) * Decay(t, 0.006) +
                                    0.5 * tick.Process(noise.Next()).high * Decay(t, 0.0015);
                           }),
                    0.5f);
}

std::vector<float> SoundBank::LevelWin() {
  Sequencer s(kRate, 150, 4);
  const int rising[] = {72, 76, 79};  // C5 E5 G5, then C6 held over a C major chord
  for (int i = 0; i < 3; ++i) s.Note(Inst::Lead, 0.5 * i, 0.45, rising[i], 0.5f);
  s.Note(Inst::Lead, 1.5, 2.0, 84, 0.5f);
  for (int midi : {60, 64, 67}) s.Note(Inst::Pad, 1.5, 2.0, midi, 0.25f);
  s.Note(Inst::Bass, 1.5, 2.0, 48, 0.6f);
  s.Hit(Inst::Kick, 1.5, 0.6f);
  return Normalized(s.Render(false), 0.8f);
}

std::vector<float> SoundBank::LevelFail() {
  Sequencer s(kRate, 100, 4);
  const int falling[] = {67, 66, 65};  // G4 F#4 F4, sinking onto a long E4
  for (int i = 0; i < 3; ++i) s.Note(Inst::Lead, 0.5 * i, 0.45, falling[i], 0.5f);
  s.Note(Inst::Lead, 1.5, 2.0, 64, 0.5f);
  s.Note(Inst::Bass, 1.5, 2.0, 40, 0.6f);
  return Normalized(s.Render(false), 0.8f);
}

std::vector<float> SoundBank::Alert() {
  Sequencer s(kRate, 240, 2);
  for (int i = 0; i < 2; ++i) s.Note(Inst::Lead, i, 0.6, 81, 0.6f);
  return Normalized(s.Render(false), 0.7f);
}

std::vector<float> SoundBank::MenuMusic() {
  // 4 bars at 120 BPM (8 s): A minor, F, C, G under a soft arpeggio.
  Sequencer s(kRate, 120, 16);
  const int bass[] = {45, 41, 36, 43};
  const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {52, 55, 60}, {50, 55, 59}};
  const int arp[] = {0, 1, 2, 1, 0, 1, 2, 1};
  for (int bar = 0; bar < 4; ++bar) {
    double b = 4.0 * bar;
    for (int midi : chords[bar]) s.Note(Inst::Pad, b, 4, midi, 0.22f);
    s.Note(Inst::Bass, b, 1.5, bass[bar], 0.7f);
    s.Note(Inst::Bass, b + 2, 1, bass[bar], 0.6f);
    s.Note(Inst::Bass, b + 3.5, 0.5, bass[bar] + 12, 0.5f);
    for (int i = 0; i < 8; ++i) s.Note(Inst::Lead, b + 0.5 * i, 0.4, chords[bar][arp[i]] + 12, 0.14f);
    s.Hit(Inst::Kick, b, 0.7f);
    s.Hit(Inst::Kick, b + 2, 0.6f);
    s.Hit(Inst::Snare, b + 1, 0.25f);
    s.Hit(Inst::Snare, b + 3, 0.25f);
    for (int i = 0; i < 4; ++i) s.Hit(Inst::Hat, b + i + 0.5, 0.2f);
  }
  return Normalized(s.Render(true), 0.8f);
}

std::vector<float> SoundBank::GameplayMusic() {
  // 4 bars at 140 BPM (about 6.9 s): E minor, C, G, D over a driving eighth-note bass.
  Sequencer s(kRate, 140, 16);
  const int bass[] = {40, 36, 43, 38};
  const int chords[4][3] = {{52, 55, 59}, {48, 52, 55}, {50, 55, 59}, {50, 54, 57}};
  const int arp[] = {0, 1, 2, 1};
  for (int bar = 0; bar < 4; ++bar) {
    double b = 4.0 * bar;
    for (int i = 0; i < 8; ++i) s.Note(Inst::Bass, b + 0.5 * i, 0.4, bass[bar] + (i % 4 == 3 ? 12 : 0), 0.6f);
    for (int i = 0; i < 16; ++i) s.Note(Inst::Lead, b + 0.25 * i, 0.2, chords[bar][arp[i % 4]] + 24, 0.1f);
    for (int beat = 0; beat < 4; ++beat) s.Hit(Inst::Kick, b + beat, 0.8f);
    s.Hit(Inst::Snare, b + 1, 0.5f);
    s.Hit(Inst::Snare, b + 3, 0.5f);
    for (int i = 0; i < 8; ++i) s.Hit(Inst::Hat, b + 0.5 * i, i % 2 ? 0.3f : 0.15f);
  }
  return Normalized(s.Render(true), 0.8f);
}

}  // namespace synth
