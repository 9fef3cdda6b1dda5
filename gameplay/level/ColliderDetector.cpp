/*
 * Polls touch and mouse input each frame: a press casts a ray and may tint the object's image and
 * label, and a release puts back the colours read in Awake.
 */
#include "gameplay/level/ColliderDetector.h"

#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace Base::Brimwood {
namespace {

constexpr engine::Color kHitColor{0, 1, 0, 1};

}  // namespace

void ColliderDetector::Awake() {
  if (!box) box = GetComponent<engine::BoxCollider>();
  image_ = GetComponent<engine::ui::Image>();
  text_ = GetComponent<engine::ui::Text>();
  // Read before any tint. A colour that other code sets later is overwritten by these on the next
  // release.
  if (image_) imageColor_ = image_->color;
  if (text_) textColor_ = text_->color;
}

void ColliderDetector::Update() {
  const bool touched = engine::Input::touchCount() > 0;
  // GetTouch(0) is read only while a touch exists. Stationary matches neither branch below, so
  // without a touch the mouse alone decides.
  const engine::TouchPhase phase =
      touched ? engine::Input::GetTouch(0).phase : engine::TouchPhase::Stationary;
  if ((touched && phase == engine::TouchPhase::Began) || engine::Input::GetKeyDown(engine::KeyCode::Mouse0)) {
    Detect();
  } else if ((touched && phase == engine::TouchPhase::Ended) ||
             engine::Input::GetKeyUp(engine::KeyCode::Mouse0)) {
    // Runs on every release, even when the press hit nothing; it then just writes the stored
    // colours again.
    Tint(imageColor_, textColor_);
  }
}

void ColliderDetector::Detect() {
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(transform().position(), transform().forward(), engine::Physics::kInfinity,
                                hit, layerMask))
    return;
  const std::string& hitName = hit.collider->gameObject().name();
  engine::Debug::Log("RaycastHit3D:" + hitName);
  // The match is by name, not identity, so hitting another object of the same name tints this one
  // as well.
  if (hitName == gameObject().name()) Tint(kHitColor, kHitColor);
}

void ColliderDetector::Tint(engine::Color image, engine::Color text) {
  if (image_) image_->color = image;
  if (text_) text_->color = text;
}

}  // namespace Base::Brimwood
