#pragma once

#include "platform/scene_object.h"

// The rows of a list, made from a template as they are first needed and then reused.
// A row whose template gives it no name is named by its index.
class RowPool {
 public:
  using Fill = std::function<void(const SceneObject& row, int index)>;

  // Shows exactly `count` rows under `root`, each rewritten by `fill`, and hides the others.
  void Show(QQmlComponent* itemPref, const SceneObject& root, qsizetype count, const Fill& fill);
  void HideAll() const;
  // Destroys the rows, for a list that starts each load with new ones.
  void Clear();

  // Every row made so far, shown or not.
  const QList<SceneObject>& Rows() const { return rows_; }

 private:
  QList<SceneObject> rows_;
};
