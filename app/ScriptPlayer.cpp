/*
 * Runs a script's entries against unscaled time. Each frame first releases what an earlier one
 * pressed, then performs in order the entries that have come due. Perform answers an empty string
 * for success or the reason for a failure, and a reason ends the script through Fail. Screenshots
 * finish later, in a coroutine, so they are counted, and the script is not done while one is
 * pending. Until Play has been called, Update does nothing.
 */
#include "app/ScriptPlayer.h"

#include <filesystem>
#include <system_error>
#include <type_traits>
#include <utility>

#include "app/WidgetPress.h"
#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/localization/Localization.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/vehicle/Route.h"
#include "engine/vehicle/RouteFollower.h"
#include "scenes/LevelAutopilot.h"

namespace app {

void ScriptPlayer::Play(InterfaceScript script) {
  // The driving part is read before the next line moves `script` away; the other way round it
  // would come from a moved-from object.
  engine::InputSystem::current()->PlayScript(script.driving());
  script_ = std::move(script);
  next_ = 0;
  startTicks_ = engine::Time::unscaledTicks();
}

// Performing the last entry is not enough: its key or touch must be let go by the next Update, its
// screenshot taken, and the end time reached. A failed script does not count as done.
bool ScriptPlayer::done() const {
  return script_ && !failed_ && next_ == script_->entries().size() && keysDown_.empty() && !touchDown_ &&
         picturesPending_ == 0 && engine::Time::unscaledTicks() - startTicks_ >= script_->endTicks();
}

void ScriptPlayer::Update() {
  if (!script_ || failed_) return;
  engine::InputSystem& input = *engine::InputSystem::current();
  // Releases come before this frame's entries, so a key pressed in two frames running goes up
  // before it goes down again. The exchange empties the list first, leaving it to collect the new
  // presses.
  for (engine::KeyCode key : std::exchange(keysDown_, {})) input.InjectKey(key, false);
  if (touchDown_) input.InjectPointer(*std::exchange(touchDown_, std::nullopt), false);
  const std::int64_t elapsed = engine::Time::unscaledTicks() - startTicks_;
  const auto& entries = script_->entries();
  // Stops at the first entry not yet due, so it counts on entries being in time order. A slow
  // frame catches up: with entries at ticks 10, 20 and 30 and 25 elapsed, the first two run now
  // and the third waits.
  while (!failed_ && next_ < entries.size() && entries[next_].ticks <= elapsed) {
    const Entry& entry = entries[next_++];
    if (std::string reason = Perform(entry); !reason.empty()) Fail(entry.index, reason);
  }
  QuitIfDone();
}

std::string ScriptPlayer::Perform(const Entry& entry) {
  engine::InputSystem& input = *engine::InputSystem::current();
  return std::visit(
      [&](const auto& action) -> std::string {
        using A = std::decay_t<decltype(action)>;
        if constexpr (std::is_same_v<A, InterfaceScript::Click>) {
          std::string refused = PressWidget(action.path);
          if (refused.empty()) engine::Debug::Log("InterfaceScript: pressed '" + action.path + "'");
          return refused;
        } else if constexpr (std::is_same_v<A, InterfaceScript::Tap>) {
          // Scripts count from the top left, as pictures and window coordinates do.
          touchDown_ = engine::Vector2{action.point.x, engine::ui::Canvas::screenSize().y - action.point.y};
          // The flipped point is kept so that the release lands on the same spot. On a screen 1080
          // high, a tap at y 100 goes down at y 980.
          input.InjectPointer(*touchDown_, true);
          return {};
        } else if constexpr (std::is_same_v<A, InterfaceScript::Key>) {
          input.InjectKey(action.key, true);
          keysDown_.push_back(action.key);
          return {};
        } else if constexpr (std::is_same_v<A, InterfaceScript::Autopilot>) {
          return SetAutopilot(action.on);
        } else if constexpr (std::is_same_v<A, InterfaceScript::Language>) {
          if (!engine::Localization::SetLanguage(action.language))
            return "the language '" + action.language + "' is not available";
          return {};
        } else {
          // Counted before the coroutine starts, so done() cannot hold while the picture is
          // outstanding. This last branch takes whatever action is left over, so a new kind of
          // action needs its own test above.
          ++picturesPending_;
          StartCoroutine(Capture(action.file, entry.index));
          return {};
        }
      },
      entry.action);
}

std::string ScriptPlayer::SetAutopilot(bool on) {
  engine::World& world = engine::World::Current();
  std::vector<scenes::LevelAutopilot*> pilots = world.FindObjectsOfType<scenes::LevelAutopilot>(true);
  if (on && pilots.empty()) {
    // Levels built for a player carry no autopilot: it joins the level, on the level's racing line.
    engine::Route* route = world.FindObjectOfType<engine::Route>();
    if (route == nullptr) return "there is no level in play for the autopilot to drive";
    engine::World::Build build(world, &route->gameObject().scene());
    engine::CreateGameObject("Autopilot").AddComponent<scenes::LevelAutopilot>().route = *route;
    return {};
  }
  // Switching off with no autopilot is a failure, while switching on without one has been handled
  // above by adding it.
  if (!on && pilots.empty()) return "there is no autopilot to switch off";
  for (scenes::LevelAutopilot* pilot : pilots) pilot->SetEnabled(on);
  // The autopilot's follower drives the car once it is in: it goes and comes with it.
  for (engine::RouteFollower* follower : world.FindObjectsOfType<engine::RouteFollower>(true))
    follower->SetEnabled(on);
  return {};
}

// `file` is taken by value because the body goes on after the caller has returned; the coroutine
// keeps its own copy.
engine::Routine ScriptPlayer::Capture(std::string file, std::size_t index) {
  // At the end of the frame, once the frame and its interface are drawn.
  co_await engine::EndOfFrame{};
  // Taken off the count before the outcome is known, so a failed picture does not stay pending.
  --picturesPending_;
  const engine::Camera* camera = engine::Camera::main();
  const std::filesystem::path path(file);
  std::error_code error;
  // The error code keeps this call from throwing and is not read: if the folder could not be made,
  // the result of WritePng decides.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  if (camera == nullptr) {
    Fail(index, "there is no camera to take the screenshot '" + file + "' with");
  } else if (!engine::WritePng(engine::Capture(*camera), path)) {
    Fail(index, "the screenshot '" + file + "' could not be written");
  } else {
    engine::Debug::Log("InterfaceScript: screenshot written to " + file);
  }
  // Update's own check ran while this picture was still pending, so the end of the script has to
  // be looked for again here.
  QuitIfDone();
}

// Setting failed_ ends the entry loop in Update and makes later Updates return at once, so the
// remaining entries are not performed.
void ScriptPlayer::Fail(std::size_t index, const std::string& reason) {
  engine::Debug::LogError("InterfaceScript: entry " + std::to_string(index) + ": " + reason);
  failed_ = true;
  QuitIfDone();
}

// Update, Capture and Fail can each get here for the same ending; quitAsked_ keeps the request to
// quit to one.
void ScriptPlayer::QuitIfDone() {
  if (!quitWhenDone || quitAsked_ || !(failed_ || done())) return;
  quitAsked_ = true;
  engine::Application::Quit();
}

}  // namespace app
