#pragma once

#include <QString>
#include <optional>

#include "matgo/rules/table_view.h"

namespace server {

// A simple Matgo opponent. It is given only the texts that a person in its seat would get, so it cannot
// know a hidden card.
class MatgoComputer {
 public:
  explicit MatgoComputer(int seat) : view_(seat) {}

  void Hear(const QString& text);
  // Lets time pass; gives its message once it has thought long enough.
  std::optional<QString> Step(double seconds);

 private:
  void Say(const QString& text);
  int ChooseCard() const;
  int Appeal(int cardnum) const;
  bool TakesFirstButton(const Matgo::S_PT_MATGO_SELECT_MSG& question) const;

  Matgo::TableView view_;
  std::optional<QString> reply_;
  double thinking_ = 0;
};

}  // namespace server
