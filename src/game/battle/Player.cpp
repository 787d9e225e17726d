/*
 * Runs the hero's automatic fight and the timers that go with it. StartMove walks to the nearest
 * monster, StartIdle stops there and arms startAttack, and AttackTimer fires the attack on its
 * next expiry and disarms it, so the following expiry looks for a target again. Update also keeps
 * the timers for falls, the tower and the realm cooldowns. UpdateBar mirrors the record's health
 * in the bar and leads to Died when it runs out.
 */
#include "game/battle/Player.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/Audio.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Slider.hpp"
#include "game/battle/LevelEnd.hpp"
#include "game/battle/MonsterGenerator.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/battle/UIFollow.hpp"
#include "game/core/MainController.hpp"
#include "game/core/TaskModel.hpp"
#include "game/core/SafeMath.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

constexpr float kReach = 2.2f;       // the hero stops this far short of its target
constexpr float kSightRange = 20;    // monsters farther than this in x are not targeted
constexpr float kFieldRange = std::numeric_limits<float>::infinity();
constexpr float kFallLimit = 1.2f;   // seconds of falling before the floor restarts
constexpr float kRealmTick = 50;     // seconds between realm cooldown ticks
constexpr float kTowerMaxLeft = 10000;
constexpr int kAttackSpeedCap = 120;

void Play(const engine::Ref<engine::Animator>& rig, int animation) {
  if (rig) rig->Play(animation);
}


}  // namespace

void Player::Start() {
  mGeneratorTime = static_cast<float>(engine::Time::time);
  characterRig = gameObject().GetComponentInChildren<engine::Animator>();
  rigidbody2D = gameObject().GetComponent<engine::Rigidbody2D>();
  if (!playerRigidbody2D) playerRigidbody2D = rigidbody2D;
  CreateBar();
  StartMove();
  autoCollection = StartCoroutine(Collection(10));
  skillCollection = StartCoroutine(SkillCollection(10));
  if (HasRecord()) ChangePet(Record().petType);
}

void Player::Update() {
  // The timers below read Record() without a check of their own, so they must not run before it
  // exists.
  if (!HasRecord()) return;
  AttackTimer();
  FallCheck();
  TowerCountdown();
  RealmTick();
  SkillClick();
}

void Player::AttackTimer() {
  const float now = static_cast<float>(engine::Time::time);
  if (now - mGeneratorTime <= Duration) return;
  mGeneratorTime = now;
  // With no attack armed, each expiry just looks for a target again, so the hero recovers after a
  // kill or a walk that ended with nothing in sight.
  if (!startAttack) {
    StartMove();
    return;
  }
  MainController& c = Controller();
  if (c.gongsu > kAttackSpeedCap) c.gongsu = kAttackSpeedCap;
  // An attack speed below 1 would make the period infinite; it counts as 1.
  const float g = static_cast<float>(std::max(c.gongsu, 1));
  // Seconds between attacks: gongsu 100 gives 0.4, the cap of 120 gives about 0.33, and the
  // speed-up halves either.
  Duration = (Record().addSpeedTime > 0 ? 20.f : 40.f) / g;
  Attack();
  Invoke(0.3f, [] { engine::Audio::Current().PlayEffect("resources://Music/yinxiao6"); });
  startAttack = false;
}

void Player::FallCheck() {
  // One frame without downward speed resets the count, so only an unbroken fall of more than 1.2
  // seconds restarts the floor, and only in the main dungeon.
  if (!playerRigidbody2D || playerRigidbody2D->velocity.y >= 0) {
    isDownTime = 0;
    return;
  }
  isDownTime += engine::Time::deltaTime;
  if (isDownTime <= kFallLimit || Controller().mapNumber != GameMode::MainDungeon) return;
  isDownTime = 0;
  if (PlayerGenerator::Instance) PlayerGenerator::Instance->StopUpdate();
  if (MonsterGenerator::Instance) MonsterGenerator::Instance->start = false;
  if (MainPanel* panel = Controller().mainPanel.get()) panel->GameLevelAdd(0, 0);
  // Health must be full again before UpdateBar, which could otherwise take a value below 1 for a
  // death.
  Record().hp = Controller().hp;
  if (PlayerGenerator::Instance && PlayerGenerator::Instance->playerController)
    PlayerGenerator::Instance->playerController->UpdateBar();
}

void Player::TowerCountdown() {
  MainData& d = Record();
  if (!d.motaBegin) return;
  if (d.motaTimeDiff > kTowerMaxLeft) d.motaTimeDiff = kTowerMaxLeft;
  d.motaTimeDiff -= engine::Time::deltaTime;
  if (d.motaTimeDiff >= 0) return;
  // Cleared so that the reward is given once per countdown. The coins use the level just finished:
  // at level 7 the hero gets 70 coins and 10 gems, then the level becomes 8.
  d.motaBegin = false;
  d.motaTimeDiff = 0;
  d.coin = SatAdd(d.coin, SatMul(10, d.motaLevel));
  d.gem = SatAdd(d.gem, 10);
  d.motaLevel = SatAdd(d.motaLevel, 1);
  if (RowIndex(TaskRow::SideTowerLevel) < d.taskNumber.size()) d.taskNumber[RowIndex(TaskRow::SideTowerLevel)] = d.motaLevel;
  TipMessage::Show("魔塔已至" + std::to_string(d.motaLevel) + "层 奖励已发放");
  if (MainPanel* panel = Controller().mainPanel.get()) panel->UpdateUIData();
}

