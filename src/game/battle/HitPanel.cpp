/*
 * Judges blows on the hero one at a time. OnOpen either re-arms the panel for a reset request or
 * passes a blow through canShow, Lands and Land; Land shuts canShow, takes Damage off the recorded
 * health and starts a 0.4 s timer that opens it again. window_ numbers these periods so that a
 * timer acts only on its own.
 */
#include "game/battle/HitPanel.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "game/battle/BloodTextUp.hpp"
#include "game/battle/MonsterContext.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/Player.hpp"
#include "game/core/MainController.hpp"
#include "game/core/TaskModel.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

void HitPanel::BindControls(engine::LayoutBinder& binder) { HitShader = binder.Object("HitShader"); }

void HitPanel::OnClear() { HitShader = nullptr; }

void HitPanel::OnOpen(std::shared_ptr<engine::PanelData> data) {
  auto blow = Adopt<HitPanelData>(data);
  if (blow->initPanel) {
    canShow = true;
    ++window_;  // a window still running no longer ends this one
    if (HitShader) HitShader->SetActive(false);
    data_ = blow;
    return;
  }
  // The first blow uses this flag up even when it is ignored or dodged; if it lands, the overlay
  // stays off.
  const bool first = isFirstOpen;
  isFirstOpen = false;
  if (!canShow) return;
  if (!Lands()) {
    ShowDodge();
    return;
  }
  // Only a landed blow turns the overlay on, and its window always turns it off again.
  if (!first && HitShader) HitShader->SetActive(true);
  Land(*blow);
}

bool HitPanel::Lands() {
  MainController& h = Controller();
  // Integer division: at level 43 the bound is 10, so a shanbi of 9 never dodges and 10 gets the
  // draw.
  if (h.shanbi < h.mainData->level / 4) return true;
  return engine::Random::Range(0, 100) < 70;
}

int HitPanel::Damage(int atk, bool isBoss) {
  MainController& h = Controller();
  // Summed in 64 bits so large stats cannot wrap: atk 100, fangyu 30 and kangxing 5 leave 55.
  int64_t damage = int64_t{atk} - (int64_t{h.fangyu} + 3 * int64_t{h.kangxing});
  if (damage <= 10) damage = 10;
  if (engine::Random::Range(1, 6) == 1 && isBoss) {
    Record().AddTask(TaskRow::SideNegativeStatus, 1);
    h.buffTime = std::min(100.f, h.buffTime + 15);
  }
  if (h.buffTime > 5) {
    if (Player* hero = MonsterContext::HeroController()) hero->ChangeFace(h.buffTime);
    // Added after the floor of 10, in whole steps of 12: a buffTime of 50 adds 4.
    damage += static_cast<int>(h.buffTime) / 12;
  }
  return static_cast<int>(std::min<int64_t>(damage, INT32_MAX));
}

void HitPanel::ShowDodge() {
  engine::GameObject* hero = MonsterContext::Hero();
  ObjectPool* pool = ObjectPool::Instance;
  if (!hero || !pool) return;
  engine::GameObject* text = pool->GetObject("BloodText", pool->textPools, true);
  engine::Vector3 at = hero->transform().position();
  at.y += 0.8f;
  text->transform().localPosition = Controller().WorldPointToUILocalPoint(at);
  text->SetActive(true);
  if (auto* blood = text->GetComponent<BloodTextUp>()) blood->SetTextBaoji("闪避");
}

void HitPanel::Land(const HitPanelData& blow) {
  canShow = false;
  Player* hero = MonsterContext::HeroController();
  if (hero && MonsterContext::Hero()) {
    MainData& data = Record();
    int damage = Damage(blow.atk, blow.isBoss);
    data.hp = static_cast<int32_t>(std::max<int64_t>(INT32_MIN, int64_t{data.hp} - damage));
    MonsterContext::PlayEffect("resources://Music/hit");
    hero->UpdateBar();
  }
  const int window = ++window_;
  Invoke(0.4f, [this, window] {
    // A reset during window 3 makes window_ 4, so the old timer leaves the new state alone.
    if (window != window_) return;
    canShow = true;
    if (HitShader) HitShader->SetActive(false);
  });
}

}  // namespace game
