#pragma once

#include <QVariant>

namespace server {

// One record of a packed text: Fields(',', {seat, name, money}) is "2,demo,500".
inline QString Fields(QChar separator, const QVariantList& values) {
  return QVariant(values).toStringList().join(separator);
}

}  // namespace server
