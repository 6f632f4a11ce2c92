#pragma once

#include "dialogs/dialog_base.h"
#include "dialogs/lists/newest_load.h"
#include "shell/web/page.h"
#include "shell/widgets/bt_pager.h"
#include "shell/widgets/row_pool.h"
#include "shell/widgets/tab_button.h"

// The tournaments' hall of fame in four tabs. The winners are loaded with the scene; opening loads nothing.
class HallOfFameDlg : public DialogBase {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Each list's panel, whose rows go under "Rect/Root", and its row.
  OBJECT_FIELD(winnerRoot)
  POINTER_FIELD(QQmlComponent, winnerItemPref)
  OBJECT_FIELD(tPrizeRoot)
  POINTER_FIELD(QQmlComponent, tPrizeItemPref)
  OBJECT_FIELD(tWinsRoot)
  POINTER_FIELD(QQmlComponent, tWinsItemPref)
  OBJECT_FIELD(monthRoot)
  POINTER_FIELD(QQmlComponent, monthItemPref)
  // The monthly list's search bar, with "DropdownYear" and "DropdownMonth".
  OBJECT_FIELD(monthPage)
  POINTER_FIELD(BtPager, monthPager)
  POINTER_FIELD(BtPager, pager)
  POINTER_FIELD(TabButton, tabButton)

  void WindowOpen() override;
  Q_INVOKABLE void PressFind() { Load(kMonthly); }
  void PressWinRanking(const SceneObject& row) const;

 protected:
  void SetUp() override;

 private:
  // The values are the tabs' places and the page's "what".
  enum List { kWinners, kTotalPrize, kTotalWins, kMonthly, kListCount };

  struct Look {
    SceneObject panel;
    QQmlComponent* itemPref;
  };

  Look LookOf(List list) const;
  void FillDropDowns() const;
  void LoadChosenList();
  void Load(List list);
  Page Request(List list) const;
  Routine CreateList(List list);
  void FillWinnerRow(const SceneObject& row, const QStringList& record);

  List what = kWinners;
  // From 0. The first three lists share `page`.
  int page = 0;
  int monthPricePage = 0;
  RowPool objs;
  NewestLoad load_;
};
