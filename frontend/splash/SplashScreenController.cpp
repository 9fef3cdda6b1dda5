#include "frontend/splash/SplashScreenController.h"

#include "core/Constant.h"
#include "engine/object/SceneManager.h"

namespace Base {

void SplashScreenController::Start() {
  StartCoroutine(WaitThenLoadMenu());
}

engine::Routine SplashScreenController::WaitThenLoadMenu() {
  co_await engine::WaitForSeconds{waitTime};
  // A menu missing from the game is logged by the scene manager; the splash stays.
  (void)engine::SceneManager::Get().LoadScene(Brimwood::Constant::SCENE_HOME, engine::LoadSceneMode::Single);
}

}  // namespace Base
