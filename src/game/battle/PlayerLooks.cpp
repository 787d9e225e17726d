/*
 * Dresses the hero by hanging pooled visuals on its mounts and by recolouring or toggling parts it
 * already has. The methods that hang visuals share one order: hide what the mounts carry, stop
 * there when the key is the take-off one, otherwise fetch the new visual from the pool and parent
 * it to its mount. The right-hand change also sets the weapon kind and number. Cloak, eyes and
 * face only change renderer colours, and the pet is picked from objects the hero already holds.
 */
#include <array>
#include <optional>

#include "engine/render/SpriteRenderer.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/Player.hpp"
#include "game/core/GameConstants.hpp"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Key that empties a slot. It is compared as text, before any pool lookup or number parsing.
constexpr const char* kTakeOff = "-1";

// True for the parts that carry worn visuals: the weapon and quiver mounts hang under the armour's
// parts, so hiding one look's visuals must leave the other looks' mounts alone.
bool IsMount(const Player& hero, const GameObject& object) {
  // Compares addresses, not names, so a visual can be named like a mount and still be hidden.
  for (const Player::ObjectRef* mount : {&hero.P_ArmorBody, &hero.P_Weapon_Right, &hero.P_Weapon_Left, &hero.P_Hair,
                                         &hero.P_Body, &hero.P_Body_Left, &hero.P_Body_Right, &hero.P_Leg_Left,
                                         &hero.P_Leg_Right})
    if (mount->get() == &object) return true;
  return false;
}

// Takes off the visuals worn on a mount.
void HideChildren(const Player& hero, const Player::ObjectRef& mount) {
  if (!mount) return;
  engine::Transform& t = mount->transform();
  // Only direct children are visited. A worn visual is switched off but neither destroyed nor
  // detached here, so it stays under the mount until something re-parents it.
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& child = t.GetChild(i)->gameObject();
    if (!IsMount(hero, child)) child.SetActive(false);
  }
}

// Hangs the pooled visual of that key on a mount; keepPose keeps the visual's own scale and rotation.
GameObject* Attach(const std::string& key, const Player::ObjectRef& mount, Vector3 position, bool keepPose) {
  // Null comes back for an empty mount, a missing pool or a key the pool has no object for, so
  // callers must accept null.
  if (!mount || !ObjectPool::Instance) return nullptr;
  GameObject* visual = ObjectPool::Instance->GetObject(key, ObjectPool::Instance->pools, false);
  if (!visual) return nullptr;
  engine::Transform& t = visual->transform();
  // The pose is read before re-parenting and written back after it, so keepPose holds whatever
  // SetParent does. Without keepPose the scale becomes 1 and the rotation is not written here.
  const Vector3 scale = t.localScale;
  const float euler = t.localEulerZ;
  t.SetParent(&mount->transform(), false);
  if (keepPose) {
    t.localScale = scale;
    t.localEulerZ = euler;
  } else {
    t.localScale = {1, 1, 1};
  }
  t.localPosition = position;
  // Switched on last, when parent, pose and position are already in place.
  visual->SetActive(true);
  return visual;
}

// Accepts null so that the result of Attach can be passed straight in. Only the one renderer the
// search returns is changed.
void SetSorting(GameObject* visual, int order) {
  if (!visual) return;
  if (auto* r = visual->GetComponentInChildren<engine::SpriteRenderer>()) r->sortingOrder = order;
}

