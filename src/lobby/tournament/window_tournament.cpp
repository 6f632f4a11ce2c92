// WindowTournament: the list and its cards.
#include "lobby/tournament/window_tournament.h"

#include "link/channels.h"
#include "lobby/tournament/tourna_views.h"
#include "protocol/tournament_codes.h"
#include "shell/state/my_info.h"
#include "shell/web/page.h"

namespace {

constexpr float kRefreshSeconds = 4;

}  // namespace

// Each card stands right below its row.
void WindowTournament::CreateRoom() {
  // A row and its card have the same index in the two lists, so one offset finds both, and the
  // tournament as well.
  for (int off = 0; off < coloumTot; ++off) {
    listObj_.append(CreateItem(itemListPref, off));
    detailObj_.append(CreateItem(itemDetailPref, off));
  }
}

SceneObject WindowTournament::CreateItem(QQmlComponent* pattern, int off) const {
  const SceneObject item = SceneObject::Instantiate(pattern, rootItem);
  // PressTournaApply turns this name back into the index of the tournament.
  item.SetName(QString::number(off));
  item.SetActive(false);
  return item;
}

void WindowTournament::WindowOpen(int /*channel*/) {
  ListWindow::WindowOpen(MyInfo::Instance()->tournaChanel);
  for (const SceneObject& row : listObj_) row.SetActive(false);
  // Reopening the window gives up a read still on its way, so two reads never fill the rows
  // together.
  reading_.Stop();
  reading_ = StartRoutine(ReadTourInfoList());
}

void WindowTournament::WindowClose() {
  // A closed window does not hear the answer that would end the entry.
  entry_.reset();
  tournaRightWindow->WindowClose();
  ListWindow::WindowClose();
}

void WindowTournament::Update() {
  if (!open) return;
  tm_ += DeltaTime();
  // The time runs on while `press` is held, so a refresh that fell due meanwhile goes out in the
  // first update after the release.
  if (tm_ < kRefreshSeconds || press || selectIndex_ == kNoCard) return;
  tm_ = 0;
  // Only the current tournament is asked for again and again; the card of another one asks once,
  // when it is opened.
  if (Selected() && Selected()->seq == currentSeq_) SendMain(WRITE_PT_HM_TOUR_INFO_REQ(currentSeq_));
}

void WindowTournament::ReadPacketUpdate(const Packet& packet, int packetIndex) {
  if (!Hears(packetIndex)) return;
  switch (packet.Id()) {
    case PT_HM_TOUR_GAMING_CHECK:
      return TakeEntryCheck(READ_PT_HM_TOUR_GAMING_CHECK(packet).result);
    case PT_HM_TOUR_INFO_ANS:
      return TakeInfo(READ_PT_HM_TOUR_INFO_ANS(packet));
    case PT_HM_TOUR_CURRENTSEQ_ANS:
      return TakeCurrentSeq(READ_PT_HM_TOUR_CURRENTSEQ_ANS(packet).seq);
    case PT_HM_TOUR_USER_READY: {
      const short call = READ_PT_HM_TOUR_USER_READY(packet).flag;
      if (call == Tourna::kNotOnTheList || call == Tourna::kCancelled) GiveUpEntry();
      return;
    }
    default:
      return;
  }
}

Routine WindowTournament::ReadTourInfoList() {
  const QString nick = MyInfo::Instance()->userNick;
  const HttpReply reply = co_await Page("TournaReadList.aspx")
                              .With("user_name", nick)
                              .With("lang", "ko")
                              .With("type", "list")
                              .Get();
  if (reply.Ok()) {
    if (!tournaRoomBoard_.SetRoomData(reply.text)) co_return Log::Warning("The tournament list is not valid");
    // In the new list an offset may stand for another tournament, so no card stays open over it.
    HideCards();
    for (int off = 0; off < listObj_.size(); ++off) SetItemList(off);
  }
  // The first entry is read below, so the list must not be empty.
  if (tournaRoomBoard_.GetTournaCount() == 0) co_return;
  co_await ReadTourApply(tournaRoomBoard_.list.first().seq);
  // The answer goes to TakeCurrentSeq, which marks the row and decides which card Update keeps
  // fresh.
  SendMain(WRITE_PT_HM_TOUR_CURRENTSEQ_REQ(0));
}

