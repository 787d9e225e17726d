/*
 * Readies a skill button whenever it is enabled: hides its cdImage, reads its number from the
 * object's name and wires its click once.
 */
#include "game/screens/SkillUseButton.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/content/SpriteName.hpp"
#include "game/screens/NotAvailable.hpp"

namespace game {

void skillBtn::OnEnable() {
  if (!cdImage)
    if (engine::Transform* mask = transform().Find("icon/cdImage")) cdImage = &mask->gameObject();
  if (cdImage) cdImage->SetActive(false);
  skillNumber = SpriteName::Number(gameObject().name).value_or(0);
  // OnEnable can run many times, and a second listener would answer each click twice.
  if (wired_) return;
  wired_ = true;
  cdBtn = gameObject().GetComponent<engine::Button>();
  if (cdBtn) cdBtn->onClick.AddListener([] { NotAvailable("SkillMessage"); });
}

void skillBtn::CDBegin(bool init) { (void)init; }

}  // namespace game
