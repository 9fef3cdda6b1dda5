/*
 * Adds up the reports of one kind and retires the widget when they stop coming. UpdateValue resets
 * the idle clock, Update advances it, and Deactive starts the fade and then passes the total to
 * the session and the widget to its shower. Subclasses supply only the text, through Label.
 */
#include "gameplay/missions/EventContentController.h"

#include "engine/app/Time.h"
#include "engine/object/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Format.h"
#include "gameplay/missions/EventsShowerController.h"
#include "gameplay/session/GameManager.h"

namespace Base::Brimwood {

void EventContentController::Init(EventsShowerController& shower) {
  container = shower;
}

void EventContentController::UpdateValue(float value) {
  timeDeactive = 0;
  isActive = true;
  currentValue += value;
  if (contentTxt) contentTxt->SetText(Label());
}

std::string EventContentController::Count(float value) {
  // The cast cuts the fraction off: 2.9 gives "x2".
  return "x" + std::to_string(static_cast<int>(value));
}

std::string EventContentController::Decimals(float value) {
  return engine::ui::Format::Number(value, "0.00");
}

void EventContentController::Update() {
  timeDeactive += engine::Time::deltaTime();
  if (isActive && timeDeactive >= kLifetime) Deactive();
}

void EventContentController::Deactive() {
  // Cleared first, so Update does not retire the widget again during the one-second fade.
  isActive = false;
  if (engine::ui::Text* text = contentTxt.get()) {
    engine::Ref<engine::ui::Text> label = *text;
    // The callback runs after the fade, so it holds its own references and tests the widget before
    // destroying it.
    engine::Ref<engine::GameObject> widget = gameObject();
    engine::Tweens::To([label] { return label->color.a; }, [label](float a) { label->SetAlpha(a); }, 0.0f,
                       kFadeSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(engine::Ref<engine::Object>(*text))
        .OnComplete([label, widget] {
          engine::Tweens::Kill(engine::Ref<engine::Object>(label));
          if (widget) engine::Destroy(*widget);
        });
  } else {
    engine::Destroy(gameObject());
  }
  if (GameManager* session = GameManager::Instance.get()) session->HideEvent(missionType, currentValue);
  if (container) container->DeactiveEvent(*this);
}

}  // namespace Base::Brimwood
