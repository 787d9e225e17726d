// Taps on the battle field: the tap skill's effect at the tapped point, the combo and its bursts.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/audio/Audio.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/battle/BloodTextUp.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/Player.hpp"
#include "game/battle/PlayerShots.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

using engine::Ease;
using engine::Random;
using engine::Tweens;
using engine::Vector3;

constexpr const char* kClickSound = "resources://Music/click2";

const char* BurstName(int utility) {
  static constexpr const char* kNames[] = {"[上升炸弹]", "[冰霜扩散]", "[陷进突袭]", "[毒雾坠落]", "[诡计扩散]"};
  return utility >= 1 && utility <= 5 ? kNames[utility - 1] : "";
}

// The world point under a screen point, at the camera's distance from the field.
std::optional<Vector3> FieldPoint(engine::Vector2 screen) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  // With an unrotated camera at z = -10 the depth is 10, which puts the point on the plane z = 0.
  const float depth = std::fabs(camera->transform().position().z);
  return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

// Ten shots flying out in a ring.
void Ring(const std::string& name, Vector3 at) {
  for (int i = 0; i < 10; ++i) {
    engine::GameObject* shot = shots::Take(name, 100);
    if (!shot) return;
    shots::Show(*shot, at);
    engine::Tween out = Tweens::LocalMove(shot->transform(), shots::OnCircle(at, 4, static_cast<float>(36 * i)), 2);
    out.SetEase(Ease::Linear).SetAutoKill(true);
    shots::HideOnComplete(out, *shot, true);
  }
}

}  // namespace

// Meant to run once per frame, since each call adds deltaTime to both timers. ComboTime measures
// the time since the last accepted tap, ShowTime the time since any press. Without a record or an
// event system it returns before taking any input.
void Player::SkillClick() {
  const float dt = engine::Time::deltaTime;
  ComboTime += dt;
  ShowTime += dt;
  if (ComboTime > 2) {
    ComboClick = 0;
    // Also frees the lock of ClickSkill. If a tap's tween were killed before completing, its
    // callback would not run and taps would stay blocked without this.
    ClickNumber = 0;
  }
  if (!HasRecord()) return;
  MainController& c = Controller();
  if (ShowTime > 15 && Record().level <= 120 && ShowTimes && c.mainPanel && hpBar) {
    // Cleared at once, or the hint would be requested again on every idle frame.
    ShowTimes = false;
    const Vector3 bar = hpBar->transform().position();
    c.mainPanel->ShowGuideImage({bar.x - 150 * Facing(), bar.y, 0}, "点击", 2);
  }
  engine::EventSystem* events = engine::EventSystem::Current();
  if (!events) return;
  // A press on the UI only clicks; presses that miss it reach the battle field as taps. The mouse
  // and touches arrive the same way.
  if (events->TakeUIPresses() > 0) {
    ShowTime = 0;
    engine::Audio::Current().PlayEffect(kClickSound);
  }
  // Taps are tried in order, but the first accepted one locks ClickSkill, so three taps in one
  // frame add one to the combo.
  for (const engine::Vector2& screen : events->TakeTaps()) {
    ShowTime = 0;
    if (auto point = FieldPoint(screen)) TapAt(*point);
  }
}

// A tap counts only if ClickSkill accepts it; a refused one makes no sound and leaves the combo
// and its timer alone. The label is optional: without a pool or text the combo still advances.
void Player::TapAt(Vector3 point) {
  MainData& data = Record();
  if (data.utility < 1 || data.utility > 5) return;
  if (!ClickSkill("Click" + std::to_string(data.utility), point)) return;
  engine::Audio::Current().PlayEffect(kClickSound);
  ComboTime = 0;
  ComboClick += 1;
  ObjectPool* pool = ObjectPool::Instance;
  engine::GameObject* text = pool ? pool->GetObject("BloodText", pool->textPools, true) : nullptr;
  BloodTextUp* blood = text ? text->GetComponent<BloodTextUp>() : nullptr;
  if (text) {
    const Vector3 hero = transform().position();
    text->transform().localPosition = Controller().WorldPointToUILocalPoint({hero.x, hero.y + 0.8f, point.z});
    text->SetActive(!data.energy);
    if (blood) blood->SetTextBaoji("Combo" + std::to_string(ComboClick));
  }
  if (ComboClick < 10) return;
  ComboClick = 0;
  // Replaces the "Combo10" just written to the same label.
  if (blood) blood->SetTextBaoji(BurstName(data.utility));
  FireBurst(data.utility);
}