void Player::RealmTick() {
  if (mijingTime < kRealmTick) {
    mijingTime += engine::Time::deltaTime;
    return;
  }
  mijingTime = 0;
  for (size_t i = 0; i < 4 && i < Record().mjTime.size(); ++i) {
    float& cooldown = Record().mjTime[i];
    // A cooldown counts ticks of 50 seconds, not seconds: a value of 3 reaches 0 after about 150
    // seconds.
    cooldown = cooldown > 0 ? cooldown - 1 : 0;
  }
}

void Player::CreateBar() {
  ObjectPool* pool = ObjectPool::Instance;
  if (!pool || !HasController()) return;
  engine::GameObject* bar = pool->GetObject("PlayerHpBar", pool->pools, true);
  if (!bar) return;
  hpBar = bar;
  bar->transform().localPosition = Controller().WorldPointToUILocalPoint(transform().position());
  bar->transform().localScale = {1, 1, 1};
  bar->SetActive(true);
  uiFollow = bar->GetComponent<UIFollow>();
  if (uiFollow) uiFollow->target = &gameObject();
  UpdateBar();
}

void Player::UpdateBar() {
  if (!HasRecord()) return;
  MainData& d = Record();
  const int maxHp = Controller().hp;
  // A maximum of 0 shows an empty bar rather than dividing by zero.
  if (uiFollow && uiFollow->hp_slider)
    uiFollow->hp_slider->value = maxHp > 0 ? static_cast<float>(d.hp) / static_cast<float>(maxHp) : 0.f;
  // barClock is a latch: health of 1 or more sets it, and the first update below 1 clears it, so
  // Died runs once per death however often UpdateBar is called.
  if (d.hp >= 1) {
    barClock = true;
    return;
  }
  if (!barClock) return;
  barClock = false;
  Died();
}

void Player::Died() {
  if (ObjectPool* pool = ObjectPool::Instance) {
    pool->ClearAll("effectPools");
    pool->ClearAll("spinPools");
    pool->ClearAll("monsterPools");
  }
  Record().AddTask(TaskRow::SideDeaths, 1);
  auto notice = std::make_shared<LevelEndData>();
  notice->levelNumber = 0;
  notice->nameValue = "提示";
  notice->messageValue = "生命不足 战斗失败";
  engine::PanelManager::Open<LevelEnd>(notice);
}

engine::GameObject* Player::ChangeScale() { return FaceNearest(kSightRange); }

engine::GameObject* Player::FaceNearest(float range) {
  ObjectPool* pool = ObjectPool::Instance;
  engine::GameObject* target = pool ? pool->GetNearestObject(transform().localPosition, range) : nullptr;
  if (!target) return nullptr;
  // A target on the left gives 1, one on the right or at the same x gives -1. StartMove multiplies
  // its stopping distance by this value, so its size must stay 1.
  transform().localScale.x = transform().localPosition.x > target->transform().localPosition.x ? 1.f : -1.f;
  return target;
}

void Player::StartMove() {
  engine::GameObject* target = ChangeScale();
  // An idle game must never stall: with no monster in sight the hero walks toward the nearest one
  // on the field (a boss, which does not walk, may stand beyond the sight range).
  if (!target) target = FaceNearest(kFieldRange);
  if (!target) return;
  Run();
  if (rigidbody2D) engine::Tweens::Kill(*rigidbody2D);
  const float targetX = target->transform().localPosition.x;
  if (std::fabs(transform().localPosition.x - targetX) <= kReach || !rigidbody2D) {
    StartIdle();
    return;
  }
  // The checked reference keeps the callback from touching a hero that was destroyed during the
  // walk.
  engine::Ref<Player> self(this);
  // Stops 2.2 short on the hero's own side: a target at 10 seen from 0 gives 10 - 2.2 = 7.8, and
  // one at 0 seen from 10 gives 2.2. The point is fixed at the start, so a target that moves on is
  // only caught by a later walk.
  engine::Tweens::MoveX(*rigidbody2D, targetX + kReach * Facing(), 1)
      .SetSpeedBased()
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        if (self) self->StartIdle();
      });
}

void Player::PlaceAt(engine::Vector3 position) {
  engine::Tweens::Kill(gameObject());
  transform().SetPosition(position);
  // The body's next step would otherwise carry out the last step the walk asked for.
  if (auto* body = gameObject().GetComponent<engine::Rigidbody2D>()) {
    body->velocity = {0, 0};
    body->MovePosition(position.xy());
  }
  Idle();
}

void Player::StartIdle() {
  Idle();
  if (rigidbody2D) engine::Tweens::Kill(*rigidbody2D);
  // Armed only for a monster within sight range; otherwise startAttack is left alone and a later
  // AttackTimer expiry walks on.
  if (ChangeScale()) startAttack = true;
}

float Player::Facing() const { return transform().localScale.x; }

// The numbers here and below go to the Animator as they are, so they must match the rig's own
// numbering of its animations.
void Player::Idle() { Play(characterRig, 0); }
void Player::Run() { Play(characterRig, 1); }
void Player::Die() { Play(characterRig, 2); }
void Player::Stun() { Play(characterRig, 3); }
void Player::AttackSword() { Play(characterRig, 4); }
void Player::AttackBow() { Play(characterRig, 5); }
void Player::AttackMagic() { Play(characterRig, 6); }
void Player::SkillSword() { Play(characterRig, 7); }
void Player::SkillBow() { Play(characterRig, 8); }
void Player::SkillMagic() { Play(characterRig, 9); }

}  // namespace game
