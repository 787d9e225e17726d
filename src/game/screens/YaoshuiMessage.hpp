// The potion screen: one potion kind with the number owned and its effect; drinking applies an
// instant kind at once or adds 300 s to a timed kind, at most four timed kinds at a time.
#pragma once
#include <memory>
#include <string>

#include "engine/ui/PanelData.hpp"
#include "game/ui/DialogScreen.hpp"

namespace engine {
class Image;
}

namespace game {

class YaoshuiMessageData : public engine::PanelData {
 public:
  int n = 0;  // potion kind 0 to 24
  std::string name;
  std::string message;

  // The record of kind n with its name and effect text; empty texts past the tables.
  static std::shared_ptr<YaoshuiMessageData> For(int n);
};

class YaoshuiMessage : public DialogScreen<YaoshuiMessage, YaoshuiMessageData> {
 public:
  static constexpr const char* kName = "YaoshuiMessage";
  static constexpr float kPotionSeconds = 300;
  static constexpr int kTimedKindsAtOnce = 4;

  engine::Text* ZText_Name = nullptr;
  engine::Text* Text_Entry1 = nullptr;
  engine::Image* ZIcon = nullptr;
  engine::Button* ZButton_YES = nullptr;
  engine::Button* ZCloseBtn = nullptr;
  engine::Button* ZClosePanel = nullptr;

  void BindControls(engine::LayoutBinder& binder) override;

  void Drink();

 private:
  void Init() override;
  void Open() override;
  // Starts or lengthens the timed kind; false when four other timed kinds already run.
  bool StartTimed(int n);
};

}  // namespace game
