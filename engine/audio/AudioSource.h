// A component that plays clips: one main clip (Play/Stop/Pause/UnPause, looping or not) and any number
// of one-shots on top. The mixer moves playback on by each frame's unscaled time, so `isPlaying` ends on
// time in headless runs as in the window build.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/object/Behaviour.h"

namespace engine {

class AudioSource final : public Behaviour {
 public:
  std::shared_ptr<AudioClip> clip;
  /// 0..1.
  float volume = 1;
  /// Playback rate: 2 plays twice as fast and an octave higher; 0 holds in place; at most kMaxPitch.
  float pitch = 1;
  static constexpr float kMaxPitch = 10;
  bool loop = false;
  /// 0 plays the same everywhere; 1 fades with distance from the listener and pans to its side.
  float spatialBlend = 0;
  /// Silences the source; playback still moves on.
  bool mute = false;
  /// Full volume up to minDistance; beyond it the volume falls as minDistance / distance, down to the
  /// value at maxDistance.
  float minDistance = 1;
  float maxDistance = 500;

  /// Starts `clip` from `time` (0 unless set while stopped; where it was when paused); while already
  /// playing, restarts it from 0. Refused with a warning when the source is disabled.
  void Play();
  /// Stops the clip and every one-shot; time returns to 0.
  void Stop();
  /// Holds the clip and the one-shots where they are; isPlaying reads false until UnPause or Play.
  void Pause();
  void UnPause();
  /// Plays `shot` once over whatever is playing, at volume × `volumeScale`; it never loops.
  void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1);

  /// The clip or a one-shot is sounding (not paused).
  bool isPlaying() const;
  /// Seconds into the main clip.
  float time() const;
  /// Moves the main clip to `seconds` (kept inside the clip); before Play, where Play starts.
  void SetTime(float seconds);

  /// Disabling a source stops it.
  void OnDisable() override;

 private:
  friend class AudioMixer;
  bool hasVoices() const { return main_.has_value() || !oneShots_.empty(); }
  void MixInto(std::span<float> out, int outRate, float left, float right) const;
  void Advance(std::int64_t ticks);
  float clampedPitch() const;

  std::optional<AudioVoice> main_;
  std::vector<AudioVoice> oneShots_;
  bool paused_ = false;
  double startSeconds_ = 0;
};

}  // namespace engine
