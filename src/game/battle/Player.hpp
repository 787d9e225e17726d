// The hero: targets and walks to the nearest monster, fires its weapon pattern and set talents,
// handles taps, collects loot and wears its equipment and pet.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "game/battle/PoolUse.hpp"

namespace engine {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class UIFollow;
class EffectController;

class Player : public engine::Component {
 public:
  using ObjectRef = engine::Ref<engine::GameObject>;

  ObjectRef Halo;
  ObjectRef P_ArmorBody;
  ObjectRef P_Weapon_Right;
  ObjectRef P_Weapon_Left;
  float Duration = 2;  // current period of the attack timer, seconds
  ObjectRef pet1, pet2, pet3, pet4, pet5, pet6, pet7, pet8;
  ObjectRef P_Hair;
  ObjectRef P_Body;
  ObjectRef P_Body_Left, P_Body_Right;
  ObjectRef P_Leg_Left, P_Leg_Right;
  engine::Ref<engine::SpriteRenderer> P_Face;
  engine::Ref<engine::SpriteRenderer> P_Cloak_SRenderer;
  engine::Ref<engine::SpriteRenderer> P_Eye1_SRenderer, P_Eye2_SRenderer;
  ObjectRef SpinBase;  // turning parent of the orbiting talent blades
  engine::Ref<UIFollow> uiFollow;
  int weaponStar = 1;
  int f_weaponStar = 0;
  float mGeneratorTime = 0;  // game time of the last attack-timer tick
  engine::Ref<engine::Animator> characterRig;
  engine::Ref<engine::Rigidbody2D> rigidbody2D;
  bool startAttack = false;  // the next timer tick attacks
  int weapon = 1;            // 1 dagger/hammer/axe, 2 bow/crossbow, 3 sword, 4 staff
  int weaponNumber = 1;
  std::string weaponName_Right = "Weapon_0_1";
  std::string weaponName_Left;
  engine::RoutineHandle autoCollection;   // the running loot routine
  engine::RoutineHandle skillCollection;  // the running talent routine
  engine::Ref<EffectController> pet1Controller, pet2Controller, pet3Controller, pet4Controller;
  float isDownTime = 0;  // seconds of uninterrupted falling
  engine::Ref<engine::Rigidbody2D> playerRigidbody2D;
  float mijingTime = 0;  // seconds since the last realm cooldown tick
  float ComboTime = 0;
  float ShowTime = 0;
  bool ShowTimes = true;  // the tap hint has not been shown yet
  int ComboClick = 0;
  bool isSave = false;  // a loot pass ran and no pickup has refreshed since
  int skillNumber = 0;
  ObjectRef hpBar;
  bool barClock = true;  // the death edge is armed
  int ClickNumber = 0;   // tap effects alive

  // Core (Player.cpp).
  void Start() override;
  void Update() override;
  void UpdateBar();
  void CreateBar();
  // The nearest monster within 20 units, or null; faces the hero toward it.
  engine::GameObject* ChangeScale();
  // Re-targets and walks to the target, or stands and arms when within reach; with no monster in
  // sight it walks toward the nearest one on the field.
  void StartMove();
  // Puts the hero at a world point, stopping its running walk and every tween on its body.
  void PlaceAt(engine::Vector3 position);
  void StartIdle();
  void Idle();
  void Run();
  void Die();
  void Stun();
  void AttackSword();
  void AttackBow();
  void AttackMagic();
  void SkillSword();
  void SkillBow();
  void SkillMagic();
  // Facing sign: +1 while the target lies at smaller x.
  float Facing() const;

  // Weapon patterns (PlayerAttack.cpp).
  void Attack(engine::Vector3 startPoint = {}, float speed = 0);
  // Star count the patterns are sized by; raises weaponStar to 3 when it is 2 or less.
  int AttackStars();
  void Weapon0(int level);
  void Weapon1(int level);
  void Weapon1_Change(int level);
  void Weapon2(int level);
  void Weapon3(int level);
  void Weapon3_Change(int level);
  void Weapon4(int level, float distance, float speed);
  // The main weapon's projectile template name.
  std::string EffectName() const;

  // Set talents (PlayerTalents.cpp).
  engine::Routine SkillCollection(float waitTime);
  void FireTalents();
  void FireGrow(int level);
  void SpinShield(int level, float distance);
  void SpinShield2(int level, float distance);
  void LightRound(int level);
  void StarsFell(int level);
  void Skill2(int level);
  void Skill8(int level);
  void Zhanji(int level);
  void GasWall(int level);
  void RollingStones(int level);

  // Tap skill and combo (PlayerTap.cpp).
  void SkillClick();
  bool ClickSkill(const std::string& name, engine::Vector3 point);
  // A tap at a world point, as SkillClick does after the pointer tests.
  void TapAt(engine::Vector3 point);
  void FireBurst(int utility);

  // Loot pickup (PlayerLoot.cpp).
  engine::Routine Collection(float waitTime);
  void CollectionAll();
  void CollectionStart();
  // Drops the end of floor or run still to come (the collection countdown or the notice), so that
  // a floor started over is not moved on by it. Returns the main-dungeon floors that end had won
  // (its boss fell), for the caller to move at once; the end of any other run pays none.
  int CancelRunEnd();
  // The loot collection after a boss or a run still counts down to the end.
  bool RunEndPending() const { return runEndPending_; }
  void GetItem(engine::GameObject* item);

  // Looks and pets (PlayerLooks.cpp).
  void ChangeWeaponRight(const std::string& name, int star);
  void ChangeWeaponLeft(const std::string& name, int star);
  void ChangeShieldLeft(const std::string& name, int star);
  void ChangeArmorBody(const std::string& name, int star);
  void ChangeHair(const std::string& name);
  void ChangeCloth(const std::string& name);
  void ChangeLeg(const std::string& name);
  void ChangeCloak(const std::string& name);
  void ChangeEye(int type);
  void ChangeFace(float buffTime);
  void ChangePet(int type);

  // The bag takes a new item while it holds at most this many.
  static constexpr std::size_t kBagLimit = 280;
  // Equipment drops that may wait on the field for room in a full bag.
  static constexpr int kMaxRefusedWaiting = 10;
  // Whether a new drop of this key may go on the field: while the bag is full, equipment drops
  // wait there for room, and only so many at once; the monster then drops none.
  static bool FieldTakes(const std::string& key);

 private:
  // The nearest monster within range in x, or null; faces the hero toward it.
  engine::GameObject* FaceNearest(float range);
  void AttackTimer();
  void FallCheck();
  void TowerCountdown();
  void RealmTick();
  void Died();
  void StartFlights();
  void RefuseForFullBag(engine::GameObject& item);
  void RestartLootPass();

  std::vector<PoolUse::Ticket> flights_;  // drops flying to the hero
  bool bagToastShown_ = false;            // the full-bag toast of this pass
  bool runEndPending_ = false;            // a run end counts down to its floor move
  bool mainFloorWon_ = false;             // that run end follows a main-dungeon boss
  int runEndsCancelled_ = 0;              // run ends scheduled before a cancel see it changed
};

}  // namespace game
