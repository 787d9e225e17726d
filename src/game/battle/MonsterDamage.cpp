/*
 * Carries a hit on a monster from contact to death. BeHit takes the projectile, rolls for a miss,
 * lets HitFrom gather the stats and random draws, and passes them to RollDamage, which works from
 * that input alone. The result then drives the element slow-down, the damage text and TakeDamage,
 * which drops loot, refreshes the health bar or starts the knock-back that ends in DeathSteps.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Random.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/battle/EffectController.hpp"
#include "game/battle/Monster.hpp"
#include "game/battle/MonsterContext.hpp"
#include "game/battle/Player.hpp"
#include "game/core/GameConstants.hpp"
#include "game/core/MainController.hpp"
#include "game/core/TaskModel.hpp"
#include "game/core/SafeMath.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

// Truncates toward zero into 64 bits; a strange beast's health far exceeds 32 bits.
int64_t ToInt64(float v) {
  // Converting a non-finite or out-of-range float to an integer is undefined, so such values are
  // replaced first; 9.2e18 lies just below the 64-bit limit.
  if (!std::isfinite(v)) return 0;
  if (v >= 9.2e18f) return INT64_MAX;
  if (v <= -9.2e18f) return INT64_MIN;
  return static_cast<int64_t>(v);
}

// Finds the tap name anywhere in the projectile's name; -1 means it is no tap, and RollDamage then
// keeps its computed damage.
int TapDamage(const std::string& name) {
  static constexpr std::pair<const char*, int> kTaps[] = {
      {"Click1", 100}, {"Click2", 300}, {"Click3", 500}, {"Click4", 700}, {"Click5", 1000}};
  for (auto [tap, damage] : kTaps)
    if (name.find(tap) != std::string::npos) return damage;
  return -1;
}

// The weapon type that deals full damage to each strange beast (100..103).
constexpr int kBeastWeapon[4] = {2, 3, 4, 1};

}  // namespace

// The division is integral: at level 43 a mingzhong of 10 or more never misses, and a lower one
// misses on draws from 80 up.
bool Monster::Misses(int mingzhong, int level, int draw) { return mingzhong < level / 4 && draw >= 80; }

Monster::HitResult Monster::RollDamage(const HitInput& in) {
  HitResult r;
  int64_t e = int64_t{in.atk} - in.gameLevel;
  // With atk 50, gameLevel 20 and a draw of 5 the base is 35; when atk is below gameLevel only the
  // draw counts.
  int64_t d = e < 0 ? in.baseDraw : e + in.baseDraw;
  if (in.speed >= 0.2f && in.elementDraw == 0) {
    r.rolled = true;
    if (in.color == GameConstants::color_ice) r.element = Element::Ice;
    else if (in.color == GameConstants::color_yellow) r.element = Element::Yellow;
    else if (in.color == GameConstants::color_green) {
      r.element = Element::Green;
      d = SatAdd64(d, ToInt64(in.fullHp) / 40);
    } else if (in.color == GameConstants::color_orange) {
      r.element = Element::Orange;
      d = SatAdd64(d, ToInt64(in.fullHp) / 20);
    }
  }
  // The level must not be 0 here, which HitFrom ensures. With baoji 50 at level 10 the chance is
  // 50, so draws below 50 are critical.
  double chance = static_cast<double>(in.baoji) / (in.level * 10.0) * 100.0;
  r.baoji = chance > in.critDraw;
  if (r.baoji) d = SatAdd64(d, in.baoshang);
  // A tap replaces all that was added so far, critical bonus included, but the mode reductions
  // below still apply: Click1 against a beast with the wrong weapon does 100 / 10 = 10.
  if (int tap = TapDamage(in.projectile); tap >= 0) d = tap;
  if (in.mapNumber == GameMode::MainDungeon && in.levelType == in.weapon + 1) d = static_cast<int64_t>(ToInt32Saturated(d) * 0.7);
  if (IsBeast(in.mapNumber) && in.weapon != kBeastWeapon[BeastIndex(in.mapNumber)]) d /= 10;
  r.damage = ToInt32Saturated(d);
  return r;
}

void Monster::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.gameObject().CompareTag("Finish")) BeHit(other.gameObject());
}

void Monster::BeHit(engine::GameObject& projectile) {
  auto* effect = projectile.GetComponent<EffectController>();
  // The projectile is worn down before the miss roll, so a miss costs durability too.
  if (effect && --effect->durability <= 0) projectile.SetActive(false);
  if (!HasController()) return;
  const MainController& h = Controller();
  if (Misses(h.mingzhong, h.mainData->level, engine::Random::Range(0, 100))) {
    CreateBloodText("闪", false);
    return;
  }
  engine::Color color = effect ? effect->color : GameConstants::color_green;
  if (spriteRenderer) {
    spriteRenderer->material()->SetColor("_Color", color);
    spriteRenderer->material()->SetInt("_BeAttack", 1);
  }
  if (!gameObject().activeSelf()) return;
  HitResult hit = RollDamage(HitFrom(h, projectile, color));
  ApplyElement(hit);
  const int d = hit.damage;
  if (IsBeast(h.mapNumber)) TallyBeastDamage(BeastIndex(h.mapNumber), d);
  CreateBloodText(std::to_string(d), hit.baoji);
  TakeDamage(d);
}

Monster::HitInput Monster::HitFrom(const MainController& h, const engine::GameObject& projectile,
                                   engine::Color color) const {
  HitInput in;
  in.atk = h.atk;
  in.gameLevel = h.mainData->gameLevel;
  in.level = std::max(1, h.mainData->level);
  in.baoji = h.baoji;
  in.baoshang = h.baoshang;
  in.mapNumber = h.mapNumber;
  in.levelType = levelType;
  Player* hero = MonsterContext::HeroController();
  in.weapon = hero ? hero->weapon : 1;
  in.speed = speed;
  in.fullHp = fullHp;
  in.color = color;
  in.projectile = projectile.name;
  in.baseDraw = in.atk - in.gameLevel < 0 ? engine::Random::Range(5, 18) : engine::Random::Range(1, 10);
  in.elementDraw = speed >= 0.2f ? engine::Random::Range(0, 20) : 1;
  in.critDraw = engine::Random::Range(1, 100);
  return in;
}

void Monster::TallyBeastDamage(int beast, int damage) {
  MainData& data = Record();
  data.AddTask(TaskRow::SideBeastDamage, damage);
  data.yishouAdd[beast] = SatAdd64(data.yishouAdd[beast], damage);
  // MonsterGenerator::RuleBeast watches this record value, not the monster's Hp, to end the run.
  data.yishouHp[beast] = std::max<int64_t>(0, data.yishouHp[beast] - damage);
}

void Monster::ApplyElement(const HitResult& hit) {
  // A speed below 0.2 marks a monster already slowed; the three slowed speeds set below stay under
  // that threshold, so no further element lands until HideEdgeAlpha puts the speed back to 0.3.
  if (speed < 0.2f) return;
  if (!hit.rolled) {
    StartCoroutine(HideEdgeAlpha(0.1f));
    return;
  }
  switch (hit.element) {
    case Element::Ice: speed = 0.15f; StartMove(); break;
    case Element::Yellow: speed = 0; StartMove(); break;
    case Element::Green: speed = 0.19f; StartMove(); break;
    default: break;
  }
  StartCoroutine(HideEdgeAlpha(2.5f));
}

void Monster::TakeDamage(int damage) {
  Hp -= static_cast<float>(damage);
  float r = fullHp != 0 ? Hp / fullHp : 0;
  MainController& h = Controller();
  // bossDropNumber counts down from 3 to 1, so each band pays once: with fullHp 1000, falling to
  // 600 drops loot and leaves 2, then falling to 250 drops again and leaves 1.
  if (r > 0 && r < 0.3f && bossDropNumber == 2) {
    bossDropNumber = 1;
    h.DropItems(isBoss, transform().position());
  } else if (r >= 0.3f && r < 0.7f && bossDropNumber == 3) {
    bossDropNumber = 2;
    h.DropItems(isBoss, transform().position());
  }
  if (Hp <= 0) {
    MonsterContext::PlayEffect("resources://Music/click");
    KnockBack();
    return;
  }
  if (isBoss) {
    CreateHpBar("BossHpBar", r);
    MonsterContext::PlayEffect("resources://Music/click");
  } else {
    CreateHpBar("MonsterHpBar", r);
  }
}

void Monster::KnockBack() {
  StopBody();
  dying_ = true;
  if (!rigidbody2D) {
    DeathSteps();
    return;
  }
  float to = transform().position().x + transform().localScale.x * 0.2f;
  move_ = engine::Tweens::MoveX(*rigidbody2D, to, 1.f)
              .SetSpeedBased()
              .SetEase(engine::Ease::Linear)
              .OnComplete([this] { DeathSteps(); });
}

void Monster::DeathSteps() {
  // The flag lets one knock-back pay out its loot and task counts once, however often this is
  // called.
  if (!dying_) return;
  dying_ = false;
  StopBody();
  MainController& h = Controller();
  GameMode m = h.mapNumber;
  bool boss = isBoss;
  h.DropItems(boss, transform().position());
  Die();
  // The generator ends realm and beast runs itself and starts the collection there, so their
  // bosses stop here.
  if (boss && (IsRealm(m) || IsBeast(m))) return;
  if (boss) {
    if (Player* hero = MonsterContext::HeroController()) hero->CollectionStart();
    Record().AddTask(TaskRow::DailyBosses, 1);
    Record().AddTask(TaskRow::SideBosses, 1);
  } else {
    Record().AddTask(TaskRow::DailyMonsters, 1);
    Record().AddTask(TaskRow::SideMonsters, 1);
  }
  if (MainPanel* panel = h.mainPanel.get()) panel->UpdateTaskUI();
}

engine::Routine Monster::HideEdgeAlpha(float time) {
  co_await engine::Wait(time);
  speed = 0.3f;
  StartMove();
  FlashOff();
}

void Monster::FlashOff() {
  if (spriteRenderer) spriteRenderer->material()->SetInt("_BeAttack", 0);
}

}  // namespace game
