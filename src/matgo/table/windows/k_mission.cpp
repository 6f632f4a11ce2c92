#include "matgo/table/windows/k_mission.h"

#include "matgo/rules/mission.h"
#include "matgo/table/table_kit.h"

namespace Matgo {
namespace {

SceneObject EatMark(const SceneObject& card, int seat) { return card.Find(QString("A%1").arg(seat + 1)); }

}  // namespace

void KMission::SetUp() {
  RegisterInstance();
  GameReset();
}

void KMission::WindowOpen(int mission, int multiplier) {
  missionNum = mission;
  multi = multiplier;
  Log::Info(QString("Mission:%1 %2").arg(mission).arg(multi));
  mulText.SetText(QString("X %1").arg(multi));
  SetCards();
  ShowAt(sy.value(0));
}

void KMission::SetCards() const {
  const QList<int> wanted = MissionCards(missionNum);
  for (int i = 0; i < cards.size(); ++i) {
    cards[i].SetActive(i < wanted.size());
    if (i < wanted.size()) cards[i].SetSprite(CardSprite(wanted[i]));
  }
  ClearEatMark();
  contentImg.SetSprite(contentSpr.value(missionNum));
  contentImg.SetActive(true);
}

void KMission::SetEatMark(int slot, const QList<KCardCtrl*>& p) const {
  const QList<int> wanted = MissionCards(missionNum);
  for (const KCardCtrl* card : p) EatMark(cards.value(wanted.indexOf(card->cardNum)), slot).SetActive(true);
}

void KMission::ClearEatMark() const {
  for (const SceneObject& card : cards) {
    for (int seat = 0; seat < kSeats; ++seat) EatMark(card, seat).SetActive(false);
  }
}

void KMission::MissionResult(int win) const {
  missionResult.value(0).SetActive(win != 1);
  missionResult.value(1).SetActive(win == 1);
  ShowAt(sy.value(1));
}

void KMission::ShowAt(qreal height) const {
  Object().Child(0).SetAnchoredPosition({0, height});
  Visible(true);
}

void KMission::GameReset() const {
  for (const SceneObject& part : cards + missionResult) part.SetActive(false);
  mulText.SetText({});
  contentImg.SetActive(false);
}

}  // namespace Matgo