// The answer is of no use here: the game server tells whether the user is registered.
Routine WindowTournament::ReadTourApply(int seq) const {
  co_await Page("TournaApplyInfo.aspx")
      .With("user_name", MyInfo::Instance()->userNick)
      .With("seq", seq)
      .Get();
}

void WindowTournament::SetItemList(int off) {
  const TournaInfo* const info = tournaRoomBoard_.GetTournaInfo(off);
  listObj_[off].SetActive(info != nullptr);
  if (!info) return;
  const SceneObject row = listObj_[off].Child(0);
  // The handler keeps the offset and not `info`, since a later read may replace the list that the
  // pointer leads into.
  row.OnClick(this, [this, off] { PressDetail(off); });
  TournaViews::FillRow(row, *info, addHour);
}

void WindowTournament::PressDetail(int off) {
  // Read before HideCards, which would clear it: this is how a second press on a row closes its
  // card.
  const bool wasShown = detailObj_.value(off).IsActive();
  HideCards();
  // Cleared before the checks, so that a press that only closes a card leaves nothing selected.
  selectIndex_ = kNoCard;
  if (wasShown || off >= detailObj_.size() || !tournaRoomBoard_.GetTournaInfo(off)) return;

  selectIndex_ = off;
  SetItemData2(off);
  SendMain(WRITE_PT_HM_TOUR_INFO_REQ(Selected()->seq));
  // The request has just gone out, so the wait for the next one starts anew.
  tm_ = 0;
}

// The side panel goes with the card that it belongs to.
void WindowTournament::HideCards() const {
  for (const SceneObject& card : detailObj_) card.SetActive(false);
  tournaRightWindow->WindowClose();
}

void WindowTournament::SetItemData2(int off) {
  detailObj_[off].SetActive(true);
  const SceneObject card = detailObj_[off].Child(0);
  TournaViews::FillCard(card, *tournaRoomBoard_.GetTournaInfo(off), addHour);
  // These depend on the user's registration, which the list does not settle; they stay hidden
  // until TakeInfo has the server's answer.
  for (const char* awaitsInfo : {"Registered", "ButtonApply", "ButtonEnter"})
    card[awaitsInfo].SetActive(false);
  // The outer object is passed, not `card`, because it is the one named with the offset.
  card["ButtonApply"].OnClick(this, [this, off] { PressTournaApply(detailObj_[off]); });
  card["ButtonEnter"].OnClick(this, [this] { PressOpen(); });
  card["ButtonInfo"].OnClick(this, [this] { PressBlindButton(); });
}

void WindowTournament::PressBlindButton() {
  if (!Selected()) return;
  // Must come before WindowOpen, which chooses the tab by Done and lists the stored values.
  tournaRightWindow->SetTournament(*Selected());
  tournaRightWindow->WindowOpen();
}

// Only the open card is brought up to date; any other is filled anew and asks again when it opens.
void WindowTournament::TakeInfo(const S_PT_HM_TOUR_INFO_ANS& answer) {
  TournaInfo* const info = tournaRoomBoard_.GetTournaInfoFromSeq(answer.seq);
  if (!info || info != Selected()) return;

  const SceneObject card = OpenCard();
  // Written to the board's own record, so the side panel gets the new numbers at its next opening.
  info->applyCount = answer.apply_count;
  TournaViews::SetFact(card, "Button/2/TotalCount", QString::number(answer.apply_count));
  // Without a buy-in, or with no reward in the answer, the reward from the list stands.
  if (info->buyIn > 0 && answer.reward > 0) {
    info->reward = answer.reward;
    TournaViews::SetFact(card, "Button/3/TotalReward", MyInfo::GetMoneyString(answer.reward));
  }
  card["Registered"].SetActive(answer.registered == 1);
  card["ButtonApply"].SetActive(answer.applybutton == 1 && answer.registered != 1);
  card["ButtonEnter"].SetActive(answer.enterbutton == 1);
}

void WindowTournament::TakeCurrentSeq(int seq) {
  currentSeq_ = seq;
  const TournaInfo* const current = tournaRoomBoard_.GetTournaInfoFromSeq(seq);
  for (int off = 0; off < listObj_.size(); ++off) {
    // The test of `current` matters: for an unknown number it is null, and so is the entry of a
    // row without a tournament, so the comparison alone would mark the empty rows.
    listObj_[off].Child(0)["Cursor"].SetActive(current && current == tournaRoomBoard_.GetTournaInfo(off));
  }
}
