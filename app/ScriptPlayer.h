// Plays an interface script in a running game: at each entry's time it presses the widget, taps the
// screen, presses the key, switches the level's autopilot, changes the language or writes the screenshot
// the entry names, and hands the driving part to the input system. An entry that cannot be done (the
// widget is missing, hidden or covered; no level to drive; the picture cannot be written) is logged as
// "InterfaceScript: entry N …" and ends the script as failed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/InterfaceScript.h"
#include "engine/object/Behaviour.h"
#include "engine/routine/Routine.h"

namespace app {

class ScriptPlayer final : public engine::Behaviour {
 public:
  /// Asks the game to quit once the script is done or has failed (headless runs).
  bool quitWhenDone = false;

  /// Plays `script` with its times counted from now; the input system (which must exist) replays its
  /// driving part from now too.
  void Play(InterfaceScript script);

  /// Every entry was done, the last one's time has come and its presses and pictures are through.
  bool done() const;
  bool failed() const { return failed_; }

  void Update() override;

 private:
  using Entry = InterfaceScript::Entry;
  /// Answers why the entry could not be done, or nothing.
  std::string Perform(const Entry& entry);
  std::string SetAutopilot(bool on);
  engine::Routine Capture(std::string file, std::size_t index);
  void Fail(std::size_t index, const std::string& reason);
  void QuitIfDone();

  std::optional<InterfaceScript> script_;
  std::size_t next_ = 0;
  std::int64_t startTicks_ = 0;
  /// Keys and touches pressed this frame, let go the next.
  std::vector<engine::KeyCode> keysDown_;
  std::optional<engine::Vector2> touchDown_;
  int picturesPending_ = 0;
  bool failed_ = false;
  bool quitAsked_ = false;
};

}  // namespace app
