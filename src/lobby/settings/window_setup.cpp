/*
 * Fills the rows of choices, tracks one selected index for each row and stores them all together
 * on OK. WindowOpen has to build the avatar and flag buttons before it calls Offer, which connects
 * just the children that a row has at that moment. Closing without OK leaves the stored settings
 * alone, and the next opening starts from them again.
 */
#include "lobby/settings/window_setup.h"

#include "link/channels.h"
#include "protocol/messages.h"
#include "shell/packs/resource_pack.h"
#include "shell/state/my_info.h"
#include "shell/widgets/panel_tween.h"

namespace {

void ShowPack(const QString& pack, RowPool& buttons, QQmlComponent* pattern, const SceneObject& root) {
  const QList<Sprite>& sprites = Pack(pack).sprite;
  buttons.Show(pattern, root, sprites.size(),
               [&](const SceneObject& button, int i) { button.SetSprite(sprites[i]); });
}

}  // namespace

void WindowSetup::WindowOpen() {
  OpenPanel(Object().Child(0));
  if (tabButton) {
    tabButton->pressCallBack = [this](int tab) { ShowPage(tab); };
    tabButton->SetSelect(0, false);
    ShowPage(0);
  }

  ShowPack("Avata", avatas_, avataPref, avataRoot);
  ShowPack("Flag", flags_, flagPref, flagRoot);
  Offer(tableColor, selectTable, MyInfo::envInfo.tableColor);
  Offer(frontCard, selectFront, MyInfo::envInfo.cardFrontDeck);
  Offer(backCard, selectBack, MyInfo::envInfo.cardBackDeck);
  Offer(avataRoot, selectAvata, MyInfo::Instance()->avatar);
  Offer(flagRoot, selectFlag, MyInfo::Instance()->nation);
}

void WindowSetup::WindowClose() { ClosePanel(Object().Child(0)); }

void WindowSetup::PressOk() {
  EnvInfo& display = MyInfo::envInfo;
  display.tableColor = selectTable;
  display.cardFrontDeck = selectFront;
  display.cardBackDeck = selectBack;
  display.Save();

  MyInfo::Instance()->avatar = selectAvata;
  MyInfo::Instance()->nation = selectFlag;
  // Avatar and flag travel in one text: choices 3 and 1 are sent as "avata:3,nation:1".
  SendMain(WRITE_PT_CHANGE_USER_AVATA(QString("avata:%1,nation:%2").arg(selectAvata).arg(selectFlag)));
  if (setupDoneCallBack) setupDoneCallBack();
  WindowClose();
}

void WindowSetup::Mark(const SceneObject& row, int selected) {
  const QList<SceneObject> choices = row.Children();
  // An index that matches no button clears the marks of the whole row.
  for (int i = 0; i < choices.size(); ++i) choices[i].Child(0).SetActive(i == selected);
}

void WindowSetup::Choose(const SceneObject& row, int& selection, int n) {
  // A number without a button leaves both the selection and its mark unchanged.
  if (!row.Child(n)) return;
  selection = n;
  Mark(row, n);
}

// Makes the buttons of `row` set `selection`, which starts as `current`.
void WindowSetup::Offer(const SceneObject& row, int& selection, int current) {
  const QList<SceneObject> choices = row.Children();
  // The handlers keep a reference to `selection`, so it has to be a member of the window and not a
  // local variable.
  for (int i = 0; i < choices.size(); ++i)
    choices[i].OnClick(this, [row, &selection, i] { Choose(row, selection, i); });
  selection = current;
  Mark(row, current);
}

void WindowSetup::ShowPage(int page) const {
  for (int i = 0; i < windowRoot.size(); ++i) windowRoot[i].SetActive(i == page);
}
