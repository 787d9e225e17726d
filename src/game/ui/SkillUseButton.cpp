/*
 * Ties a bar button to the talent numbered in its object's name, 0 when there is none. The name is
 * read on every enable, the click is wired once.
 */
#include "game/ui/SkillUseButton.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/PanelManager.hpp"
#include "game/content/SpriteName.hpp"
#include "game/screens/SkillMessage.hpp"

namespace game {

void skillBtn::OnEnable() {
  if (!cdImage)
    if (engine::Transform* mask = transform().Find("icon/cdImage")) cdImage = &mask->gameObject();
  if (cdImage) cdImage->SetActive(false);
  skillNumber = SpriteName::Number(gameObject().name).value_or(0);
  // A second listener would open the screen twice per click. The one listener reads skillNumber at
  // click time, so a number read on a later enable still counts.
  if (wired_) return;
  wired_ = true;
  cdBtn = gameObject().GetComponent<engine::Button>();
  if (cdBtn)
    cdBtn->onClick.AddListener(
        [this] { engine::PanelManager::Open<SkillMessage>(SkillMessageData::For(skillNumber, true, nullptr)); });
}

void skillBtn::CDBegin(bool init) { (void)init; }

}  // namespace game
