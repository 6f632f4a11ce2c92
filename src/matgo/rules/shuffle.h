#pragma once

#include <QList>
#include <functional>

namespace Matgo {

// Draws a number uniformly from 0 to `bound` - 1.
using RandomBelow = std::function<int(int bound)>;

// The Fisher-Yates shuffle.
template <typename Element>
void Shuffle(QList<Element>& list, const RandomBelow& random) {
  for (int rest = static_cast<int>(list.size()); rest > 1; --rest) {
    list.swapItemsAt(random(rest), rest - 1);
  }
}

}  // namespace Matgo
