// KPlayerCtrl: the piles of eaten cards and their counters.
#include "matgo/rules/card.h"
#include "matgo/table/k_table_postions.h"
#include "matgo/table/seat/k_player_ctrl.h"
#include "matgo/table/table_kit.h"
#include "matgo/table/windows/k_mission.h"

namespace Matgo {
namespace {

// The last row takes any number.
constexpr int kPiRowLength = 8;
// The counter shows the gukjin as a double pi, although the rules score it as a single one.
constexpr int kShownGukjinWorth = 2;
constexpr QPointF kBadgePosition(18, -36);
// Undoes the shrinking of the card the badge hangs on: with a card scale of 0.5 the badge gets 2
// and appears at full size.
constexpr qreal kBadgeScale = 1 / KCardCtrl::eatScale;

}  // namespace

// Each path ends in the screen seat, so the first pi row of seat 1 is "PiRoot/1_1".
void KPlayerCtrl::FindPiles() {
  const auto own = [this](const char* path) { return At(path + QString::number(index)); };
  rows_ = {{{own("KwangRoot")},
            {own("10Root")},
            {own("5Root")},
            {own("PiRoot/1_"), own("PiRoot/2_"), own("PiRoot/3_")}}};
  // EatPosition uses the number of the pile as index here, so this order must match EatPae.
  landingPoints_ = {own("KwangPos"), own("10Pos"), own("5Pos"), own("PiPos")};
}

// Searches from the last row back and takes the first one whose predecessor holds at least eight
// cards. Pi rows of 8, 5 and 0 cards give the second row; 8, 8 and 3 give the third. Piles with a
// single row skip the loop.
SceneObject KPlayerCtrl::EatRoot(EatPae pae) const {
  const QList<SceneObject>& rows = Rows(pae);
  for (qsizetype row = rows.size() - 1; row > 0; --row) {
    if (KCardCtrl::Under(rows[row - 1]).size() >= kPiRowLength) return rows[row];
  }
  return rows.first();
}

QPointF KPlayerCtrl::EatPosition(EatPae pae) const {
  return Layout().PointOf(landingPoints_.at(static_cast<size_t>(pae)));
}

void KPlayerCtrl::EatCard(const KCardCtrl* root) const {
  // A pi that is taken from the opponent has one already.
  root->Object().Find("Panel").Destroy();

  // The second pattern is for pi, whose counter also shows a worth; the first serves the other
  // piles.
  auto* const pattern = qobject_cast<QQmlComponent*>(countPref.value(root->Is피() > 0 ? 1 : 0).Raw());
  const SceneObject badge = SceneObject::Instantiate(pattern, root->Object());
  badge.SetName("Panel");
  // Stays hidden until UpdateEatCount chooses the card that shows the count.
  badge.SetActive(false);
  badge.SetScale(kBadgeScale);
  badge.SetAnchoredPosition(kBadgePosition);
}

void KPlayerCtrl::SteelFromPlayer(KCardCtrl* card) const {
  card->SteelFromPlayer(index);
  EatCard(card);
}

QList<KCardCtrl*> KPlayerCtrl::GetEatList(EatPae eat) const {
  QList<KCardCtrl*> cards;
  // Row after row, so the last entry is the last card of the last row in use, which is where
  // UpdateEatCount puts the counter.
  for (const SceneObject& row : Rows(eat)) cards += KCardCtrl::Under(row);
  return cards;
}

KCardCtrl* KPlayerCtrl::FindEatPae(int cardnum, EatPae eat) const {
  return KCardCtrl::WithNumber(GetEatList(eat), cardnum);
}

KCardCtrl* KPlayerCtrl::GetGukjinCard(EatPae pae) const {
  // The gukjin may lie in either of these two piles, so callers name the one they mean; other
  // piles give null without a search.
  return pae == EatPae::열끗 || pae == EatPae::피 ? FindEatPae(kGukjin, pae) : nullptr;
}

SceneObject KPlayerCtrl::FindEatRoot(const QString& name) const {
  for (const SceneObject& row : rows_ | std::views::join) {
    if (row.Name() == name) return row;
  }
  // An unknown name yields the player's own object, not an empty one.
  return Object();
}

KPlayerCtrl::PiCount KPlayerCtrl::GetPiCount(int off) const {
  PiCount count;
  for (const KCardCtrl* card : KCardCtrl::Under(Rows(EatPae::피).value(off))) {
    ++count.cards;
    // The gukjin and two pi for which Is피 gives 1 count as 3 cards worth 4.
    count.worth += card->cardNum == kGukjin ? kShownGukjinWorth : MatgoCard{card->cardNum}.Is피();
  }
  return count;
}

void KPlayerCtrl::UpdateEatCount() const {
  for (const EatPae pae : kPiles) {
    const QList<KCardCtrl*> cards = GetEatList(pae);
    for (const KCardCtrl* card : cards) {
      const SceneObject badge = card->Object().Find("Panel");
      // One badge per pile is shown. The former last card must lose its own when another card
      // follows it.
      badge.SetActive(card == cards.last());
      if (card == cards.last()) badge.Child(0).SetText(GetEatCount(pae));
    }
  }
}

// For pi: the number of cards, then in red what they are worth.
QString KPlayerCtrl::GetEatCount(EatPae pae) const {
  const qsizetype cards = GetEatList(pae).size();
  if (pae != EatPae::피) return QString::number(cards);

  int worth = 0;
  for (int row = 0; row < Rows(pae).size(); ++row) worth += GetPiCount(row).worth;
  // Ten cards worth 12 become "10/" and a red 12.
  return QString("%1/<color=#ff0000>%2</color>").arg(cards).arg(worth);
}

void KPlayerCtrl::UpdateMission() const {
  for (const EatPae pae : kPiles) KMission::Instance()->SetEatMark(index, GetEatList(pae));
}

void KPlayerCtrl::ClearAllEatCard() const {
  for (const SceneObject& row : rows_ | std::views::join) row.DestroyChildren();
}

QString KPlayerCtrl::GetEatString() const {
  QString text;
  // Each pile ends in '^'. SetEatString finds the piles by their EatPae number, so kPiles must
  // list them in that order, starting from 0.
  for (const EatPae pae : kPiles) text += ListText(KCardCtrl::Numbers(GetEatList(pae))) + '^';
  return text;
}

void KPlayerCtrl::SetEatString(const QString& str) const {
  // Adds to the cards that already lie there; nothing is cleared first. A field that cannot be
  // parsed adds no card.
  for (const EatPae pae : kPiles) {
    const int field = static_cast<int>(pae);
    const QList<int> cards = ParseList(str.section('^', field, field)).value_or(QList<int>());
    for (const int cardnum : cards) AddEatCard(pae, cardnum);
  }
  UpdateEatCount();
}

void KPlayerCtrl::AddEatCard(EatPae eat, int cardnum) const {
  if (!IsCardNumber(cardnum)) return;
  KCardCtrl* const card = Layout().CreateCard(QString::number(cardnum));
  card->SetCardNum(cardnum);
  card->Object().SetScale(KCardCtrl::eatScale);
  // The row is chosen anew for each card, so a long pi list fills the rows one after another.
  card->Object().SetParent(EatRoot(eat));
  EatCard(card);
}

}  // namespace Matgo
