/*
 * Stages subjects in an engine and turns what a camera sees into PNG files. A caller clears to a
 * scene, builds or loads the subject, steps frames, aims a camera and writes the picture; both
 * ways of writing end in Write, which keeps the counts. Render settings are shared by all
 * pictures, so whoever changes them must put them back.
 */
#include "tools/art/Studio.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <system_error>

#include "engine/app/HeadlessRunner.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/render/Png.h"
#include "engine/render/RenderBackend.h"

namespace art {
namespace {

/// Side of the offscreen screen; the cameras render to targets of their own size.
constexpr int kScreen = 256;

/// Alpha from how much of the background shows through (the white render minus the black one), colour
/// from the render over black divided by that alpha: exact for anything drawn with alpha blending.
engine::Image CutOut(const engine::Image& overBlack, const engine::Image& overWhite) {
  engine::Image out(overBlack.width(), overBlack.height());
  auto black = overBlack.pixels();
  auto white = overWhite.pixels();
  auto pixels = out.pixels();
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // A pixel of 100 over black and 228 over white lets 128 through, so alpha is 127 and the
    // colour 100 * 255 / 127 = 200.
    const int through =
        ((white[i].r - black[i].r) + (white[i].g - black[i].g) + (white[i].b - black[i].b)) / 3;
    const int alpha = std::clamp(255 - through, 0, 255);
    // Alpha 0 has no colour to recover and would divide by zero; the clamp catches rounding that
    // lands above 255.
    auto unmix = [&](int c) { return alpha == 0 ? 0 : std::clamp(c * 255 / alpha, 0, 255); };
    pixels[i] = {static_cast<std::uint8_t>(unmix(black[i].r)), static_cast<std::uint8_t>(unmix(black[i].g)),
                 static_cast<std::uint8_t>(unmix(black[i].b)), static_cast<std::uint8_t>(alpha)};
  }
  return out;
}

}  // namespace

Studio::Studio(std::filesystem::path out)
    : renderer_(engine::RenderBackend::CreateOffscreen(kScreen, kScreen)), out_(std::move(out)) {
  engine_.AddSystem(renderer_);
  engine::SceneManager::Get().RegisterScene("Stage", [](engine::Scene&) {});
}

Studio::~Studio() {
  engine_.Quit();
  // The renderer is declared after the engine and so destroyed first; it must leave the engine
  // while both are alive.
  engine_.RemoveSystem(renderer_);
}

void Studio::Clear(std::string_view scene) {
  if (!engine::SceneManager::Get().LoadScene(scene)) std::fprintf(stderr, "art: no scene %s\n", scene.data());
  Step(1);
}

void Studio::Step(int frames) {
  engine::HeadlessRunner(engine_).RunFrames(frames);
}

engine::Camera& Studio::Aim(int width, int height, engine::Vector3 eye, engine::Vector3 target,
                            float fieldOfView) {
  engine::GameObject& object = engine::CreateGameObject("Studio Camera");
  object.transform().SetPosition(eye);
  object.transform().LookAt(target);
  auto& camera = object.AddComponent<engine::Camera>();
  camera.targetWidth = width;
  camera.targetHeight = height;
  camera.fieldOfView = fieldOfView;
  return camera;
}

bool Studio::WriteCutOut(engine::Camera& camera, std::string_view name) {
  // Fog would tint the subject's own colours; the old value goes back afterwards because later
  // pictures share the settings.
  const bool fog = renderer_.settings.fog;
  renderer_.settings.fog = false;
  camera.clearFlags = engine::CameraClearFlags::SolidColor;
  camera.backgroundColor = engine::Color(0, 0, 0, 1);
  const engine::Image overBlack = renderer_.Capture(camera);
  camera.backgroundColor = engine::Color(1, 1, 1, 1);
  const engine::Image overWhite = renderer_.Capture(camera);
  renderer_.settings.fog = fog;
  if (overBlack.empty() || overWhite.empty()) return Write(engine::Image(), name);
  return Write(CutOut(overBlack, overWhite), name);
}

bool Studio::WriteOpaque(engine::Camera& camera, std::string_view name) {
  return Write(renderer_.Capture(camera), name);
}

bool Studio::Write(const engine::Image& image, std::string_view name) {
  const std::filesystem::path path = out_ / (std::string(name) + ".png");
  std::error_code error;
  // Names such as icons/coin carry a folder. The error is not checked here: a folder that could
  // not be made shows up as a failed WritePng, which is counted.
  std::filesystem::create_directories(path.parent_path(), error);
  if (!engine::WritePng(image, path)) {
    ++failed_;
    return false;
  }
  ++written_;
  std::printf("art: %s\n", path.string().c_str());
  return true;
}

}  // namespace art
