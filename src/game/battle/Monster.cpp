/*
 * Runs a monster's life between leaving the pool and returning to it. OnEnable calls Activate,
 * which resets the last life's state, rolls stats and either starts a boss's attack routine or
 * walks a regular monster at the hero. Contact opens HitPanel through Strike, then Die counts the
 * kill and hands the object back. StopBody clears the two tweens and the velocity at both ends of
 * a life, as the object is reused.
 */
#include "game/battle/Monster.hpp"

#include <cmath>

#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Slider.hpp"
#include "game/battle/HitPanel.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/battle/UIFollow.hpp"
#include "game/battle/MonsterContext.hpp"
#include "game/content/PixelArt.hpp"
#include "game/content/SpriteName.hpp"
#include "game/core/MainController.hpp"
#include "game/core/SafeMath.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

using engine::GameObject;

void Monster::Awake() {
  rigidbody2D = gameObject().GetComponent<engine::Rigidbody2D>();
  spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
}

void Monster::OnEnable() {
  // Without a record there is no floor or hero level to roll from, so activation is skipped.
  if (!HasRecord()) return;
  Activate();
}

void Monster::Activate() {
  bossDropNumber = 3;
  speed = 0.3f;
  dying_ = false;
  hpBar.Reset();
  uiFollow.Reset();
  SetMaterial();
  StopBody();
  RollStats();
  // Copied before the talents cut Hp, so on a regular monster fullHp keeps the uncut value;
  // BecomeBoss sets it anew.
  fullHp = Hp;
  ChangeFace();
  isShowText = 0;
  isDownTime = 0;
  // Size alone marks a boss; the sign of the scale is only its facing. ApplyTalents needs the
  // result, so this comes first.
  isBoss = std::fabs(transform().localScale.x) >= 0.85f;
  levelType = Record().gameLevel % 7;
  // Floor 20 is type 6: an Atk of 40 becomes 52.
  if (levelType == 6) Atk = static_cast<int>(Atk * 1.3);
  if (levelType == 1) speed = 0.5f;
  if (levelType == 0) {
    Hp *= 1.2f;
    fullHp *= 1.2f;
  }
  ApplyTalents();
  if (isBoss) BecomeBoss();
  StartMove();
}

void Monster::SetMaterial() {
  if (!spriteRenderer) return;
  auto material = spriteRenderer->material();
  material->SetFloat("_Threshold", 0.01f);
  material->SetInt("_BeAttack", 0);
}

void Monster::RollStats() {
  MainController& h = Controller();
  MainData& data = *h.mainData;
  GameMode m = h.mapNumber;
  int g = data.gameLevel;
  if (m == GameMode::MainDungeon) {
    Hp = 10.f * g;
    Atk = SatMul(2, g);
  } else if (IsBeast(m)) {
    Hp = static_cast<float>(data.yishouHp[BeastIndex(m)]);
    // With h.hp at 1200 and a beast level of 2 this is 100 + 60 = 160.
    Atk = SatAdd(h.hp / 12, int64_t{30} * data.yishouLevel[BeastIndex(m)]);
  } else if (IsRealm(m)) {
    int r = data.mjLevel[RealmIndex(m)];
    Hp = 130.f * r;
    Atk = SatMul(20, r);
  } else {
    Hp = 13.f * g;
    Atk = SatMul(2, g);
  }
}

void Monster::ApplyTalents() {
  MainData& data = Record();
  const auto& s = data.skill;
  int level = data.level;
  auto on = [&](int k, int gate) { return s[k] >= 1 && level >= gate; };
  // Three points take off 8. However low Atk gets, HitPanel::Damage still deals at least 10.
  if (on(14, 28)) Atk -= s[14] + 5;
  if (on(15, 30)) {
    speed += s[15] * -0.001f;
    if (speed < 0.2f) speed = 0.2f;
  }
  if (on(16, 32)) Hp -= static_cast<float>(s[16] + 5);
  // With 50 points the draws 0 to 49 succeed and leave Hp at 1.
  if (on(17, 34) && !isBoss && s[17] > engine::Random::Range(0, 1000)) Hp = 1;
  if (on(18, 36)) data.hp = SatAdd(data.hp, s[18]);
}

void Monster::BecomeBoss() {
  MainController& h = Controller();
  groundY_ = transform().localPosition.y;
  Hp *= 100;
  // Builds on the Atk rolled above: 40 with an hpAdd of 1000 gives 50 + 160 = 210.
  Atk = SatAdd(h.hpAdd / 20, int64_t{4} * Atk);
  fullHp = Hp;
  // The boss art (crown, glowing eyes, bright rim) where the monster has one; beasts always do.
  if (spriteRenderer && PixelArt::Knows(spriteRenderer->sprite + "_Boss")) spriteRenderer->sprite += "_Boss";
  CreateHpBar("BossHpBar", 1);
  StartCoroutine(BossAttack(h.mainData->addSpeedTime > 0 ? 2.2f : 4.5f));
}

