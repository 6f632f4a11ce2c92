/*
 * Changes the controls of a loaded scene in bulk: click sounds on buttons, the look of scroll bars
 * and lists, and the window frames of dialogs. The targets come from the base's queries, except
 * that CreateWindows prefers a list given in `dialogs`.
 */
#include "extras/authoring/control_tools.h"

#include "dialogs/dialog_base.h"
#include "platform/picture.h"
#include "shell/packs/button_listeners.h"

namespace {

constexpr char kScrollBar[] = "QQuickScrollBar";

void SetPart(const SceneObject& control, const char* part, const Sprite& sprite) {
  auto* const picture = new Picture(control.Item());
  picture->set_fillMode(Picture::Stretch);
  picture->set_sprite(sprite);
  control.Set(part, QVariant::fromValue<QQuickItem*>(picture));
}

SceneObject TitleOf(const SceneObject& frame) {
  // The title sits either directly in the frame or under its header.
  const SceneObject title = frame.Find("TextTitle");
  return title ? title : frame.Find("Header/TextTitle");
}

}  // namespace

void KeySoundSetting::SetClickSound() const {
  for (const SceneObject& button : Every(&SceneObject::IsButton)) {
    // Without addkeyListener, only buttons that already have a listener get the sound.
    if (addkeyListener && !button.GetComponent<KeyButtonListener>())
      (new KeyButtonListener)->AttachTo(button);
    // Looked up afresh, so that a listener attached just above gets its clip as well.
    if (auto* listener = button.GetComponent<KeyButtonListener>()) listener->clip = click;
  }
}

void KeySoundSetting::DeleteClickSound() const {
  for (const SceneObject& button : Every(&SceneObject::IsButton)) {
    if (auto* listener = button.GetComponent<KeyButtonListener>()) listener->Remove();
  }
}

void UIScrollSetting::ChangeScrollBarSprites() const {
  for (const SceneObject& bar : EveryOfClass(kScrollBar)) {
    SetPart(bar, "background", scrollBarBackSprite);
    SetPart(bar, "contentItem", scrollBarTumbSprite);
  }
}

void UIScrollSetting::ChangeScrollBarWidth() const {
  for (const SceneObject& bar : EveryOfClass(kScrollBar)) bar.Set("width", scrollBarWidth);
}

void UIScrollSetting::ChangeScrollRectSprite() const {
  for (const SceneObject& list : EveryOfClass("QQuickFlickable")) {
    // A list without a colour of its own is skipped.
    if (list.Has("color")) list.SetColor(scrollRectColor);
  }
}

void UISetting::CreateWindows() const {
  const auto holdsDialog = [](const SceneObject& object) {
    return object.GetComponent<DialogBase>() != nullptr;
  };
  // Titles are matched by position, so with no dialogs given, dialogTitles has to follow the order
  // in which the scene yields them.
  const QList<SceneObject> holders = dialogs.isEmpty() ? Every(holdsDialog) : dialogs;
  for (int i = 0; i < holders.size(); ++i) {
    const SceneObject panel = holders[i].Child(0);
    const SceneObject old = panel.Child(0);
    // A first child with "window" in its name is taken for an old frame and replaced; otherwise
    // the panel simply gains one.
    const bool framed = old.Name().contains("window", Qt::CaseInsensitive);
    const SceneObject frame =
        SceneObject::Instantiate(windowDlgPref, framed ? SceneObject(old.Item()->parentItem()) : panel);
    frame.SetName("Window");
    frame.SetActive(true);
    frame.SetSiblingIndex(0);
    // Keeps the new frame at the old one's place in the stacking order; both have the same parent,
    // as stackBefore requires.
    if (framed) frame.Item()->stackBefore(old.Item());
    // Read before the old frame is destroyed, as it supplies the title where the list is too
    // short: with two titles, the third dialog keeps its own.
    TitleOf(frame).SetText(dialogTitles.value(i, TitleOf(old).Text()));
    if (framed) old.Destroy();
  }
}
