/*
 * Runs a boss's special moves: a coroutine wakes at a fixed interval, measures the distance to the
 * hero and then either does nothing, jumps back to a spawn place or starts one of four moves
 * picked at random. Charge, Dash and Hop animate through the shared move_ handle and strike from
 * its completion callback, while Swap strikes at once. Hop can also call in minions from the pool.
 */
#include <cmath>

#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/battle/Monster.hpp"
#include "game/battle/MonsterContext.hpp"
#include "game/battle/MonsterGenerator.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/Player.hpp"
#include "game/core/MainController.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

using engine::GameObject;

engine::Routine Monster::BossAttack(float time) {
  while (gameObject().activeSelf()) {
    co_await engine::Wait(time);
    GameObject* hero = MonsterContext::Hero();
    if (speed == 0 || !hero) continue;
    int k = engine::Random::Range(1, 5);
    float dx = std::fabs(hero->transform().localPosition.x - transform().localPosition.x);
    // Beyond 3 units the boss does nothing this round; from 0.6 to 3 it stuns the hero and makes a
    // move, and closer than 0.6 it jumps to the spawn place and strikes from there.
    if (dx > 3) continue;
    if (dx < 0.6f) {
      if (MonsterGenerator::Instance) transform().SetPosition(MonsterGenerator::Instance->point1);
      ChangeFace();
      Strike(true);
      continue;
    }
    if (Player* player = MonsterContext::HeroController()) player->Stun();
    switch (k) {
      case 1: Charge(); break;
      case 2: Dash(); break;
      case 3: Swap(); break;
      default: Hop(); break;
    }
  }
}

namespace {

void HeroIdle() {
  if (Player* player = MonsterContext::HeroController()) player->Idle();
}

}  // namespace

void Monster::Charge() {
  GameObject* hero = MonsterContext::Hero();
  if (!rigidbody2D || !hero) return;
  move_.Kill();
  // Two yoyo loops make one trip out and back, so the strike comes once, when the boss is back
  // where it began. The target x is read here and does not follow the hero.
  move_ = engine::Tweens::MoveX(*rigidbody2D, hero->transform().position().x, 7.f)
              .SetSpeedBased()
              .SetEase(engine::Ease::Linear)
              .SetLoops(2, engine::LoopType::Yoyo)
              .OnComplete([this] {
                Strike(true);
                HeroIdle();
              });
}

void Monster::Dash() {
  GameObject* hero = MonsterContext::Hero();
  if (!rigidbody2D || !hero) return;
  float heroX = hero->transform().position().x;
  // The hero's scale.x is 1 when it faces left and -1 when it faces right, so a boss it faces ends
  // up as far behind it: hero at 5 facing left, boss at 3, gives 5 + 1 * 2 = 7.
  float to = heroX + hero->transform().localScale.x * std::fabs(transform().position().x - heroX);
  move_.Kill();
  move_ = engine::Tweens::MoveX(*rigidbody2D, to, 15.f)
              .SetSpeedBased()
              .SetEase(engine::Ease::Linear)
              .OnComplete([this] {
                ChangeFace();
                Strike(true);
                HeroIdle();
              });
}

void Monster::Swap() {
  GameObject* hero = MonsterContext::Hero();
  if (!hero) return;
  engine::Vector3 heroAt = hero->transform().localPosition;
  hero->transform().localPosition = transform().localPosition;
  transform().localPosition = heroAt;
  ChangeFace();
  Strike(true);
}

// The hop starts from the spawn height and comes back down to it: monsters have no gravity, so a
// boss left in the air would float where the hero's shots pass under it.
void Monster::Hop() {
  move_.Kill();
  move_ = engine::Tweens::LocalMoveY(transform(), groundY_ + kHopHeight, 1.f)
              .SetSpeedBased()
              .SetEase(engine::Ease::Linear)
              .OnComplete([this] {
                Strike(true);
                GameMode m = HasController() ? Controller().mapNumber : GameMode::MainDungeon;
                // A beast run stores the beast's own template in monsterName1, which CallMinions
                // copies, so no minions are called there.
                if (!IsBeast(m)) CallMinions();
                Land();
              });
}

void Monster::Land() {
  move_ = engine::Tweens::LocalMoveY(transform(), groundY_, 1.f).SetSpeedBased().SetEase(engine::Ease::Linear);
}

void Monster::CallMinions() {
  MonsterGenerator* spawner = MonsterGenerator::Instance;
  ObjectPool* pool = ObjectPool::Instance;
  if (!spawner || !pool) return;
  for (int i = 0; i < 4; ++i) {
    GameObject* minion = pool->GetObject(spawner->monsterName1, pool->monsterPools, false);
    engine::Vector3 at = spawner->point1;
    at.x += engine::Random::Range(-0.5f, 0.5f);
    minion->transform().SetPosition(at);
    minion->SetActive(true);
  }
}

}  // namespace game
