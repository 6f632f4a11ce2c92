// MainMenu: setting up, and the buttons.
#include "holdem/menu/main_menu.h"

#include "holdem/menu/room_title.h"
#include "holdem/tournament/ln_blind_up.h"
#include "link/channels.h"
#include "platform/audio.h"
#include "protocol/messages.h"
#include "shell/language/in_language.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"
#include "shell/widgets/check_button.h"

namespace {

// The number that the room lists give to short deck.
constexpr auto kListedShortDeck = static_cast<HoldemType>(2);

}  // namespace

// Order matters here: the press handlers return at once while gameSlot_ is null, so it is set
// before PressSound runs, and open_ comes last, so ReadPacketUpdate drops messages until the menu
// is filled in.
void MainMenu::Create(int index, const QList<BasePlayer*>& playerctrl, LnBlindUp* blindup) {
  index_ = index;
  gameSlot_ = &SlotOf(index);
  playerCtrl_ = {playerctrl.begin(), playerctrl.end()};
  blindUp_ = blindup;

  Button("ButtonSound").GetComponent<CheckButton>()->pressCallBack = [this](bool on) { PressSound(on); };
  Button("ButtonExit").GetComponent<CheckButton>()->pressCallBack = [this](bool on) { PressExit(on); };
  ShowRoom();

  MyInfo::envInfo.SoundOpen();
  // Going through PressSound brings the volume, the switch and the label in line with the loaded
  // setting in one step; it also saves the setting again.
  PressSound(MyInfo::envInfo.sound == 1);
  open_ = true;
}

// gameSlot_ stays set, so the buttons go on working; only the reading of messages stops.
void MainMenu::GameReset() {
  open_ = false;
  ShowToggle("ButtonExit", false);
}

void MainMenu::PressExit(bool on) {
  Log::Info("Press Exit");
  if (!gameSlot_) return;

  if (gameSlot_->tournaMent) {
    // A tournament is left only by those who watch it.
    ShowToggle("ButtonExit", false);
    // The sender has no seat here, so kNotSeated goes out in place of a slot.
    if (gameSlot_->tournaMgr) SendOn(index_, WRITE_PT_EXIT_PLAYER_NOTIFY(GameSlot::kNotSeated, true));
    return;
  }
  ShowToggle("ButtonExit", on);
  // Without a current seat the last one is named: slot -1 with preSlot 4 sends 4.
  SendOn(index_, WRITE_PT_EXIT_PLAYER_NOTIFY(gameSlot_->slot < 0 ? gameSlot_->preSlot : gameSlot_->slot, on));
  if (WWWLocated::IsMongolian()) SetLabel("ButtonExit", on ? "гарах хүсэлт" : "цуцлах");
}

void MainMenu::PressSound(bool on) {
  if (!gameSlot_) return;
  Audio::SetVolume(on ? 1 : 0);
  ShowToggle("ButtonSound", on);
  SetLabel("ButtonSound", on ? InLanguage("소리끄기", "дууг унтраах") : InLanguage("소리켜기", "дууг асаах"));
  MyInfo::envInfo.sound = on ? 1 : 0;
  MyInfo::envInfo.SoundSave();
}

void MainMenu::PressAddChip() {
  if (addChipRoot) addChipRoot->WindowOpen(index_);
}

// With useSubMenus, "ButtonExit" is looked up as "SubMenus/Right/ButtonExit", otherwise as
// "Right/ButtonExit".
SceneObject MainMenu::Button(const QString& name) const {
  return At((useSubMenus ? "SubMenus/Right/" : "Right/") + name);
}

void MainMenu::ShowToggle(const QString& button, bool on) const {
  auto* const toggle = Button(button).GetComponent<CheckButton>();
  toggle->isOn = on;
  toggle->UpdateUI(false);
}

void MainMenu::SetLabel(const QString& button, const QString& text) const {
  Button(button).Find("Text").SetText(text);
}

// Sorts the table into one of three kinds: a tournament, a sit-and-go (sitAndGo of 1 or more) or a
// cash table. Top-up is offered at a cash table alone, and only if there is an addChipRoot to
// open.
void MainMenu::ShowRoom() {
  const bool tournament = gameSlot_->tournaMent;
  const bool cash = !tournament && gameSlot_->sitAndGo < 1;
  At("Tournamark").SetActive(tournament);
  At("RoomInfo").SetActive(!tournament);
  Button("ButtonAddMoney").SetActive(cash && addChipRoot);

  // Written back into the shared slot before RoomTitle reads it; with the list's number 2 left in
  // place, the title would not take its short-deck form.
  if (cash && gameSlot_->holdemType == kListedShortDeck) gameSlot_->holdemType = HoldemType::ShortDeck;
  At("RoomInfo/Text").SetText(cash ? RoomTitle(*gameSlot_) : tournament ? "" : "S&G");

  if (tournament && blindUp_) {
    blindUp_->GetRealTimeRanking()->Create(index_);
    blindUp_->GetRealTimeRanking()->WindowOpen(gameSlot_->tournaSeq);
  }
}
