/*
 * Finds an object by its path across the loaded scenes and presses it at its centre, answering an
 * empty string or a sentence saying why not. Press goes through a chain of checks and reports the
 * first that fails; the click comes last, once the hit test has shown that the centre belongs to
 * the widget. Both forms of PressWidget end in Press and differ in whether the object is looked up
 * or given.
 */
#include "app/WidgetPress.h"

#include <functional>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace app {
namespace {

using engine::GameObject;

// Visits an object before its children, so an outer match is met before one nested inside it.
void VisitAll(GameObject& object, const std::function<void(GameObject&)>& visit) {
  visit(object);
  for (const auto& child : object.children()) VisitAll(*child, visit);
}

void VisitScenes(const std::function<void(GameObject&)>& visit) {
  engine::SceneManager& scenes = engine::SceneManager::Get();
  for (int i = 0; i < scenes.sceneCount(); ++i)
    for (GameObject* root : scenes.GetSceneAt(i).GetRootGameObjects()) VisitAll(*root, visit);
  // The persistent scene comes last, so between equally active matches the one in an ordinary
  // scene wins.
  if (engine::Scene* persistent = scenes.persistentSceneIfAny())
    for (GameObject* root : persistent->GetRootGameObjects()) VisitAll(*root, visit);
}

// An object counts as under itself, which covers a widget whose own graphic is hit.
bool IsUnder(const GameObject& object, const GameObject& ancestor) {
  for (const GameObject* o = &object; o != nullptr; o = o->parentObject())
    if (o == &ancestor) return true;
  return false;
}

/// Presses `object`, called `name` in the answer.
std::string Press(GameObject& object, const std::string& name) {
  auto* widget = object.GetComponent<engine::ui::Selectable>();
  const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(&object.transform());
  if (widget == nullptr || rect == nullptr) return name + " is not a widget that takes presses";
  if (!object.activeInHierarchy() || !widget->enabled()) return name + " is hidden";
  if (engine::ui::CanvasGroup::AlphaOf(object) <= 0) return name + " is hidden (fully transparent)";
  // Brings the canvases up to date before the rectangle is read and the hit test runs, so both
  // work on the current layout.
  engine::ui::Canvas::ForceUpdateCanvases();
  const engine::Vector2 centre = rect->worldRect().center();
  const engine::Vector2 screen = engine::ui::Canvas::screenSize();
  if (centre.x < 0 || centre.y < 0 || centre.x > screen.x || centre.y > screen.y)
    return name + " is off the screen";
  const engine::ui::Graphic* hit = engine::ui::EventSystem::Raycast(centre);
  if (hit == nullptr) return name + " takes no press at its centre (nothing there is a raycast target)";
  // The graphic hit may be a child, such as a label on a button, so its parents are searched for
  // the widget.
  if (!IsUnder(hit->gameObject(), object))
    return name + " is covered by '" + ScenePath(hit->gameObject()) + "'";
  // Tested after the hit test, so a widget both covered and not interactable is reported as
  // covered.
  if (!widget->IsInteractable()) return name + " is not interactable";
  if (engine::ui::EventSystem::current() == nullptr) return "there is no event system to press " + name;
  if (!engine::ui::Click(*widget)) return name + " did not take the press";
  return {};
}

}  // namespace

GameObject* FindInScene(std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  // "MainMenu/Buttons/BtnPlay" splits into "MainMenu" and "Buttons/BtnPlay". Without a slash the
  // test is needed: npos + 1 wraps to 0, and `rest` would be the whole path.
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  GameObject* found = nullptr;
  VisitScenes([&](GameObject& object) {
    // The walk cannot be cut short, so once an active match is held the other objects are passed
    // over. An inactive match gives way to an active one but not to another inactive one.
    if (object.name() != first || (found && found->activeInHierarchy())) return;
    engine::Transform* target = rest.empty() ? &object.transform() : object.transform().Find(rest);
    if (target == nullptr) return;
    if (!found || target->gameObject().activeInHierarchy()) found = &target->gameObject();
  });
  return found;
}

std::string ScenePath(const GameObject& object) {
  std::string path = object.name();
  for (const GameObject* o = object.parentObject(); o != nullptr; o = o->parentObject())
    path = o->name() + "/" + path;
  return path;
}

std::string PressWidget(std::string_view path) {
  GameObject* object = FindInScene(path);
  const std::string name = "'" + std::string(path) + "'";
  if (object == nullptr) return "there is no widget " + name;
  return Press(*object, name);
}

std::string PressWidget(GameObject& object) {
  return Press(object, "'" + ScenePath(object) + "'");
}

}  // namespace app
