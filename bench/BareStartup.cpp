// The floor the game's start-up is measured against: a program that loads the same backend libraries,
// opens SDL with the input source's subsystems, steps a Bullet world of a ground and a box once and
// quits. `stuntline --headless --frames 1` is timed beside it (docs/performance.md).
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <btBulletDynamicsCommon.h>

#include <cstdio>
#include <cstdlib>

int main() {
  SDL_SetMainReady();
  if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "SDL did not start: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  world.setGravity({0, -9.81f, 0});

  btBoxShape groundShape({50, 0.5f, 50});
  btDefaultMotionState groundMotion(btTransform(btQuaternion::getIdentity(), {0, -0.5f, 0}));
  btRigidBody ground(0, &groundMotion, &groundShape);
  world.addRigidBody(&ground);

  btBoxShape boxShape({0.5f, 0.5f, 0.5f});
  btVector3 inertia;
  boxShape.calculateLocalInertia(1, inertia);
  btDefaultMotionState boxMotion(btTransform(btQuaternion::getIdentity(), {0, 2, 0}));
  btRigidBody box(1, &boxMotion, &boxShape, inertia);
  world.addRigidBody(&box);

  world.stepSimulation(1.0f / 60, 0);
  // Printed so the step cannot be optimised away.
  std::printf("%.4f\n", box.getCenterOfMassPosition().y());

  world.removeRigidBody(&box);
  world.removeRigidBody(&ground);
  SDL_Quit();
  return EXIT_SUCCESS;
}
