/*
 * Runs the window in which the seats pick cards to decide who begins. WindowOpen lays the cards
 * down and keeps their numbers, PressCard sends the user's pick, and the card turns over when
 * SetResult reports it. SetFirst marks the beginner and closes the window after a wait.
 */
#include "matgo/table/windows/k_first_select.h"

#include "matgo/messages/messages.h"
#include "matgo/rules/user.h"
#include "matgo/table/k_sound_mgr.h"
#include "matgo/table/k_table_postions.h"
#include "matgo/table/table_kit.h"

namespace Matgo {
namespace {

constexpr double kFirstShownSeconds = 3;
constexpr qreal kPickedShift = 10;
constexpr int kNobody = -1;

}  // namespace

void KFirstSelect::WindowOpen(const QString& offer) {
  const QList<int> numbers = ParseList(offer).value_or(QList<int>());
  // An offer with too few numbers leaves the window as it was.
  if (numbers.size() < cards.size()) return;

  // Also cancels a close that SetFirst has pending, which would otherwise shut the new offer.
  StopAllRoutines();
  cardsNum_ = numbers.first(cards.size());
  done_ = 0;
  for (const SceneObject& card : std::as_const(cards)) {
    card.SetSprite(CardSprite(kHiddenCard));
    card.SetOffset({});
    card.Set("pickedBy", kNobody);
    card.SetInteractable(true);
  }
  for (const SceneObject& mark : std::as_const(firstMark)) mark.SetActive(false);

  // The offer is made anew after each pick.
  if (Object().Child(0).IsActive()) return;
  Object().Child(0).SetActive(true);
  eatZoomButton.SetActive(false);
  Sounds().SoundOutput("GM_StartMission");
}

void KFirstSelect::PressCard(int n) const {
  // `n` counts from 0, the message from 1.
  const QString pick = WRITE_PT_MATGO_FIRST_SELECT_DONE(Layout().gameSlot->slot, n + 1);
  Layout().Send(pick);
  Log::Info(pick);
}

void KFirstSelect::SetResult(int slot, int sel) {
  // Before the first offer cardsNum_ is empty, so any result is ignored.
  if (sel < 1 || sel > cardsNum_.size()) return;
  const SceneObject picked = cards[sel - 1];
  picked.SetSprite(CardSprite(cardsNum_[sel - 1]));
  picked.SetOffset({0, slot == 0 ? -kPickedShift : kPickedShift});
  picked.Set("pickedBy", Layout().gameSlot->GetRealSlot(slot));

  if (++done_ < kSeats) return;
  for (const SceneObject& card : std::as_const(cards)) card.SetInteractable(false);
}

void KFirstSelect::SetFirst(int first) {
  firstMark.value(first).SetActive(true);
  Sounds().SoundOutput("GM_StartBtn");
  After(kFirstShownSeconds, [this] { WindowClose(); });
}

void KFirstSelect::WindowClose() {
  StopAllRoutines();
  Object().Child(0).SetActive(false);
  eatZoomButton.SetActive(true);
}

}  // namespace Matgo
