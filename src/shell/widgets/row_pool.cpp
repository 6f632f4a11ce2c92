/*
 * Grows a pool of rows on demand; each Show activates and rewrites the first ones and hides the
 * rest.
 */
#include "shell/widgets/row_pool.h"

void RowPool::Show(QQmlComponent* itemPref, const SceneObject& root, qsizetype count, const Fill& fill) {
  // Only new rows use itemPref and root; those made earlier keep their template and parent.
  while (rows_.size() < count) {
    const SceneObject row = SceneObject::Instantiate(itemPref, root);
    if (row.Name().isEmpty()) row.SetName(QString::number(rows_.size()));
    rows_.append(row);
  }
  for (int i = 0; i < rows_.size(); ++i) {
    // Activated before it is filled, so fill works on a row that is already on.
    rows_[i].SetActive(i < count);
    if (i < count) fill(rows_[i], i);
  }
}

void RowPool::HideAll() const {
  for (const SceneObject& row : rows_) row.SetActive(false);
}

void RowPool::Clear() {
  for (const SceneObject& row : std::exchange(rows_, {})) row.Destroy();
}
