/*
 * Shows the user's latest hands as a list and one chosen hand in detail. Opening starts the list's
 * load; a click on a row starts the detail's load with the game id kept in the row's name. The
 * detail reply is parsed into `hand_`, from which the Set methods then build rows under
 * `windowRoots`, so `hand_` has to be replaced before they run. Each of the two loads has its own
 * NewestLoad, so opening a hand does not abandon the list. ShowsCards decides for both the rows
 * and the text which cards are visible.
 */
#include "dialogs/records/game_log_dlg.h"

#include "dialogs/records/record_rows.h"
#include "shell/packs/resource_pack.h"
#include "shell/state/my_info.h"
#include "shell/web/page.h"

namespace {

constexpr char kPage[] = "GameIDLog.aspx";
constexpr int kListRows = 20;

constexpr int kHandsRoot = 0;
// Each street has its own root, kPreFlopRoot + street: the flop (1) goes to 2 and the river (3) to
// 4, just before the result's 5.
constexpr int kPreFlopRoot = 1;
constexpr int kResultRoot = 5;

// The first match wins, so the order counts: "SB call" would be tinted as a call, not as a blind.
QColor ActionTint(const QString& action) {
  if (action.contains("fold")) return Qt::black;
  if (action.contains("raise")) return Qt::red;
  if (action.contains("call")) return Qt::darkGray;
  if (action.contains("check")) return Qt::blue;
  if (action.contains("SB") || action.contains("BB")) return Qt::cyan;
  return Qt::white;
}

// Fills the row's places "c1", "c2", ... and hides those that are left over.
void ShowCards(const SceneObject& row, const QList<int>& cards) {
  for (int i = 0; const SceneObject place = row.Find(QString("c%1").arg(i + 1)); ++i) {
    const int card = cards.value(i, HandReport::kNoCard);
    place.SetSprite(card == HandReport::kNoCard ? PackSprite("CardBack", 0) : PackSprite("Cards1", card));
    place.SetActive(i < cards.size());
  }
}

}  // namespace

void GameLogDlg::WindowOpen() {
  if (IsOpen()) return;
  DialogBase::WindowOpen();
  listLoad_.Start(this, IReadLogList());
}

Routine GameLogDlg::IReadLogList() {
  const HttpReply reply = co_await Page(kPage).With("user_id", MyInfo::Instance()->userNick).Get();
  if (!reply.Ok()) co_return;
  QList<QStringList> hands = ParseList(reply.text, "^", ",").mid(0, kListRows);
  // The id becomes the row's name and the detail page's query, so a hand without one is dropped.
  // This follows the cut to 20 and can leave fewer rows.
  hands.removeIf([](const QStringList& hand) { return hand[0].isEmpty(); });
  objList.Show(listItemPref, root, hands.size(),
               [&](const SceneObject& row, int i) { SetItemList(row, hands[i]); });
}

void GameLogDlg::SetItemList(const SceneObject& row, const QStringList& record) {
  row.SetName(record[0]);
  row["TextTime"].SetText(record.value(1));
  row["TextMoney"].SetText(AmountText(record.value(2)) + "\n" + AmountText(record.value(3)));
  row["TextEarnMoney"].SetText(AmountText(record.value(4)));
  row["TextWin"].SetText(record.value(5));
  row["TextTrace"].SetText(record.value(6));
  row.OnClick(this, [this, row] { PressView(row); });
}

void GameLogDlg::PressView(const SceneObject& row) {
  At("View").SetActive(true);
  detailLoad_.Start(this, IReadLogDetailList(row.Name()));
}

Routine GameLogDlg::IReadLogDetailList(QString gameId) {
  const HttpReply reply = co_await Page(kPage).With("game_id", gameId).Get();
  if (!reply.Ok()) co_return;
  hand_ = HandReport(reply.text);
  // Only a good reply gets here, so a failed load leaves the previous hand on view. The old rows
  // go first because AddRow appends to what is there.
  for (const SceneObject& parent : windowRoots) parent.DestroyChildren();

  const QList<HandReport::Player> players = hand_.Players();
  for (const HandReport::Player& player : players) Log::Info("ADDPLAYER:" + player.name);
  for (const HandReport::Player& player : players) SetHandsString(player);
  for (int street = 0; street < HandReport::kStreets; ++street) {
    SetDealerCards(street);
    SetBetsString(street);
  }
  SetResult();
  popupText.SetText(
      hand_.MarkedText([this](const HandReport::Player& player) { return ShowsCards(player); }));
}

SceneObject GameLogDlg::AddRow(RowKind kind, int rootIndex) const {
  const SceneObject parent = windowRoots.value(rootIndex);
  // The name is the count before the new row is added, so the first row of an empty root is "0".
  const QString name = QString::number(parent.ChildCount());
  const SceneObject row = SceneObject::Instantiate(itemPref.value(kind), parent);
  row.SetName(name);
  return row;
}

bool GameLogDlg::ShowsCards(const HandReport::Player& player) const {
  // When everybody folded to a winner, the winner's cards count as mucked too.
  const bool mucked = hand_.AllDie() || hand_.IsPlayerFold(player.name);
  return !mucked || foldOpen || player.name == MyInfo::Instance()->userNick;
}

void GameLogDlg::SetHandsString(const HandReport::Player& player) const {
  if (player.cards.isEmpty()) return;
  const SceneObject row = AddRow(kHandRow, kHandsRoot);
  row["TextName"].SetText(player.name);
  row["TextMoney"].SetText(AmountText(player.money));
  // Hidden cards are replaced one for one, so a hand of four still shows four backs.
  ShowCards(row, ShowsCards(player) ? player.cards : QList<int>(player.cards.size(), HandReport::kNoCard));
  Log::Info("SetPLAYER:" + player.name);
}

void GameLogDlg::SetDealerCards(int street) const {
  const QList<int> cards = hand_.DealerCards(street);
  if (!cards.isEmpty()) ShowCards(AddRow(kBoardRow, kPreFlopRoot + street), cards);
}

void GameLogDlg::SetBetsString(int street) const {
  for (const QStringList& bet : hand_.Bets(street)) {
    const SceneObject row = AddRow(kBetRow, kPreFlopRoot + street);
    row["TextName"].SetText(bet[0]);
    row["TextBet"].SetText(bet.value(1));
    row["Image"].SetColor(ActionTint(bet.value(1)));
    row["TextMoney"].SetText(AmountText(bet.value(2)));
  }
}

void GameLogDlg::SetResult() const {
  for (const QStringList& result : hand_.Results()) {
    const SceneObject row = AddRow(kResultRow, kResultRoot);
    row["TextName"].SetText(result[0]);
    row["TextWin"].SetText(result.value(1));
    row["Image"].SetColor(result.value(1).contains('W') ? Qt::blue : Qt::red);
    row["TextMoney"].SetText(AmountText(result.value(3)));
    row["TextTrace"].SetText(result.value(4));
  }
}
