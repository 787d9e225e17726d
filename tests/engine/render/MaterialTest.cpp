/*
 * Checks that material properties read back by name and that materials are not shared by accident.
 * The fixture registers one material in the static MaterialLibrary; each Load hands out a copy of
 * it, and a renderer makes its own copy of the material it was given.
 */
#include <gtest/gtest.h>

#include "engine/app/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/MaterialLibrary.hpp"
#include "engine/render/SpriteRenderer.hpp"

using namespace engine;

namespace {

class MaterialTest : public ::testing::Test {
 protected:
  MaterialTest() {
    Material grey("Grey");
    grey.SetFloat("_Threshold", 0.5f);
    grey.SetColor("_Color", Color::Hex(0x808080));
    MaterialLibrary::Register("Shader/SpriteGreyMaterial", grey);
    Log::Clear();
  }
  // The library is static, so the registered material would otherwise stay for later tests.
  ~MaterialTest() override { MaterialLibrary::Clear(); }
  Engine engine;
};

TEST_F(MaterialTest, PropertiesReadBackByNameAndAcrossNumberKinds) {
  Material m;
  m.SetInt("_BeAttack", 1);
  m.SetFloat("_Threshold", 2.75f);
  m.SetColor("_Color", Color(1, 0, 0));
  EXPECT_EQ(m.GetInt("_BeAttack"), 1);
  EXPECT_EQ(m.GetFloat("_BeAttack"), 1.f);
  // Reading a float as an integer drops the fraction: 2.75 gives 2.
  EXPECT_EQ(m.GetInt("_Threshold"), 2);
  EXPECT_EQ(m.GetColor("_Color"), Color(1, 0, 0));
  EXPECT_TRUE(m.HasProperty("_Color"));
  EXPECT_FALSE(m.HasProperty("_Missing"));
  EXPECT_EQ(m.GetFloat("_Missing"), 0.f);
  // A number is not converted to a colour; the read gives the clear colour, though the property
  // exists.
  EXPECT_EQ(m.GetColor("_BeAttack"), Color::clear());
}

TEST_F(MaterialTest, EveryLoadIsAnIndependentCopy) {
  auto a = MaterialLibrary::Load("Shader/SpriteGreyMaterial");
  auto b = MaterialLibrary::Load("Shader/SpriteGreyMaterial");
  ASSERT_TRUE(a && b);
  a->SetFloat("_Threshold", 0.01f);
  a->SetInt("_BeAttack", 1);
  EXPECT_EQ(b->GetFloat("_Threshold"), 0.5f);
  EXPECT_FALSE(b->HasProperty("_BeAttack"));
  // A fresh load still has 0.5, so the change to a did not reach the registered material either.
  EXPECT_EQ(MaterialLibrary::Load("Shader/SpriteGreyMaterial")->GetFloat("_Threshold"), 0.5f);
  EXPECT_EQ(a->name, "Grey");
}

TEST_F(MaterialTest, UnknownMaterialIsNullAndLogged) {
  EXPECT_EQ(MaterialLibrary::Load("Shader/Nothing"), nullptr);
  EXPECT_TRUE(Log::Contains("unknown material"));
}

TEST_F(MaterialTest, RenderersSharingAMaterialFlashAlone) {
  auto shared = MaterialLibrary::Load("Shader/SpriteGreyMaterial");
  auto* hit = GameObject::New("m1")->AddComponent<SpriteRenderer>();
  auto* other = GameObject::New("m2")->AddComponent<SpriteRenderer>();
  hit->SetMaterial(shared);
  other->SetMaterial(shared);
  // Asking for material() gives this renderer its own copy, so the flash shows neither on the
  // other renderer nor in the shared material.
  hit->material()->SetInt("_BeAttack", 1);
  EXPECT_EQ(hit->material()->GetInt("_BeAttack"), 1);
  EXPECT_EQ(hit->material()->GetFloat("_Threshold"), 0.5f);  // copied from the shared one
  EXPECT_FALSE(other->material()->HasProperty("_BeAttack"));
  EXPECT_FALSE(shared->HasProperty("_BeAttack"));
  EXPECT_EQ(hit->material(), hit->material());  // the copy is made once
  // A renderer that was never given a material still returns one.
  EXPECT_NE(GameObject::New("m3")->AddComponent<SpriteRenderer>()->material(), nullptr);
}

}  // namespace
