// The enumerations of the panel show/hide animation: status, animation style, slide edge and registry.
#pragma once

#include <cstdint>
#include <string_view>

namespace Base {

enum class UIAnimStatus : std::int32_t { IsHide = 0, IsShowing = 1, IsHiding = 2, IsShow = 3 };
enum class AnimType : std::int32_t { None = 0, SlideIn = 1, SlideOut = 2, FadeIn = 3, FadeOut = 4 };
enum class MovePosition : std::int32_t {
  ParentPosition = 0,
  TopScreenEdge = 1,
  RightScreenEdge = 2,
  BottomScreenEdge = 3,
  LeftScreenEdge = 4,
};
enum class NavigationType : std::int32_t { None = 0, Screen = 1, Popup = 2 };

/// The enumerator's name ("IsShow"); "Unknown" for a value outside it.
std::string_view ToString(UIAnimStatus status);

}  // namespace Base
