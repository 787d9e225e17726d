// One bag entry `ZB`: the item's icon, its "新" or level label and the worn mark; a click opens
// the equipment detail. Entries are pooled by key and handed to whichever item of that key the
// bag redraw reaches first.
#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "game/core/ZhuangbeiData.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class JinengUsePanel;
class Player;
class ZhuangbeiList;

class ZB : public engine::Component {
 public:
  std::string zb_id;  // the id of the item shown; the item itself lives in the bag
  engine::Text* levelText = nullptr;
  engine::GameObject* nofify = nullptr;  // the worn mark
  engine::GameObject* icon = nullptr;
  engine::Button* clickBtn = nullptr;
  ZhuangbeiList* zhuangbeiPanel = nullptr;
  JinengUsePanel* jinengUsePanel = nullptr;

  void OnEnable() override;
  ZhuangbeiData* zb_data() const;
  // "新" for a new item, else "Lv" and the level.
  void UpdateLabel();

  // Dresses the hero in a worn item by its type; types outside 0..10 get nothing.
  static void Dress(Player& player, const ZhuangbeiData& item);

 private:
  void SetUp();
  void DressWorn();
  void OnClick();

  bool setUp_ = false;
  bool dressLater_ = false;  // one deferred try when the hero is not there yet
};

}  // namespace game
