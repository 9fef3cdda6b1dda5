/*
 * Checks that a material keeps colours and floats by name, and that renderers share one material
 * until one of them asks for its own. Reading sharedMaterial() leaves the sharing alone, whereas
 * material() swaps in a private copy, so the order of these calls decides who sees a later change.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/object/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

TEST(Material, NamedColoursAreKeptByName) {
  Material m(Color(1, 0, 0));
  EXPECT_EQ(m.color(), Color(1, 0, 0));
  EXPECT_EQ(m.GetColor("_Color"), Color(1, 0, 0));
  m.SetColor("_EmissionColor", Color(0, 0.5f, 0));
  // The same slot as color(), and its alpha of 0.5 is what makes the material transparent.
  m.SetColor("_Color", Color(0, 0, 1, 0.5f));
  EXPECT_EQ(m.GetColor(Material::kEmissionColor), Color(0, 0.5f, 0));
  EXPECT_EQ(m.color(), Color(0, 0, 1, 0.5f));
  EXPECT_TRUE(m.transparent());
  EXPECT_TRUE(m.HasColor("_EmissionColor"));
  EXPECT_FALSE(m.HasColor("_RimColor"));
  // A name that was never set reads as clear, and a missing float below as 0, without an error.
  EXPECT_EQ(m.GetColor("_RimColor"), Color::clear());
  m.SetFloat("_Rust", 0.25f);
  m.SetFloat("_Rust", 0.75f);
  EXPECT_EQ(m.GetFloat("_Rust"), 0.75f);
  EXPECT_EQ(m.GetFloat("_Wet"), 0.0f);
}

using MeshRendererTest = testing_support::EngineFixture;

TEST_F(MeshRendererTest, MaterialCopiesTheSharedOneOnFirstUse) {
  auto shared = std::make_shared<Material>(Color(1, 0.5f, 0));
  auto box = ProceduralMesh::Box();
  auto& a = CreateGameObject("A").AddComponent<MeshRenderer>(box, shared);
  auto& b = CreateGameObject("B").AddComponent<MeshRenderer>(box, shared);

  a.material().SetColor(Color(1, 0, 0));
  EXPECT_EQ(shared->color(), Color(1, 0.5f, 0)) << "the shared material is untouched";
  EXPECT_EQ(b.sharedMaterial(), shared);
  EXPECT_NE(a.sharedMaterial(), shared);
  EXPECT_EQ(&a.material(), a.sharedMaterial().get()) << "later calls give the same copy";

  // Changed after the copy was taken, so it reaches b but not a.
  shared->SetColor(Color(0, 1, 0));
  EXPECT_EQ(b.sharedMaterial()->color(), Color(0, 1, 0)) << "sharing renderers see changes";
  a.SetSharedMaterial(nullptr);
  EXPECT_EQ(a.sharedMaterial()->color(), Color::white()) << "no material draws plain white";
}

}  // namespace
}  // namespace engine
