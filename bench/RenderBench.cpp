// Cost of drawing: one 1280×720 frame of a small scene (ground, road, ramps, a loop, 50 boxes)
// rendered offscreen through EGL and read back, with and without multisampling and with 0 to 16 blob
// shadows (each costs a little on every pixel of what it may fall on); and the CPU side alone
// (gathering, culling and sorting the draw list).
#include <benchmark/benchmark.h>

#include "engine/app/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/object/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/Renderer.h"

namespace {

using namespace engine;

Camera& BuildScene(int blobShadows) {
  auto place = [](std::shared_ptr<const Mesh> mesh, Color color, Vector3 at, float yaw = 0) -> GameObject& {
    GameObject& go = CreateGameObject("Piece");
    go.transform().SetPosition(at);
    go.transform().SetEulerAngles({0, yaw, 0});
    go.AddComponent<MeshRenderer>(std::move(mesh), std::make_shared<Material>(color));
    return go;
  };
  place(ProceduralMesh::Plane(2000, 2000), detail::Rgb(0x5b9e4a), {});
  place(ProceduralMesh::Box({8, 0.1f, 200}), detail::Rgb(0x4a4d55), {0, 0.05f, 80});
  place(ProceduralMesh::Wedge({6, 2, 8}), detail::Rgb(0xf29b1d), {0, 0.1f, 20});
  place(ProceduralMesh::CurvedRamp(6, 10, 4), detail::Rgb(0xf29b1d), {0, 0.1f, 60});
  place(ProceduralMesh::Loop(10, 6, 0.6f, 7), detail::Rgb(0xf29b1d), {0, 0, 120});
  auto box = ProceduralMesh::Box();
  auto red = std::make_shared<Material>(detail::Rgb(0xe63946));
  for (int i = 0; i < 50; ++i) {
    GameObject& go = CreateGameObject("Box");
    go.transform().SetPosition({(i % 2 ? 6.0f : -6.0f) + (i % 5), 0.5f, 5.0f + i * 3.0f});
    go.transform().SetEulerAngles({0, i * 17.0f, 0});
    go.AddComponent<MeshRenderer>(box, red);
    if (i < blobShadows) go.AddComponent<BlobShadow>().size = {1.6f, 1.6f};
  }
  GameObject& cameraObject = CreateGameObject("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.transform().SetPosition({-4, 6, -10});
  cameraObject.transform().LookAt({0, 1, 30});
  return cameraObject.AddComponent<Camera>();
}

void BM_CaptureFrame(benchmark::State& state) {
  Engine engine;
  Renderer renderer(RenderBackend::CreateOffscreen(1280, 720));
  if (!renderer.drawsPixels()) {
    state.SkipWithError("no offscreen GL context (Mesa's EGL is missing)");
    return;
  }
  renderer.settings.msaaSamples = static_cast<int>(state.range(0));
  Camera& camera = BuildScene(static_cast<int>(state.range(1)));
  engine.Step();
  for (auto _ : state) benchmark::DoNotOptimize(renderer.Capture(camera));
}
BENCHMARK(BM_CaptureFrame)
    ->ArgNames({"samples", "blobs"})
    ->ArgsProduct({{1, 4}, {0, 4, DrawList::kMaxBlobShadows}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_CollectDrawList(benchmark::State& state) {
  Engine engine;
  Camera& camera = BuildScene(4);
  engine.Step();
  for (auto _ : state) benchmark::DoNotOptimize(DrawList::Collect(camera, 1280, 720, RenderSettings{}));
}
BENCHMARK(BM_CollectDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