void Monster::StopBody() {
  walk_.Kill();
  move_.Kill();
  if (rigidbody2D) rigidbody2D->velocity = {0, 0};
}

void Monster::OnDisable() {
  // Stopped first so no walk callback can run on an object already back in the pool.
  StopBody();
  if (uiFollow && uiFollow->hp_slider) uiFollow->hp_slider->gameObject().SetActive(false);
  Die();
  // A boss object is never handed out again: it leaves the monster list instead of piling up.
  if (gameObject().name.ends_with("_Boss") && ObjectPool::Instance) {
    // Taken off the list before the destroy, so the pool keeps no destroyed object.
    ObjectPool::Instance->Clear(&gameObject(), ObjectPool::Instance->monsterPools);
    engine::Destroy(&gameObject());
  }
}

void Monster::StartMove() {
  if (isBoss || Hp <= 0 || !rigidbody2D) return;
  GameObject* hero = MonsterContext::Hero();
  if (!hero) return;
  walk_.Kill();
  if (speed <= 0) return;  // stopped by a yellow hit: stands until its speed comes back
  // The target lies a little past the hero on the far side: scale -0.5 with the hero at 2 aims at
  // 2.15. The walk therefore comes within 0.4 before its end, unless the hero has moved off; then
  // it completes and the monster dies without a blow.
  float target = hero->transform().localPosition.x - 0.3f * transform().localScale.x;
  walk_ = engine::Tweens::MoveX(*rigidbody2D, target, speed)
              .SetSpeedBased()
              .SetEase(engine::Ease::Linear)
              .OnUpdate([this] {
                GameObject* h = MonsterContext::Hero();
                if (!h || !gameObject().activeSelf()) return;
                if (std::fabs(h->transform().localPosition.x - transform().localPosition.x) < 0.4f) {
                  // Killed before the blow so that one contact strikes once.
                  walk_.Kill();
                  Strike(isBoss);
                  Die();
                }
              })
              .OnComplete([this] { Die(); });
}

void Monster::Strike(bool fromBoss) {
  auto blow = std::make_shared<HitPanelData>();
  blow->atk = Atk;
  blow->isBoss = fromBoss;
  engine::PanelManager::Open<HitPanel>(blow);
}

void Monster::ChangeFace() {
  GameObject* hero = MonsterContext::Hero();
  if (!hero) return;
  float x = std::fabs(transform().localScale.x);
  // A negative scale means the hero is to the right; StartMove relies on this sign.
  transform().localScale.x = transform().position().x < hero->transform().position().x ? -x : x;
}

void Monster::Update() {
  if (isBoss) BossFall();
  isShowText = std::max(0.f, isShowText - engine::Time::deltaTime);
}

void Monster::BossFall() {
  if (!rigidbody2D || rigidbody2D->velocity.y >= 0) return;
  // Frames without downward speed leave the sum as it is, so short falls add up; past 0.5 s the
  // boss is set beside the hero.
  isDownTime += engine::Time::deltaTime;
  if (isDownTime <= 0.5f) return;
  isDownTime = 0;
  if (GameObject* hero = MonsterContext::Hero()) {
    engine::Vector3 at = hero->transform().localPosition;
    transform().localPosition = {at.x + 0.5f, at.y, transform().localPosition.z};
  }
}

void Monster::Die() {
  hpBar.Reset();
  uiFollow.Reset();
  if (!isBoss) {
    if (auto n = SpriteName::PrefixedNumber(gameObject().name, "m"); n && HasController()) {
      MainData& data = Record();
      if (*n >= 0 && *n < static_cast<int>(data.tjNumber.size())) {
        int& count = data.tjNumber[*n];
        int& level = data.tjLevel[*n];
        count = SatAdd(count, 1);
        // At level 2 a count of 400 raises the level to 3 and starts again from 0; 64 bits keep
        // the square from overflowing an int.
        if (int64_t{count} >= int64_t{level} * level * 100) {
          level = SatAdd(level, 1);
          count = 0;
        }
      }
    }
  }
  if (ObjectPool::Instance) ObjectPool::Instance->SetObject(&gameObject(), ObjectPool::Instance->monsterPools);
  else gameObject().SetActive(false);
}

}  // namespace game