// ClickNumber is a lock that lets one tap effect live at a time. It is taken before the shot is
// fetched, handed back if there is none, and otherwise held for 0.35 s. Ten taps therefore need at
// least 9 * 0.35 = 3.15 s from first to last.
bool Player::ClickSkill(const std::string& name, Vector3 point) {
  if (ClickNumber > 0) return false;
  ClickNumber += 1;
  engine::GameObject* shot = shots::Take(name, 1000);
  if (!shot) {
    ClickNumber -= 1;
    return false;
  }
  shots::Show(*shot, point);
  // A move to the point where the shot already is, used as a timer.
  engine::Tween stay = Tweens::LocalMove(shot->transform(), point, 0.35f);
  engine::Ref<engine::GameObject> ref(shot);
  engine::Ref<Player> self(this);
  // Both references are checked because the shot or the player may be gone by then. The floor at 0
  // matters when SkillClick has cleared the count meanwhile.
  stay.SetEase(Ease::Linear).OnComplete([ref, self] {
    if (ref) ref->SetActive(false);
    if (self) self->ClickNumber = std::max(0, self->ClickNumber - 1);
  });
  return true;
}

// Uses the same pooled effect as the tap but leaves ClickNumber alone, so a burst does not block
// further taps. The hero's position and facing are read once, and delayed shots keep to them.
void Player::FireBurst(int utility) {
  const std::string name = "Click" + std::to_string(utility);
  const float f = Facing();
  const Vector3 hero = transform().position();
  switch (utility) {
    case 1:
      for (int i = 0; i < 8; ++i) {
        engine::GameObject* shot = shots::Take(name, 5);
        if (!shot) return;
        shots::Show(*shot, {hero.x + Random::Range(-4.f, 4.f), hero.y + Random::Range(-0.5f, 0.f), hero.z});
        // The start height is random, so it is read back from the shot. Speed-based, the 0.5 units
        // take 1 s.
        engine::Tween up = Tweens::LocalMoveY(shot->transform(), shot->transform().localPosition.y + 0.5f, 0.5f);
        up.SetEase(Ease::Linear).SetSpeedBased().SetDelay(i * 0.05f);
        shots::HideOnComplete(up, *shot);
      }
      break;
    case 3:
      for (int i = 0; i < 4; ++i) {
        engine::GameObject* shot = shots::Take(name, 5);
        if (!shot) return;
        shots::Show(*shot, {hero.x - f, hero.y - 0.2f, hero.z});
        engine::Tween run = Tweens::LocalMoveX(shot->transform(), hero.x - 6 * f, 3);
        run.SetEase(Ease::Linear).SetDelay(i * 0.35f);
        shots::HideOnComplete(run, *shot);
      }
      break;
    case 4:
      for (int i = 0; i < 8; ++i) {
        engine::GameObject* shot = shots::Take(name, 10);
        if (!shot) return;
        shots::Show(*shot, {hero.x + Random::Range(-4.f, 4.f), hero.y + 3.5f, hero.z});
        engine::Tween fall = Tweens::LocalMoveY(shot->transform(), hero.y, 3);
        // 3.5 units at 3 per second take about 1.17 s; the eighth shot starts after 0.7 s.
        fall.SetEase(Ease::Linear).SetSpeedBased().SetDelay(i * 0.1f);
        shots::HideOnComplete(fall, *shot);
      }
      break;
    case 2:
    case 5: Ring(name, hero); break;
    default: break;
  }
}

}  // namespace game
