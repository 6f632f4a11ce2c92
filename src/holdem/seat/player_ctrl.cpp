// PlayerCtrl: building the seat, and the player who sits in it.
#include "holdem/seat/player_ctrl.h"

#include "holdem/betting/ln_pre_fold_button.h"
#include "holdem/menu/chat_ctrl.h"
#include "holdem/seat/ln_away.h"
#include "holdem/table/table_packs.h"
#include "link/channels.h"
#include "protocol/messages.h"
#include "shell/packs/avatar_sex.h"
#include "shell/state/game_setting.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"

namespace {

constexpr float kPortraitMarkScale = 1.5f;
constexpr float kCompactSeatScale = 0.9f;
// Added to basicScale, not multiplied: a seat at 1.1 grows to 1.14.
constexpr float kTurnGrowth = 0.04f;
constexpr float kTurnGrowthSeconds = 0.5f;
constexpr float kChatSeconds = 5;
constexpr float kEmojiSeconds = 2;

struct ActionWords {
  QString voice;
  QString korean;
  QString label;
};

// The sign of allIn outranks the action: positive gives the all-in words, negative gives none, and
// only 0 looks at `action`. Actions without an entry come back empty, so SetBaloon speaks nothing
// for them.
ActionWords WordsFor(RaceAttrib action, int allIn) {
  if (allIn > 0) return {"allin", "올인", "ALLIN"};
  if (allIn < 0) return {};
  switch (action) {
    case RaceAttrib::_check:
      return {"check", "체크", "CHECK"};
    case RaceAttrib::_half:
      return {"raise", "레이즈", "RAISE"};
    case RaceAttrib::_call:
      return {"call", "콜", "CALL"};
    case RaceAttrib::_die:
      return {"fold", "다이", "FOLD"};
    default:
      return {};
  }
}

}  // namespace

// gameSlot must be set beforehand. cardTot is read before FindParts, which builds the name of the
// card effect from it, and the cards exist before DeletePlayer hides them. DeletePlayer serves
// here to bring a new seat into its empty state. loadDone comes last, because many methods return
// early until it is set.
void PlayerCtrl::CreatePlayer(QQmlComponent* cardpref, int packetindex) {
  packetIndex = packetindex;
  cardTot = gameSlot->cardTot;
  FindParts();
  if (GameSetting::Instance()->orientation == GameSetting::Orientation::Potrait) {
    bossImg.SetScale(kPortraitMarkScale);
    blindImg.SetScale(kPortraitMarkScale);
  }
  CreateCards(cardpref);
  CreatePiles();

  openCardButton.OnClick(this, [this] { PressCardOpen(); });
  reserveButton.OnClick(this, [this] { PressSitReserved(); });
  DeletePlayer();
  OffReservedButton();
  loadDone = true;
}

void PlayerCtrl::FindParts() {
  const SceneObject panel = At("Panel");
  boxObj = panel["Box"];
  nameText = boxObj["NameText"];
  moneyText = boxObj["MoneyText"];
  avataRoot = panel["Avata"];
  avataImg = avataRoot.Child(0);
  flagImg = panel["Flag"];
  betImg = panel["Bet"];
  betMoney = panel["BetMoney"];
  gameTimer = panel["Timer"].GetComponent<BaTimer>();
  cardBackObj = panel["BackCards"];
  cardOpenObj = panel["OpenCards"];
  // The effect depends on the number of hole cards: with cardTot 2 it is "CardEff2".
  cardEff = panel.Find(QString("CardEff%1").arg(cardTot));
  openCardButton = panel.Find("ButtonOpenCard");
  traceText = panel["Trace"];
  winnerAni = panel["Winner"];
  panEventText = panel["PanText"];
  exitMark = panel["ExitMark"];
  awayPanel = panel["Away"];
  emoji = panel.Find("Emoji");

  bossImg = At("Mark/Boss");
  blindImg = At("Mark/Blind");
  awayToggle = Object().Find("TogglePresent");
  chatMalpoong = At("Malpoong");
  reservedRoot = At("ReservedButton");
  reserveButton = reservedRoot["1/Button"];
  reservedText = reservedRoot["2/ReservedName"];
  baloonPack_ = FindComponent<BaBaloonPack>();
}

void PlayerCtrl::DestroyPlayer() {
  // The list is emptied before the cards are destroyed, so no later loop meets them; the null
  // check passes over cards that are already gone.
  for (const auto& card : std::exchange(cardCtrl_, {})) {
    if (card) card->Object().Destroy();
  }
  ResetChip();
  betMoney.Destroy();
}

void PlayerCtrl::HideHandMarks() const {
  for (const SceneObject& mark : {betImg, cardBackObj, betMoney, bossImg, blindImg}) mark.SetActive(false);
}

