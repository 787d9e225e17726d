// The talent screen: one talent's level and effect, its upgrade for talent scrolls and coins, and
// putting it on the skill bar or taking it off.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/PanelData.hpp"
#include "game/ui/DialogScreen.hpp"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class SkillList;

class SkillMessageData : public engine::PanelData {
 public:
  engine::Ref<engine::GameObject> SItem;          // the tapped list cell; none from the skill bar
  engine::Ref<engine::GameObject> skillUsePanel;  // the skill bar
  engine::Ref<SkillList> skillPanel;              // the talent list
  bool isNofify = false;                          // opened from a skill bar button
  int SNumber = 0;
  std::string SName;

  // The record of talent n for the hub's bar and list; cell is the tapped list cell, if any.
  static std::shared_ptr<SkillMessageData> For(int n, bool fromBar, engine::GameObject* cell);
};

class SkillMessage : public DialogScreen<SkillMessage, SkillMessageData> {
 public:
  static constexpr const char* kName = "SkillMessage";
  static constexpr int kMaxLevel = 40;
  static constexpr int kBarPlaces = 4;

  // Talent n is open from hero level 2n on.
  static bool IsUnlocked(int n, int heroLevel) { return heroLevel >= 2 * n; }
  // The upgrade price at level L.
  static int64_t BookCost(int64_t level) { return 2 * level; }
  static int64_t CoinCost(int64_t level) { return 7000 * level; }

  engine::Image* SIcon = nullptr;
  engine::Text* SName = nullptr;
  engine::Text* SMessage1 = nullptr;
  engine::Text* SMessage2 = nullptr;
  engine::Text* SUpText = nullptr;
  engine::Text* UpText = nullptr;
  engine::Button* UpBtn = nullptr;
  engine::Button* YesBtn = nullptr;
  engine::Button* NoBtn = nullptr;
  engine::Button* SCloseBtn = nullptr;
  engine::Button* SClosePanel = nullptr;
  ConfirmDialog dialog;

  void BindControls(engine::LayoutBinder& binder) override;

  void Upgrade();
  void PutOn();
  void TakeOff();

 private:
  void Init() override;
  void Open() override;
  // The talent's level, or 0 when the record has no such talent.
  int Level() const;
  void Redraw(const std::string& levelMark);
  void Charge(int level);
  void ShowBarButtons(bool shown);
  void MarkListCell(bool shown);
};

}  // namespace game
