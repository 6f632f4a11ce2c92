#pragma once

#include "platform/component.h"

// One labelled part of a list row. It takes the parts of the row's text that `dataIndex` names.
class ScrollItemSet : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class ItemType { None, Text, Image, Button };
  using ModifyCallBack = std::function<void(ScrollItemSet& item)>;

  FIELD(QList<int>, dataIndex)
  FIELD(QString, title)
  QStringList inData;
  // Replaces the default display of UpdateUI.
  ModifyCallBack modifyCallBack;

  void Clear() { inData.clear(); }
  void Create(const QString& data) { inData.append(data); }
  void UpdateUI();
  ItemType GetItemType() const;

  void SetText(const QString& text) const { Object().SetText(text); }
  QString GetText() const { return Object().Text(); }
  void SetTextColor(const QColor& color) const { Object().SetColor(color); }
  void SetSprite(const Sprite& sprite) const { Object().SetSprite(sprite); }

  // A part that is missing, or is not a number, reads as empty or 0.
  QString GetString(int off) const { return inData.value(off); }
  int GetNumber(int off) const { return GetString(off).toInt(); }
  QString GetMoneyText(int off) const;

  SceneObject GetButton() const { return Object().IsButton() ? Object() : SceneObject(); }
  SceneObject GetFindChild(const QString& name) const { return Object().Find(name); }
  // Shows the first `counter` children and hides the rest.
  void SetChildOnCounter(int counter) const;
};

// Spreads a separated text over the items below its object.
class ScrollItemSetPack : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(QString, splitChar)
  QList<QPointer<ScrollItemSet>> items;

  void Create();
  void FindItems(const SceneObject& parent);
  Q_INVOKABLE void SetString(const QString& data);
  ScrollItemSet* GetItem(int index) const;
  ScrollItemSet* GetItem(const QString& title) const;
  int GetNumber(int index) const;
  Q_INVOKABLE void PrintItems() const;
};
