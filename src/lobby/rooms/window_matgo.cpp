/*
 * Turns room records into list rows and carries a press on a row through to the buy-in. SetRecord
 * loads each record into its row's ScrollItemSetPack, and OrderRows and PressEnterToBuyin read
 * their numbers back from that pack. Entering takes two steps: the press stores the room and its
 * stakes in the game slot and requests the user's money, and OnMoneyRead goes on to the buy-in.
 */
#include "lobby/rooms/window_matgo.h"

#include "link/channels.h"
#include "lobby/rooms/room_record.h"
#include "shell/language/multi_language.h"
#include "shell/state/game_slot.h"
#include "shell/state/my_info.h"

using namespace RoomField;

namespace {

constexpr int kEnterButton = 20;
constexpr int kMatgoSeats = 2;

bool IsLocked(const ScrollItemSetPack& items) { return !items.GetItem(kPassword)->GetString(0).isEmpty(); }

void ShowPlayers(const ScrollItemSetPack& items) {
  const ScrollItemSet& marks = *items.GetItem(kPlayers);
  marks.SetChildOnCounter(marks.GetNumber(0));
  const QStringList money = items.GetItem(kDetail)->GetString(0).split('_');
  for (int seat = 0; seat < kMatgoSeats; ++seat) {
    // QStringList::value gives an empty string for a missing part, so a list with one amount is
    // not read out of range.
    const std::optional<double> amount = ParseNumber(money.value(seat));
    marks.GetFindChild(QString("%1/Textm").arg(seat + 1))
        .SetText(amount ? MyInfo::GetMoneyString(*amount) : QString());
  }
}

// The element that holds the blind shows the buy-in limits, and the one that holds the limits shows the
// blind.
void ShowStakes(const ScrollItemSetPack& items) {
  const ScrollItemSet& blind = *items.GetItem(kSmallBlind);
  const ScrollItemSet& limits = *items.GetItem(kMinBuyIn);
  blind.SetText(QString("<color=#FEF2B6>Min</color>%1 <color=#FEF2B6>Max</color>%2")
                    .arg(limits.GetMoneyText(0), limits.GetMoneyText(1)));
  // The blind is read after its element's text was replaced, so this relies on SetText leaving the
  // record's values alone.
  limits.SetText(Translate("%1원").arg(blind.GetMoneyText(0)));
}

}  // namespace

void WindowMatgo::WindowOpen(int channel) {
  RoomListWindow::WindowOpen(channel);
  // An entry still waiting from an earlier opening must not carry on in this one.
  ime_ = false;
  windowBackPanel.SetActive(true);
}

void WindowMatgo::WindowClose() {
  windowBackPanel.SetActive(false);
  RoomListWindow::WindowClose();
}

void WindowMatgo::SetRecord(int row, const QString& record) {
  ScrollItemSetPack& items = *Items(row);
  const bool readable = AreIntegers(record.split(','), {kSmallBlind, kMinBuyIn, kMaxBuyIn, kPlayers, kLive});
  // A record with a non-integer in one of these fields is replaced whole, so none of its other
  // values reach the row.
  items.SetString(readable ? record : QString());
  if (items.GetNumber(kLive) == 0) return;

  Row(row).SetActive(true);
  items.GetItem(kGameType)->SetText(Translate("맞고 %1").arg(row + 1));
  items.GetItem(kPassword)->Object().SetActive(IsLocked(items));
  ShowStakes(items);
  ShowPlayers(items);
  items.GetItem(kEnterButton)->GetButton().OnClick(this, [this, row] { PressEnterToBuyin(Row(row)); });
}

void WindowMatgo::OrderRows() {
  QList<Standing> occupied;
  // The rows have no count here; the walk ends at the first one without a pack.
  for (int row = 0; const ScrollItemSetPack* items = Items(row); ++row) {
    const int players = items->GetNumber(kPlayers);
    if (items->GetNumber(kLive) == 1 && players > 0)
      occupied.append({row, items->GetNumber(kSmallBlind), players});
  }
  PlaceFirst(occupied);
}

void WindowMatgo::PressEnterToBuyin(const SceneObject& rowObject) {
  const int row = rowObject.Name().toInt();
  const ScrollItemSetPack* const items = Items(row);
  if (press || !items || items->GetNumber(kLive) == 0 || IsLocked(*items)) return;
  press = true;
  selectRoomNum = kRoomStart + row;

  GameSlot& slot = Slot();
  // The element for the minimum holds both limits, the minimum at 0 and the maximum at 1.
  slot.minValue = items->GetItem(kMinBuyIn)->GetNumber(0);
  slot.maxValue = items->GetItem(kMinBuyIn)->GetNumber(1);
  slot.sBlind = items->GetNumber(kSmallBlind);
  slot.roomNum = selectRoomNum;
  slot.holdemType = HoldemType::Matgo;
  slot.passwordRoom = false;
  ime_ = true;
  SendOn(index, WRITE_PT_DB_USER_READ_MONEY_IMEDIATLY(0, 0));
}

void WindowMatgo::OnMoneyRead() {
  // Clearing the flag while testing it lets one press open the buy-in once; money read for other
  // reasons passes by.
  if (std::exchange(ime_, false)) PressGoBuyIn();
}
