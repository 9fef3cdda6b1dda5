// Notes and drum hits on a beat grid, rendered with a handful of synthesised instruments. A looping
// render wraps the tails that run past the end back onto the start, so music loops without a seam.
#pragma once

#include <cstddef>
#include <vector>

namespace synth {

class Sequencer {
 public:
  enum class Instrument { Bass, Lead, Pad, Kick, Snare, Hat };

  Sequencer(int sampleRate, double bpm, int beats) : sampleRate_(sampleRate), bpm_(bpm), beats_(beats) {}

  /// `midi` pitch (69 is A 440 Hz) from `beat` for `lengthBeats`; drums ignore pitch and length.
  void Note(Instrument instrument, double beat, double lengthBeats, int midi, float gain);
  void Hit(Instrument drum, double beat, float gain) { Note(drum, beat, 0, 0, gain); }

  /// The whole piece: exactly `beats` long when `loop`, else with the tails kept.
  std::vector<float> Render(bool loop) const;

 private:
  struct Event {
    Instrument instrument;
    double beat, lengthBeats;
    int midi;
    float gain;
  };
  std::vector<float> Voice(const Event& e, std::size_t index) const;
  double secondsPerBeat() const { return 60.0 / bpm_; }

  int sampleRate_;
  double bpm_;
  int beats_;
  std::vector<Event> events_;
};

}  // namespace synth
