// The pet screen: choose the one pet the hero carries (pet k from pet level 30(k - 1) on), see
// what it adds, and raise the shared pet level for coins and diamonds up to 400.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/ui/PanelData.hpp"
#include "game/ui/DialogScreen.hpp"

namespace game {

class MainPanel;

class PetsBtnPanelData : public engine::PanelData {
 public:
  MainPanel* mainPanel = nullptr;
};

class PetsBtnPanel : public DialogScreen<PetsBtnPanel, PetsBtnPanelData> {
 public:
  static constexpr const char* kName = "PetsBtnPanel";
  static constexpr int kPets = 8;
  static constexpr int kMaxLevel = 400;

  static int UnlockLevel(int k) { return 30 * (k - 1); }
  static int64_t CoinCost(int64_t level) { return 2000 * level; }
  static int64_t GemCost(int64_t level) { return 3 * level; }

  engine::Text* MName = nullptr;
  engine::Text* MessageText_ = nullptr;
  engine::Text* NextText = nullptr;
  engine::Text* SUpText = nullptr;
  engine::Button* UpBtn = nullptr;
  engine::Button* ZCloseBtn = nullptr;
  engine::Button* ZClosePanel = nullptr;
  std::array<engine::Button*, kPets> D{};                // D1 .. D8
  std::array<engine::GameObject*, kPets> Check{};        // Check_1 .. Check_8
  std::array<engine::GameObject*, kPets> CText{};        // CText_2 .. CText_8 at 1..7; none for pet 1

  void BindControls(engine::LayoutBinder& binder) override;

  void UpdateUI();
  void ChoosePet(int k);
  void Upgrade();

 private:
  void Init() override;
  void ShowCheck(int k);
  void Refresh();
};

}  // namespace game
