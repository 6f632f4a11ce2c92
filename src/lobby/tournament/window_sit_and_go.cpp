/*
 * Lists the sit-and-go rooms and takes the user from a row to the table. Opening requests the
 * list, TakeList fills the rows from the answer, and a press leads through a confirmation to Join.
 * Join notes the room in the game slot, and TakeJoinResult adds the seat to the same slot and
 * changes the scene. A room's number is its position in the reply; it indexes the rows and
 * sitCount_ and is sent when joining, so sorting moves rows on screen without renumbering them.
 */
#include "lobby/tournament/window_sit_and_go.h"

#include "link/channels.h"
#include "lobby/tournament/tourna_views.h"
#include "protocol/packet_writer.h"
#include "protocol/sit_and_go.h"
#include "shell/language/in_language.h"
#include "shell/scenes/alert_box.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/game_slot.h"
#include "shell/state/self_care.h"
#include "shell/web/parse.h"
#include "shell/widgets/scroll_item_set.h"

namespace {

// The fields of a record, and the two elements of a row that show none.
enum Element {
  // The values are indexes into a row's pack, so the fields of a record have to keep their
  // positions.
  kPlayers = 0,
  kSeats = 1,
  kEntryFee = 2,
  kTotalPrize = 3,
  kStartingChips = 4,
  kShares = 6,
  kListed = 8,
  kTitle = 20,
  kEnterButton = 21,
};

constexpr int kPaidPlaces = 3;

QString SharesText(const QString& field) {
  const QStringList shares = field.split('#');
  QString text;
  for (int place = 1; place <= kPaidPlaces; ++place) {
    // A missing or unreadable share counts as 0 and its place is left out: "70#30" names places 1
    // and 2.
    const int percent = shares.value(place - 1).toInt();
    if (percent > 0) text += InLanguage("%1등 %2%", "%1р байр %2%").arg(place).arg(percent);
  }
  return text;
}

int PlayersOf(const SceneObject& row) { return row.GetComponent<ScrollItemSetPack>()->GetNumber(kPlayers); }

}  // namespace

void WindowSitAndGo::WindowOpen(int channel) {
  ListWindow::WindowOpen(channel);
  // The rows are built at the first opening and reused later; they stay hidden until a record
  // fills them.
  if (roomObjs_.Rows().isEmpty()) {
    roomObjs_.Show(itemPref, root, kRows, [](const SceneObject& row, int) { row.SetActive(false); });
  }
  SendOn(index, PacketWriter(SitGoProtocol::PT_REQ_ROOMINFO).ToText());
}

void WindowSitAndGo::ReadPacketUpdate(const Packet& packet, int packetIndex) {
  if (!Hears(packetIndex)) return;
  if (packet.Id() == SitGoProtocol::PT_SEND_ROOMINFO) TakeList(packet.Text("data"));
  if (packet.Id() == SitGoProtocol::PT_JOIN_ROOM_RESULT) TakeJoinResult(packet.Int("result"));
}

void WindowSitAndGo::TakeList(const QString& data) {
  // A room that is absent from the new reply must not stay visible from the previous one.
  roomObjs_.HideAll();
  const QStringList records = data.split('^');
  for (int number = 0; number < kRows; ++number) {
    // A skipped record leaves its row hidden and does not shift the numbers of those after it.
    if (records.value(number).contains(',')) FillRow(number, records[number]);
  }
  // Comes after the filling, because the order is read from the player counts in the packs.
  OrderRows();
}

void WindowSitAndGo::FillRow(int number, const QString& record) {
  const SceneObject row = roomObjs_.Rows()[number];
  ScrollItemSetPack& pack = *row.GetComponent<ScrollItemSetPack>();
  pack.SetString(record);
  row.SetActive(pack.GetNumber(kListed) != 0);

  sitCount_[number] = pack.GetNumber(kSeats);
  pack.GetItem(kTitle)->SetText(QString("SIT&GO %1").arg(number + 1));
  pack.GetItem(kSeats)->SetText(TournaViews::SeatsText(sitCount_[number]));
  pack.GetItem(kPlayers)->Object().Set("seats", sitCount_[number]);
  pack.GetItem(kPlayers)->SetChildOnCounter(pack.GetNumber(kPlayers));
  pack.GetItem(kShares)->SetText(SharesText(pack.GetItem(kShares)->GetString(0)));
  for (const Element amount : {kEntryFee, kTotalPrize, kStartingChips}) {
    pack.GetItem(amount)->SetText(pack.GetItem(amount)->GetMoneyText(0));
  }
  pack.GetItem(kEnterButton)->GetButton().OnClick(this, [this, row] { PressRoomIn(row); });
}

// The fullest games come first; the empty ones keep their order.
void WindowSitAndGo::OrderRows() const {
  QList<SceneObject> occupied = roomObjs_.Rows();
  occupied.removeIf([](const SceneObject& row) { return PlayersOf(row) <= 0; });
  std::ranges::stable_sort(occupied, std::greater(), PlayersOf);
  // With 0, 3, 1 and 3 players in rows 0 to 3, the rows end up in the order 1, 3, 2, 0. Equal
  // counts keep their order because the sort is stable.
  for (int place = 0; place < occupied.size(); ++place) occupied[place].SetSiblingIndex(place);
}

void WindowSitAndGo::PressRoomIn(const SceneObject& row) {
  const std::optional<int> number = ParseIndex(row.Name(), kRows);
  if (!number || !LimitsAdmitPlay()) return;
  const QString question = InLanguage(
      "싯앤고에 참여 하겠습니까?\n게임 시작 후에 입장금이 차감됩니다.\n",
      "Sit&go оролцох уу?\r\n\r\nТоглоом эхэлсэний дараа оролцох боломжгүй ту та анхаарна уу!\r\n");
  // Carries the number alone, so Join uses the seat count of the latest list, even one that
  // arrived while the question was open.
  Confirm(question, this, [this, number] { Join(*number); });
}

// The question may have stood open while the day's hours ran out, and then the join is held back.
void WindowSitAndGo::Join(int number) const {
  // The slot is left untouched when the request was not sent.
  if (!SendOn(index, PacketWriter(SitGoProtocol::PT_JOIN_ROOM).Add("room_num", number).ToText())) return;
  GameSlot& gameSlot = SlotOf(index);
  gameSlot.roomNum = number;
  gameSlot.sitCount = sitCount_[number];
  gameSlot.holdemType = HoldemType::Normal;
}

void WindowSitAndGo::TakeJoinResult(int result) const {
  if (result == SitGoProtocol::kCannotEnter) Alert("입장이 불가 합니다.");
  if (result == SitGoProtocol::kTooPoor) Alert("머니가 부족합니다.");
  if (result == SitGoProtocol::kUnderWay) Alert("이 방은 이미 게임 중입니다.");
  // A negative result ends here, even one without a message above. From 0 up the result is the
  // seat.
  if (result < 0) return;

  GameSlot& gameSlot = SlotOf(index);
  gameSlot.slot = result;
  gameSlot.preSlot = GameSlot::kNotSeated;
  gameSlot.sitAndGo = 1;
  gameSlot.holdemType = HoldemType::Normal;
  // The slot is complete before the table is chosen and the scene changes.
  SceneMgr::Instance()->ChooseTable(HoldemType::Normal);
  SceneMgr::Instance()->ChangeScene(kTableScene, /*fade=*/true);
}
