/*
 * Pairs each row of choices with an index that holds its current selection. The Press functions go
 * through Choose, which changes the index and the mark together, while the Set functions redraw
 * the mark from the index. Code that writes an index directly therefore has to call the matching
 * Set function. WindowOpen overwrites the indexes with the stored settings, and PressOk reads
 * them.
 */
#pragma once

#include "platform/component.h"
#include "shell/widgets/row_pool.h"
#include "shell/widgets/tab_button.h"

// The settings window: felt, card faces and backs, avatar and flag. Nothing is stored before OK.
// Every choice is a button whose first child is its selection mark.
class WindowSetup : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  using SetupDoneCallBack = std::function<void()>;

  // Rows of four choices.
  OBJECT_FIELD(tableColor)
  OBJECT_FIELD(frontCard)
  OBJECT_FIELD(backCard)
  POINTER_FIELD(QQmlComponent, avataPref)
  OBJECT_FIELD(avataRoot)
  POINTER_FIELD(QQmlComponent, flagPref)
  OBJECT_FIELD(flagRoot)
  POINTER_FIELD(TabButton, tabButton)
  // The tabs' pages.
  OBJECT_LIST(windowRoot)

  int selectTable = 0;
  int selectFront = 0;
  int selectBack = 0;
  int selectAvata = 0;
  int selectFlag = 0;
  // May be empty. It runs after the choices are stored and sent, but before the window closes.
  SetupDoneCallBack setupDoneCallBack;

  Q_INVOKABLE void WindowOpen();
  Q_INVOKABLE void WindowClose();
  Q_INVOKABLE void PressOk();

  // `n` counts the buttons of the row from 0.
  Q_INVOKABLE void PressTableColor(int n) { Choose(tableColor, selectTable, n); }
  Q_INVOKABLE void PressFrontColor(int n) { Choose(frontCard, selectFront, n); }
  Q_INVOKABLE void PressBackColor(int n) { Choose(backCard, selectBack, n); }
  Q_INVOKABLE void PressAvatar(int n) { Choose(avataRoot, selectAvata, n); }
  Q_INVOKABLE void PressFlags(int n) { Choose(flagRoot, selectFlag, n); }

  Q_INVOKABLE void SetTableColor() const { Mark(tableColor, selectTable); }
  Q_INVOKABLE void SetCardFront() const { Mark(frontCard, selectFront); }
  Q_INVOKABLE void SetBackFront() const { Mark(backCard, selectBack); }
  Q_INVOKABLE void SetAvata() const { Mark(avataRoot, selectAvata); }
  Q_INVOKABLE void SetFlags() const { Mark(flagRoot, selectFlag); }

 private:
  static void Mark(const SceneObject& row, int selected);
  static void Choose(const SceneObject& row, int& selection, int n);
  void Offer(const SceneObject& row, int& selection, int current);
  void ShowPage(int page) const;

  // Hold the buttons of the two rows whose length follows from a sprite pack.
  RowPool avatas_;
  RowPool flags_;
};
