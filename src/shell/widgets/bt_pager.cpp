/*
 * Wires a row of buttons so that a click repaints the whole row, records the page and then reports
 * it; SetPage alone does the same without the report.
 */
#include "shell/widgets/bt_pager.h"

void BtPager::SetUp() {
  for (int page = 0; page < pageTot; ++page)
    Object().Child(page).OnClick(this, [this, page] { PressPage(page); });
  SetPage(0);
}

void BtPager::SetPage(int n) {
  for (int page = 0; page < pageTot; ++page) {
    const int look = page == n ? 1 : 0;
    if (buttonSprs.size() == 2) {
      Object().Child(page).SetSprite(buttonSprs[look]);
    } else {
      Object().Child(page).SetColor(colors.value(look));
    }
  }
  // A number outside the row is stored too, with no button shown as selected.
  curPage = n;
}

void BtPager::PressPage(int n) {
  SetPage(n);
  if (pageCallBack) pageCallBack(n);
}
