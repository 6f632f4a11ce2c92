#pragma once

#include "matgo/rules/card.h"
#include "platform/component.h"

namespace Matgo {

// The banners and voices of a game's events. Several banners may be up at once.
class KEventBox : public Component, public SingleInstance<KEventBox> {
  Q_OBJECT
  QML_ELEMENT

 public:
  using DlgBox = Event;

  static QString NameOf(DlgBox box);

  // An event of a turn. `t1` and `t2` are the two characters of its caption.
  void WindowOpen(DlgBox box, const QString& t1, const QString& t2, int count);
  // A completed set, or three or more 광, which are only spoken.
  void WindowCardOpen(DlgBox box);
  void GameReset();

 protected:
  void SetUp() override { RegisterInstance(); }

 private:
  void ShowEvent(const QString& panel, const QString& t1, const QString& t2);
  void ShowSet(DlgBox box, const QList<int>& cards, const QColor& color);
  void Show(const QString& panel, double seconds);

  // By panel: the wait that will hide it.
  QHash<QString, RoutineHandle> shown_;
};

}  // namespace Matgo
