// Interface fixture for the panel animation: a root canvas carrying the animation manager, and panels
// built with their settings in place before they wake, as scene assembly would.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/UIAnim.h"
#include "core/UIAnimManager.h"
#include "engine/object/World.h"
#include "tests/engine/ui/UiFixture.h"

namespace Base {

class UIAnimFixture : public engine::ui::UiFixture {
 protected:
  UIAnimFixture() : root(MakeCanvas("Root")) { root.gameObject().AddComponent<UIAnimManager>(); }

  /// An 800×600 panel under `parent` (the root when none); settled, so it has put itself away.
  UIAnim& Panel(const std::string& name, const std::function<void(UIAnim&)>& configure = {},
                engine::Transform* parent = nullptr) {
    UIAnim* anim = nullptr;
    {
      engine::World::Build build(world());
      anim = &Element(name, parent != nullptr ? *parent : root.transform(), {800, 600})
                  .gameObject()
                  .AddComponent<UIAnim>();
      if (configure) configure(*anim);
    }
    StepFrames(1);
    return *anim;
  }

  static void Fade(UIAnim& anim) {
    anim.animationIn = AnimType::FadeIn;
    anim.animationOut = AnimType::FadeOut;
    anim.positionStart = MovePosition::ParentPosition;
  }

  /// Records every announced status of `anim`.
  std::vector<UIAnimStatus>& Record(UIAnim& anim) {
    auto& seen = recorded_.emplace_back();
    connections_.emplace_back(anim.OnAnimStatusChanged.Add([&seen](UIAnimStatus s) { seen.push_back(s); }));
    return seen;
  }

  engine::ui::Canvas& root;

 private:
  std::deque<std::vector<UIAnimStatus>> recorded_;  // stable addresses
  std::vector<engine::ScopedConnection> connections_;
};

}  // namespace Base
