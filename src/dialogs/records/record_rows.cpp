/*
 * Formats reply fields for record rows; ranks are compared as exact text, so "01" or " 1" would
 * show no mark.
 */
#include "dialogs/records/record_rows.h"

#include "shell/state/my_info.h"
#include "shell/web/parse.h"

QString AmountText(const QString& field) {
  const std::optional<double> amount = ParseNumber(field);
  return amount ? MyInfo::GetMoneyString(*amount) : "-";
}

void SetRankingMark(const SceneObject& row, const QString& rank) {
  row.Find("Gold").SetActive(rank == "1");
  row.Find("Silver").SetActive(rank == "2");
  row.Find("Bronze").SetActive(rank == "3");
}