// Fills the seat but leaves `ready` alone, so sitting down does not by itself put the player into
// the hand.
void PlayerCtrl::AddPlayer(const QString& username, int avata, double stack, int nation, bool) {
  if (!loadDone) return;
  At("Panel").SetActive(true);
  HideHandMarks();
  exitMark.SetActive(false);
  boxObj.SetActive(true);
  nameText.SetText(username);
  moneyText.SetText(MyInfo::GetMoneyString(stack));

  avatar = avata;
  // A number outside the pack leaves the picture as it was, which after DeletePlayer means hidden;
  // `avatar` still keeps the number for choosing the voice.
  if (avata >= 0 && avata < Pack("Avata").GetCountSprite()) {
    avataImg.SetSprite(PackSprite("Avata", avata));
    avataRoot.SetActive(true);
  }
  if (GameSetting::Instance()->useAvatarFlag && Pack("Flag").GetCountSprite() > 0) {
    flagImg.SetSprite(PackSprite("Flag", nation));
    flagImg.SetActive(true);
  }

  die = allin = open = false;
  reserveButton.SetActive(false);
  OffReservedButton();
  // Only managers get the history button; DeletePlayer hides it again.
  if (MyInfo::Instance()->manager > 0) {
    const SceneObject historyButton = Object().Find("ButtonHistory");
    historyButton.SetActive(true);
    historyButton.OnClick(this, [this] { PressHistory(); });
  }
}

// Clearing the name is what makes the seat count as empty for GetUserName. It has no loadDone
// check because CreatePlayer calls it before that flag is set, so the parts and cards must already
// exist.
void PlayerCtrl::DeletePlayer() {
  reserveButton.SetActive(true);
  nameText.SetText({});
  ready = false;

  HideHandMarks();
  for (const SceneObject& part : {boxObj, At("Panel"), traceText, exitMark, avataRoot, flagImg, awayToggle,
                                  Object().Find("ButtonHistory")}) {
    part.SetActive(false);
  }
  for (const auto& card : cardCtrl_) card->Object().SetActive(false);
  Object().SetScale(GameSetting::Instance()->title == "Velm2" ? kCompactSeatScale : basicScale);
  Object().Set("onTurn", false);
  avataImg.SetColor(Qt::white);
}

// Prepares the seat for another hand while its player stays. With `initdie` false the fold
// survives the reset. Stopping the routines first keeps a running effect from drawing over the
// cleared seat.
void PlayerCtrl::GameReset(bool initdie) {
  if (!loadDone) return;
  StopAllRoutines();
  HideHandMarks();
  ClearCards();
  ClearEffects();
  ResetChip();
  avataImg.SetColor(Qt::white);
  reservedText.SetText({});
  reservedRoot.Child(1).SetActive(false);

  if (initdie) die = false;
  win = allin = open = false;
  betting = chipSlot = 0;
  bettingMoney = 0;
}

// Ends a betting round, not the hand: the last action and the pile position start over, while
// bettingMoney goes on adding up until GameReset.
void PlayerCtrl::RoundReset() {
  if (!loadDone) return;
  betImg.SetActive(false);
  betMoney.SetActive(false);
  betting = chipSlot = 0;
  SetSequence(false);
}

void PlayerCtrl::SetMoney(double m) {
  if (!loadDone) return;
  money = m;
  moneyText.SetText(MyInfo::GetMoneyString(m));
}

// The words are chosen from the action as received; only then does an all-in replace `attr`, so
// that the balloon shows the all-in picture. A fold runs DieAction only when allIn is 0.
QString PlayerCtrl::SetBaloon(RaceAttrib attr, int allIn, double chipmoney) {
  if (!loadDone) return {};
  const ActionWords words = WordsFor(attr, allIn);
  if (!words.voice.isEmpty()) Speak(words.voice);
  if (allIn > 0) {
    PlayTableSound("allin_back");
    attr = RaceAttrib::_allin;
    allin = true;
  } else if (allIn == 0 && attr == RaceAttrib::_die) {
    DieAction();
  }

  betting = static_cast<int>(attr);
  // Only whole units enter the sum: 250.7 adds 250, while the label and the chips get the amount
  // as it came.
  bettingMoney += std::trunc(chipmoney);
  const QString amount = MyInfo::GetMoneyString(chipmoney);
  const bool free = attr == RaceAttrib::_die || attr == RaceAttrib::_check;
  SetBaloonTexts(words.label, free ? QString() : amount);
  SetBaloon(betting);

  // Without a payment the action's word is returned alone; a call of 500 puts chips down and
  // returns the word followed by the amount.
  if (chipmoney <= 0) return words.korean;
  PutChip(chipmoney);
  return words.korean + " " + amount;
}

