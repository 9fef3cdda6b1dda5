// The first scene of every start: the managers the start-up needs (dispatcher, data, analytics and remote
// configuration, attribution with its tracking step, the ads manager with its networks), made once and kept,
// the ads' notice overlay and debug panel, and the splash screen with its year picker, whose AdsSplash boots
// them in order and opens "Game".
#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes::splash {

/// The scene AdsSplash opens when it is done.
inline constexpr const char* kGameScene = "Game";

void BuildSplashScene(engine::Scene& scene);
/// The ads' notice overlay (assets/ui/AdsToast.json), kept across scenes; its toast becomes the instance.
engine::GameObject& BuildAdsToast();
/// The ads debug panel (assets/ui/AdsDebug.json), kept across scenes and shown while the debug mode is on.
engine::GameObject& BuildAdsDebugPanel();

}  // namespace scenes::splash
