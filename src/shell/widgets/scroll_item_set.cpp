/*
 * Splits a row's text and hands the parts to labelled items, which keep and display them.
 * SetString collects the items anew, empties them and gives each part to the first item whose
 * dataIndex lists its position. It draws nothing itself: UpdateUI on an item does that. Looking up
 * a position or title that no item has gives null.
 */
#include "shell/widgets/scroll_item_set.h"

#include "shell/state/my_info.h"

void ScrollItemSet::UpdateUI() {
  if (modifyCallBack) return modifyCallBack(*this);
  if (GetItemType() == ItemType::Text) SetText(GetString(0));
}

ScrollItemSet::ItemType ScrollItemSet::GetItemType() const {
  // A button has a text and a sprite property too, so it is told apart first.
  if (Object().IsButton()) return ItemType::Button;
  if (Object().Has("text")) return ItemType::Text;
  return Object().Has("sprite") ? ItemType::Image : ItemType::None;
}

QString ScrollItemSet::GetMoneyText(int off) const {
  return MyInfo::GetMoneyString(GetString(off).toDouble());
}

void ScrollItemSet::SetChildOnCounter(int counter) const {
  const QList<SceneObject> children = Object().Children();
  // A counter of 0 or less hides all children, and one beyond their number shows them all.
  for (int i = 0; i < children.size(); ++i) children[i].SetActive(i < counter);
}

void ScrollItemSetPack::Create() {
  items.clear();
  FindItems(Object());
}

void ScrollItemSetPack::FindItems(const SceneObject& parent) {
  // Appends without clearing, so a further call adds another parent's items to those already held.
  for (const SceneObject& object : parent.Descendants()) {
    if (auto* item = object.GetComponent<ScrollItemSet>()) items.append(item);
  }
}

void ScrollItemSetPack::SetString(const QString& data) {
  Create();
  // ScrollItemSet::Create appends, so without this a second text would pile up behind the first.
  for (ScrollItemSet* item : items) item->Clear();
  const QStringList parts = data.split(splitChar);
  for (int position = 0; position < parts.size(); ++position) {
    // Parts arrive in the order of the text, not of dataIndex: with dataIndex {3, 1}, GetString(0)
    // is part 1.
    if (ScrollItemSet* item = GetItem(position)) item->Create(parts[position]);
  }
}

ScrollItemSet* ScrollItemSetPack::GetItem(int index) const {
  for (ScrollItemSet* item : items) {
    // The list holds QPointers, so an item destroyed since it was collected is null here and is
    // passed over.
    if (item && item->dataIndex.contains(index)) return item;
  }
  return nullptr;
}

ScrollItemSet* ScrollItemSetPack::GetItem(const QString& title) const {
  for (ScrollItemSet* item : items) {
    if (item && item->title == title) return item;
  }
  return nullptr;
}

int ScrollItemSetPack::GetNumber(int index) const {
  const ScrollItemSet* const item = GetItem(index);
  return item ? item->GetNumber(0) : 0;
}

void ScrollItemSetPack::PrintItems() const {
  QString listing;
  for (const ScrollItemSet* item : items) {
    if (!item) continue;
    for (const int index : item->dataIndex) listing += "▶" + QString::number(index);
    listing += " " + item->title + " " + item->Object().Name() + "\n";
  }
  Log::Info(listing);
}
