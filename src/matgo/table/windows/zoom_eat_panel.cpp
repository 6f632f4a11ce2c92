#include "matgo/table/windows/zoom_eat_panel.h"

#include "matgo/rules/user.h"
#include "matgo/table/k_table_postions.h"
#include "matgo/table/seat/k_player_ctrl.h"
#include "matgo/table/table_kit.h"

namespace Matgo {
namespace {

constexpr qreal kZoomedScale = 0.8;

}  // namespace

void ZoomEatPanel::WindowOpen() const {
  const SceneObject panel = Object().Child(0);
  for (int seat = 0; seat < kSeats; ++seat) {
    for (const EatPae pae : kPiles) {
      const QList<int> cards = KCardCtrl::Numbers(Layout().Player(seat).GetEatList(pae));
      LayPictures(cardPref, panel[QString::number(seat + 1)][PileRowName(pae)], cards, kZoomedScale);
    }
  }
  panel.SetActive(true);
}

}  // namespace Matgo