void PlayerCtrl::SetBaloon(int attr) const {
  // A number beyond the pack's list gives an empty picture name instead of a failure.
  if (baloonPack_) betImg.SetSprite(baloonPack_->normalSpr.value(attr));
  // Shown anew, so that a second action in a round pops up as the first did.
  betImg.SetActive(false);
  betImg.SetActive(true);
}

void PlayerCtrl::SetBaloonTexts(const QString& label, const QString& amount) const {
  betImg.Find("1").SetText(label);
  betImg.Find("2").SetText(amount);
}

// The avatar decides the voice: "check" plays "mw_check" for a female one and "mm_check" for all
// others, including avatars missing from the table and a table that is not there.
void PlayerCtrl::Speak(const QString& word) const {
  const AvatarSex* const sexes = AvatarSex::Instance();
  const bool female = sexes && sexes->IsExist(avatar) && sexes->GetSex(avatar) == AvatarSex::kFemale;
  PlayTableSound((female ? "mw_" : "mm_") + word);
}

// Hiding touches the mark alone. A shown blind also writes its name and amount into the bet
// balloon, though without making the balloon visible; with an `attr` other than 0 and 1 the mark
// appears with its previous picture.
void PlayerCtrl::SetBlind(bool shown, int attr, double amount) const {
  blindImg.SetActive(shown);
  if (!shown || (attr != 0 && attr != 1)) return;
  const bool big = attr == 1;
  blindImg.SetSprite(PackSprite("BB", attr));
  blindImg.SetColor(big ? "#9884FF" : "#FF8E3E");
  SetBaloonTexts(big ? "BB" : "SB", MyInfo::GetMoneyString(amount));
}

void PlayerCtrl::SetSequence(bool onTurn) {
  if (!loadDone) return;
  // The running growth has to stop before the scale is reset, or it would go on writing its own
  // scale. This also lets a repeated call for the same turn start again from basicScale.
  growth_.Stop();
  Object().SetScale(basicScale);
  Object().Set("onTurn", onTurn);
  if (onTurn) growth_ = StartRoutine(Grow());
}

Routine PlayerCtrl::Grow() const {
  co_await Tween(kTurnGrowthSeconds, [&](float t) { Object().SetScale(basicScale + kTurnGrowth * t); });
}

void PlayerCtrl::OnAwayToggle() const {
  if (!GameSetting::Instance()->notUsePreFoldButton) awayToggle.SetActive(true);
}

void PlayerCtrl::SetChatText(const QString& str) {
  // Restarts the clock, so a new text in a bubble already open gets its full five seconds.
  chatTimer_ = 0;
  chatMalpoong.Find("Text").SetText(str);
  chatMalpoong.SetActive(true);
}

void PlayerCtrl::SetChatEmoji(int num) {
  emojiTimer_ = 0;
  emoji.SetSprite(PackSprite("Emoji", num));
  emoji.SetActive(true);
}

LnPreFoldButton* PlayerCtrl::GetPreFoldButton() const {
  return Object().Find("PreFold").GetComponent<LnPreFoldButton>();
}

LnAway* PlayerCtrl::GetAwayCtrl() const { return Object().Find("AwayText").GetComponent<LnAway>(); }

void PlayerCtrl::Update() {
  if (!loadDone) return;
  RepeatExitAfterFold();
  UpdateBubbles();
}

// Once the user has folded with the exit mark showing, the request to leave is sent again. It
// applies to the user's own seat alone, found by comparing display positions, since `index` is a
// position and the slot is the server's number.
void PlayerCtrl::RepeatExitAfterFold() const {
  if (!die || !exitMark.IsActive() || gameSlot->slot < 0 || index != gameSlot->GetRealSlot(gameSlot->slot))
    return;
  SendOn(packetIndex, WRITE_PT_EXIT_PLAYER_NOTIFY(gameSlot->slot, 1));
  // Hiding the mark makes the condition above false, so the request goes out once and not at every
  // Update.
  exitMark.SetActive(false);
}

// The two clocks run separately. That of the text stands still while ChatCtrl::chat is unset, so
// the bubble then stays open; the emoticon's runs regardless and ends after two seconds.
void PlayerCtrl::UpdateBubbles() {
  if (ChatCtrl::chat && chatMalpoong.IsActive()) {
    chatTimer_ += DeltaTime();
    if (chatTimer_ >= kChatSeconds) chatMalpoong.SetActive(false);
  }
  if (emoji.IsActive()) {
    emojiTimer_ += DeltaTime();
    if (emojiTimer_ >= kEmojiSeconds) emoji.SetActive(false);
  }
}
