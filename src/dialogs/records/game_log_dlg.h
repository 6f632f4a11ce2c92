#pragma once

#include "dialogs/dialog_base.h"
#include "dialogs/lists/newest_load.h"
#include "dialogs/records/hand_report.h"
#include "shell/widgets/row_pool.h"

// The hand history: the user's latest hands in "List", one of them street by street in "View", and its record
// as text in "View/TextPopup".
class GameLogDlg : public DialogBase {
  Q_OBJECT
  QML_ELEMENT
  // Shows every card that the record holds. Only the scene can set it: it is deliberately not a setting.
  Q_PROPERTY(bool foldOpen MEMBER foldOpen DESIGNABLE false)

 public:
  OBJECT_FIELD(root)
  POINTER_FIELD(QQmlComponent, listItemPref)
  // The parents of the view's rows: the hands, the four streets, the result.
  OBJECT_LIST(windowRoots)
  // The view's rows: a hand, board cards, a bet, a result.
  FIELD(QList<QQmlComponent*>, itemPref)
  OBJECT_FIELD(popupText)
  bool foldOpen = false;

  void WindowOpen() override;
  // A row's name is its game id.
  void PressView(const SceneObject& row);
  Q_INVOKABLE void ViewWindowClose() { At("View").SetActive(false); }
  Q_INVOKABLE void ViewWindowText() { At("View/TextPopup").SetActive(true); }
  Q_INVOKABLE void ViewWindowTextClose() { At("View/TextPopup").SetActive(false); }

 private:
  enum RowKind { kHandRow, kBoardRow, kBetRow, kResultRow };

  Routine IReadLogList();
  Routine IReadLogDetailList(QString gameId);
  void SetItemList(const SceneObject& row, const QStringList& record);
  // Both views hide the cards of a player who mucked them, unless that player is the user.
  bool ShowsCards(const HandReport::Player& player) const;
  void SetHandsString(const HandReport::Player& player) const;
  void SetDealerCards(int street) const;
  void SetBetsString(int street) const;
  void SetResult() const;
  SceneObject AddRow(RowKind kind, int rootIndex) const;

  RowPool objList;
  HandReport hand_;
  NewestLoad listLoad_;
  NewestLoad detailLoad_;
};
