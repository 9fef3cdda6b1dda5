// Every sound the game ships, synthesised from fixed numbers and seeds: the same bytes on every run.
#pragma once

#include <string>
#include <vector>

namespace synth {

class SoundBank {
 public:
  static constexpr int kSampleRate = 22050;

  struct Sound {
    /// Under assets/audio/, without ".wav" (the name AudioClip::Load takes).
    std::string path;
    std::vector<float> samples;
  };

  static std::vector<Sound> All();

 private:
  static std::vector<float> EngineLoop();
  static std::vector<float> TyreSqueal();
  static std::vector<float> NitroWhoosh();
  static std::vector<float> CoinBlip();
  static std::vector<float> CheckpointChime();
  static std::vector<float> CrashThud();
  static std::vector<float> UiClick();
  static std::vector<float> LevelWin();
  static std::vector<float> LevelFail();
  static std::vector<float> Alert();
  static std::vector<float> MenuMusic();
  static std::vector<float> GameplayMusic();
};

}  // namespace synth
