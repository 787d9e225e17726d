// A pooled monster: rolls its stats on every activation, walks at the hero (regular) or runs its
// attack patterns (boss), judges every projectile hit, drops loot and counts its kills.
#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/tween/Tween.hpp"
#include "game/core/GameMode.hpp"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class EffectController;
class MainController;
class UIFollow;

class Monster : public engine::Component {
 public:
  int Atk = 0;
  float Hp = 0;
  int levelType = 0;  // floor type, gameLevel mod 7
  float speed = 0.3f;
  float fullHp = 0;
  engine::Rigidbody2D* rigidbody2D = nullptr;
  engine::SpriteRenderer* spriteRenderer = nullptr;
  bool isBoss = false;
  engine::Ref<engine::GameObject> hpBar;
  engine::Ref<UIFollow> uiFollow;
  int bossDropNumber = 3;
  float isShowText = 0;  // seconds before the next floating number may show
  float isDownTime = 0;  // accumulated falling time of a boss
  engine::RoutineHandle hideHpBar;

  // What decides one hit's damage, apart from the monster's own state.
  struct HitInput {
    int atk = 0, gameLevel = 1, level = 1, baoji = 0, baoshang = 0;
    GameMode mapNumber = GameMode::MainDungeon;
    int levelType = 0, weapon = 1;
    float speed = 0.3f, fullHp = 0;
    engine::Color color{};
    std::string projectile;  // the projectile object's name
    // The draws: base 1..9 (or 5..17 below the floor), element 0..19, crit 1..99.
    int baseDraw = 1, elementDraw = 1, critDraw = 99;
  };
  enum class Element { None, Ice, Yellow, Green, Orange };
  struct HitResult {
    int damage = 0;
    bool baoji = false;
    bool rolled = false;  // the element draw came up (0)
    Element element = Element::None;
  };
  // Damage of one hit that did not miss: base, element, crit, tap, weapon matchup and beast rule.
  static HitResult RollDamage(const HitInput& in);
  // Whether a hit misses: accuracy below a quarter of the level and a draw (0..99) of 80 or more.
  static bool Misses(int mingzhong, int level, int draw);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  // Damage intake of one projectile hit.
  void BeHit(engine::GameObject& projectile);
  void StartMove();
  void ChangeFace();
  void CreateHpBar(const std::string& name, float value);
  void CreateBloodText(const std::string& number, bool baoji);
  void Die();
  engine::Routine HideEdgeAlpha(float time);
  engine::Routine HideHpBar(float time);
  engine::Routine BossAttack(float time);

  // Boss patterns (MonsterBoss.cpp), each ending with a strike when it runs to its end.
  void Strike(bool fromBoss);
  void Charge();
  void Dash();
  void Swap();
  void Hop();
  void Land();
  void CallMinions();

 private:
  void Activate();
  void RollStats();
  void ApplyTalents();
  void BecomeBoss();
  // The hit's inputs from the hero's stats and this monster, with the draws in their fixed order.
  HitInput HitFrom(const MainController& h, const engine::GameObject& projectile, engine::Color color) const;
  void ApplyElement(const HitResult& hit);
  // A strange beast's fight adds the damage to its task, its tally and its remaining health.
  void TallyBeastDamage(int beast, int damage);
  void TakeDamage(int damage);
  void KnockBack();
  void DeathSteps();
  void StopBody();
  void BossFall();
  void FlashOff();
  void SetMaterial();

  engine::Tween walk_;
  engine::Tween move_;  // knock-back or boss pattern movement
  bool dying_ = false;  // the death steps are due when the knock-back ends
  float groundY_ = 0;   // a boss's spawn height, where its hop comes back down
  static constexpr float kHopHeight = 0.35f;
};

}  // namespace game
