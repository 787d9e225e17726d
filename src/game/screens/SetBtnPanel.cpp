#include "game/screens/SetBtnPanel.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/Browser.hpp"
#include "engine/io/Settings.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/LevelEnd.hpp"
#include "game/battle/MonsterGenerator.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

// Child 1 of a switch is its "off" mark.
void ShowOffMark(engine::Button* button, bool off) {
  // The child is tested because a switch without a second child has no mark to show.
  if (engine::Transform* mark = button->transform().GetChild(1)) mark->gameObject().SetActive(off);
}

}  // namespace

void SetBtnPanel::Init() {
  ShowMarks();
  LanguageText->text = "卡死";
  Music->onClick.AddListener([this] { SwitchMusic(); });
  Voice->onClick.AddListener([this] { SwitchVoice(); });
  Energy->onClick.AddListener([this] { SwitchEnergy(); });
  CDKey->onClick.AddListener([this] { Dialog->SetActive(true); });
  DialogYesBtn->onClick.AddListener([this] { Controller().GetCDKey(DialogText->text); });
  DialogNoBtn->onClick.AddListener([this] { Dialog->SetActive(false); });
  Language->onClick.AddListener([this] { RestartFloor(); });
  ChatGroup->onClick.AddListener([] { engine::Browser::Open(engine::Settings::String("chatGroupUrl")); });
  rows_ = ButtonColumn({Music, Voice, Energy, CDKey, Language, ChatGroup});
}

void SetBtnPanel::Open() {
  CDKey->gameObject().SetActive(Record().showKey);
  ChatGroup->gameObject().SetActive(Record().showKey);
  rows_.CloseUp();
}

void SetBtnPanel::ShowMarks() {
  // The mark means off, hence the negation: a flag that is true hides it.
  ShowOffMark(Music, !Record().musicValue);
  ShowOffMark(Voice, !Record().voiceValue);
  ShowOffMark(Energy, !Record().energy);
}

void SetBtnPanel::SwitchMusic() {
  Record().musicValue = !Record().musicValue;
  ShowMarks();
  engine::Audio::Current().SetMusicOn(Record().musicValue);
}

void SetBtnPanel::SwitchVoice() {
  Record().voiceValue = !Record().voiceValue;
  ShowMarks();
  engine::Audio::Current().SetEffectsOn(Record().voiceValue);
}

// Power saving also lowers the frame rate; the record keeps it, so the next start-up applies it.
void SetBtnPanel::SwitchEnergy() {
  MainData& record = Record();
  record.energy = !record.energy;
  ShowMarks();
  // The rate is derived from the flag that was just flipped: on gives 30, off gives 60.
  record.zhenlv = record.energy ? kSavingFrameRate : kNormalFrameRate;
  engine::Time::targetFrameRate = record.zhenlv;
  TipMessage::Show(record.energy ? "开启省电模式" : "关闭省电模式");
}

void SetBtnPanel::RestartFloor() {
  TipMessage::Show("脱离卡死 重置关卡");
  if (PlayerGenerator::Instance) PlayerGenerator::Instance->StopUpdate();
  if (MonsterGenerator::Instance) MonsterGenerator::Instance->StopUpdate();
  // A run end still to come is dropped, but a main floor whose boss fell stays won: the restart
  // then starts the next floor.
  LevelEnd::EndNow();
}

}  // namespace game