// The number left after a prefix such as "Weapon_1_"; nothing when it is not a number.
std::optional<int> NumberAfter(const std::string& name, const std::string& prefix) {
  // The prefix may stand anywhere in the name, and stoi stops at the first non-digit:
  // "Weapon_1_12_x" gives 12. Text without leading digits and numbers too large for int both throw
  // and end as nothing.
  const auto at = name.find(prefix);
  if (at == std::string::npos) return std::nullopt;
  try {
    return std::stoi(name.substr(at + prefix.size()));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Indexed by cloak number minus one, so the order matters: cloak 3 is green.
const std::array<Color, 8> kCloakColors{GameConstants::color_gray,  GameConstants::color_ice,
                                        GameConstants::color_green, GameConstants::color_red,
                                        GameConstants::color_white, GameConstants::color_black,
                                        GameConstants::color_yellow, GameConstants::color_poison};
// Indexed by eye type minus one and ordered differently from the cloaks: type 3 is gray.
const std::array<Color, 8> kEyeColors{GameConstants::color_white,  GameConstants::color_black,
                                      GameConstants::color_gray,   GameConstants::color_red,
                                      GameConstants::color_orange, GameConstants::color_purple,
                                      GameConstants::color_ice,    GameConstants::color_poison};

void Tint(const engine::Ref<engine::SpriteRenderer>& renderer, Color color) {
  if (renderer) renderer->color = color;
}

// What differs between the looks that go through WearOffHand. An empty sorting leaves the visual's
// own sorting order alone.
struct OffHandLook {
  bool onQuiverMount;
  Vector3 position;
  std::optional<int> sorting;
};

// Left weapon, shield and body armour exclude one another, so both mounts are cleared whichever of
// them is put on.
void WearOffHand(Player& hero, const std::string& name, int star, const OffHandLook& look) {
  hero.f_weaponStar = star;
  HideChildren(hero, hero.P_Weapon_Left);
  HideChildren(hero, hero.P_ArmorBody);
  if (name == kTakeOff) return;
  hero.weaponName_Left = name;
  GameObject* visual = Attach(name, look.onQuiverMount ? hero.P_ArmorBody : hero.P_Weapon_Left, look.position, true);
  if (look.sorting) SetSorting(visual, *look.sorting);
}

}  // namespace

// Taking the weapon off stores a default name instead of "-1", so code that checks
// weaponName_Right for a key still finds one.
void Player::ChangeWeaponRight(const std::string& name, int star) {
  weaponStar = star;
  weaponName_Right = name == kTakeOff ? "Weapon_0_1" : name;
  StartIdle();
  HideChildren(*this, P_Weapon_Right);
  if (name == kTakeOff) return;
  GameObject* visual = Attach(name, P_Weapon_Right, {}, true);
  SetSorting(visual, -35);
  Vector3 position{};
  // The kind comes from the first marker found, tested in the order 1 to 4. "Weapon_2_15" gives
  // weapon 2, weaponNumber 15 and the second grip position. Kinds 3 and 4 leave weaponNumber as it
  // was, and an unreadable number keeps the previous one.
  if (name.find("_1_") != std::string::npos) {
    weapon = 1;
    weaponNumber = NumberAfter(name, "Weapon_1_").value_or(weaponNumber);
    position = {0.026f, 0.178f, 0};
  } else if (name.find("_2_") != std::string::npos) {
    weapon = 2;
    weaponNumber = NumberAfter(name, "Weapon_2_").value_or(weaponNumber);
    position = {0.05f, 0.04f, 0};
  } else if (name.find("_3_") != std::string::npos) {
    weapon = 3;
    position = {0, 0.23f, 0};
  } else if (name.find("_4_") != std::string::npos) {
    weapon = 4;
    position = {0.045f, 0.126f, 0};
  }
  // The visual was attached at the mount's origin; the grip offset is applied only now that the
  // kind is known.
  if (visual) visual->transform().localPosition = position;
}

void Player::ChangeWeaponLeft(const std::string& name, int star) {
  WearOffHand(*this, name, star, {false, {0.026f, 0.178f, 0}, 10});
}

void Player::ChangeShieldLeft(const std::string& name, int star) {
  WearOffHand(*this, name, star, {false, {0.008f, 0.022f, 0}, 25});
}

void Player::ChangeArmorBody(const std::string& name, int star) {
  WearOffHand(*this, name, star, {true, {0.268f, 0.141f, 0}, std::nullopt});
}

void Player::ChangeHair(const std::string& name) {
  HideChildren(*this, P_Hair);
  if (name == kTakeOff) return;
  Attach(name, P_Hair, {}, false);
}

// One key dresses three mounts: key X fetches X for the middle, X_left and X_right for the sides.
void Player::ChangeCloth(const std::string& name) {
  HideChildren(*this, P_Body);
  HideChildren(*this, P_Body_Left);
  HideChildren(*this, P_Body_Right);
  if (name == kTakeOff) return;
  Attach(name, P_Body, {}, false);
  Attach(name + "_left", P_Body_Left, {}, false);
  Attach(name + "_right", P_Body_Right, {}, false);
}

// Unlike the cloth, the bare key is not fetched; only its _left and _right visuals are.
void Player::ChangeLeg(const std::string& name) {
  HideChildren(*this, P_Leg_Left);
  HideChildren(*this, P_Leg_Right);
  if (name == kTakeOff) return;
  Attach(name + "_left", P_Leg_Left, {}, false);
  Attach(name + "_right", P_Leg_Right, {}, false);
}

void Player::ChangeCloak(const std::string& name) {
  if (name == kTakeOff) return;
  // The cloak's index is the third "_"-separated part of its key.
  const auto first = name.find('_');
  // The check on first matters because npos + 1 wraps to 0 and would restart the search at the
  // beginning. For "a_b_3", first is 1, second is 3 and the parsed text is "3".
  const auto second = first == std::string::npos ? first : name.find('_', first + 1);
  if (second == std::string::npos) return;
  int n = 0;
  try {
    n = std::stoi(name.substr(second + 1));
  } catch (const std::exception&) {
    return;
  }
  // Eyes follow the cloak's number: 3 gives a green cloak with gray eyes. ChangeEye checks its own
  // range, the cloak tint is checked here.
  ChangeEye(n);
  if (n >= 1 && n <= 8) Tint(P_Cloak_SRenderer, kCloakColors[n - 1]);
}

void Player::ChangeEye(int type) {
  if (type < 1 || type > 8) return;
  Tint(P_Eye1_SRenderer, kEyeColors[type - 1]);
  Tint(P_Eye2_SRenderer, kEyeColors[type - 1]);
}

// The colour shows the remaining buff time in steps of ten: 25 / 10 truncates to 2, which is
// yellow. Testing for 70 first keeps the index within the seven entries, and zero or less gives
// white.
void Player::ChangeFace(float buffTime) {
  static const std::array<Color, 7> kByTens{GameConstants::color_green,  GameConstants::color_poison,
                                            GameConstants::color_yellow, GameConstants::color_orange,
                                            GameConstants::color_red,    GameConstants::color_purple,
                                            GameConstants::color_ice};
  Color color = GameConstants::color_white;
  if (buffTime >= 70) {
    color = GameConstants::color_gray;
  } else if (buffTime > 0) {
    color = kByTens[static_cast<int>(buffTime / 10)];
  }
  Tint(P_Face, color);
}

void Player::ChangePet(int type) {
  const std::array<ObjectRef*, 8> pets{&pet1, &pet2, &pet3, &pet4, &pet5, &pet6, &pet7, &pet8};
  // All pets go off first, so at most one is left showing; a type outside 1 to 8 shows none.
  for (ObjectRef* pet : pets)
    if (*pet) (*pet)->SetActive(false);
  if (type >= 1 && type <= 8 && *pets[type - 1]) (*pets[type - 1])->SetActive(true);
}

}  // namespace game
