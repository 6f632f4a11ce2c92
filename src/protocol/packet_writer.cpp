/*
 * Keeps the object open while members are added; ToText closes a copy, so it can be called more
 * than once and between additions. Each later member brings its own comma, because "protocol" is
 * already there.
 */
#include "protocol/packet_writer.h"

#include "protocol/text_form.h"

PacketWriter::PacketWriter(int id) : text_(QStringLiteral("{\"protocol\":")) {
  // Spelled like any other number, so an id keeps all its digits only below ten million.
  AppendNumber(static_cast<float>(id));
}

PacketWriter& PacketWriter::Add(const char* name, const QString& text) {
  BeginMember(name);
  TextForm::AppendQuoted(text_, text);
  return *this;
}

QString PacketWriter::ToText() const { return text_ + u'}'; }

void PacketWriter::BeginMember(const char* name) {
  text_ += u',';
  TextForm::AppendQuoted(text_, QString::fromUtf8(name));
  text_ += u':';
}

void PacketWriter::AppendNumber(float number) { TextForm::AppendNumber(text_, number); }
