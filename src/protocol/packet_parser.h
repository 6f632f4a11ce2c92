#pragma once

#include "protocol/packet.h"

// What a Packet is made of.
struct ParsedText {
  QString plain;                      // The characters that the values' names and texts point into.
  std::vector<Packet::Value> values;  // Empty unless the text is one whole object.
  bool numberOutOfRange = false;
};

// Parses leniently, in one pass and without recursion: empty members are skipped, and a value that
// is nothing recognisable is null.
[[nodiscard]] ParsedText ParseMessageText(const QString& text);
