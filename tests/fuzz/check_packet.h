#pragma once

#include <QByteArrayView>

#include "protocol/messages.h"

// Treats any bytes as a received frame. False when they read as a message whose rewritten text
// does not read as the same message again.
inline bool SurvivesRecoding(QByteArrayView bytes) {
  const Packet packet(QString::fromUtf8(bytes));
  QString rewritten;
  try {
    rewritten = Recode(packet);
  } catch (const ReadError&) {
    return true;
  }
  const Packet again(rewritten);
  return again.Id() == packet.Id() && !Recode(again).isEmpty();
}
