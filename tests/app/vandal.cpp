/*
 * Turns what a server says into damaged variants for trying a client against. Each Damage overload
 * draws one harm, and half of the draws go to a corruption that edits the text through the
 * patterns below and ReplaceOne. Held-back messages and earlier replies carry over between calls,
 * so a result depends on the calls before it as well as on the seed.
 */
#include "app/vandal.h"

#include "matgo/messages/messages.h"
#include "protocol/messages.h"

namespace {

// Digits that belong neither to a member's name nor to the message's id.
const QRegularExpression kNumber(R"((?<![\w.-]|"protocol":)-?\d+(\.\d+)?)");
const QRegularExpression kQuotedValue(R"((?<=:")[^"]*(?="))");
const QRegularExpression kPackedValue(R"((?<=:")[^"]*[,@#^][^"]*(?="))");
// The leading comma is part of the match, so losing a member leaves the list well formed. A member
// right after the opening brace has no such comma and stays.
const QRegularExpression kMember(R"(,"\w+":("[^"]*"|\[[^\]]*\]|[^,}]*))");
const QRegularExpression kSeparator(R"([,@#^$%|/])");
// The separator after the field belongs to the match: in "1,2,3", dropping "2," gives "1,3" and
// doubling it gives "1,2,2,3".
const QRegularExpression kPackedField(R"([^,@#^$%|/":{}]+[,@#^$%|/])");

const QStringList kEdgeNumbers =
    QString(
        "0 -1 -2 -10 1 2 3 4 5 6 8 9 10 12 13 16 47 48 50 51 52 53 99 100 109 255 256 32767 "
        "-32768 65536 2147483647 -2147483648 4294967296 9223372036854775807 1e30 -1e30 1e999 0.5")
        .split(' ');
// No entry holds a double quote, which would end a quoted value early, or a "%", which ReplaceOne
// would expand.
const QStringList kJunk = {
    "",      " ",     "x",          "한글",         "nan",           "inf",  ",,,,,,,,,",       "@@@",
    "^#^#$", "1,2,3", "-1,-1@0,0@", "<color=#f00>", "<img src='x'>", "../x", QString(3000, '9')};

// Every message that the client knows, with empty fields.
QStringList BlankMessages() {
  QStringList texts;
#define MESSAGE(name, id, fields) texts << ZetWebNet::S_##name().ToText();
#include "protocol/catalogue.def"
#undef MESSAGE
#define MESSAGE(name, id, fields) texts << Matgo::S_##name().ToText();
#include "matgo/messages/matgo.def"
#undef MESSAGE
  return texts;
}

}  // namespace

QStringList Vandal::Damage(const QString& message) {
  // kCorrupt is 5 and kChoices 10, so draws 5 to 9 reach the default case. A new harm goes before
  // kCorrupt to keep corruption at half.
  enum Harm { kDrop, kRepeat, kHoldBack, kTruncate, kAddStranger, kCorrupt, kChoices = 2 * kCorrupt };
  ++messages;
  switch (Below(kChoices)) {
    case kDrop:
      return {};
    case kRepeat:
      return {message, message};
    case kHoldBack:
      heldBack_ << message;
      return {};
    case kTruncate:
      return {message.left(Below(message.size()))};
    case kAddStranger:
      return {Stranger(), message};
    default:
      // This is where held-back messages come out, in their old order and behind a newer one.
      return QStringList{OneIn(2) ? Corrupt(message) : CorruptValues(message)} + std::exchange(heldBack_, {});
  }
}

server::PageReply Vandal::Damage(server::PageReply reply) {
  enum Harm { kDrop, kFail, kSwap, kRepeat, kTruncate, kReplace, kCorrupt, kChoices = 2 * kCorrupt };
  constexpr int kServerError = 500;
  ++replies;
  // Stored before the draw, so the list keeps the undamaged reply and kSwap has at least one to
  // pick from.
  earlierReplies_ << reply;
  switch (Below(kChoices)) {
    case kDrop:
      return server::PageReply::Drop();
    case kFail:
      return server::PageReply::Error(kServerError);
    case kSwap:
      return AnyOf(earlierReplies_);
    case kRepeat:
      reply.body += reply.body;
      return reply;
    case kTruncate:
      // The + 1 keeps the count above zero for an empty body.
      reply.body.truncate(Below(reply.body.size() + 1));
      return reply;
    case kReplace:
      return AnyOf(kEdgeNumbers + kJunk);
    default:
      // Byte for byte, as it may be a picture.
      reply.body = Corrupt(QString::fromLatin1(reply.body)).toLatin1();
      return reply;
  }
}

QString Vandal::Corrupt(QString text) {
  enum Harm { kValue, kLostMember, kSeparators, kField, kLetter, kNumeral, kChoices = 2 * kNumeral };
  constexpr int kLatinLetters = 256;
  // One change is certain, and each further one has a chance of one in three.
  do {
    switch (Below(kChoices)) {
      case kValue:
        text = ReplaceOne(text, kQuotedValue, OneIn(2) ? "%%%" : AnyOf(kJunk));
        break;
      case kLostMember:
        text = ReplaceOne(text, kMember, "");
        break;
      case kSeparators:
        text = ReplaceOne(text, kSeparator, OneIn(2) ? "%%" : "");
        break;
      case kField:
        text = ReplaceOne(text, kPackedField, AnyOf(kJunk + QStringList{"", "%%"}));
        break;
      case kLetter:
        text.replace(Below(text.size() + 1), 1, QChar(static_cast<int>(Below(kLatinLetters))));
        break;
      default:
        text = ReplaceOne(text, kNumber, AnyOf(kEdgeNumbers));
    }
  } while (OneIn(3));
  return text;
}

QString Vandal::CorruptValues(QString message) {
  // Only the first packed value is damaged. Without one, a single number changes instead, and a
  // message without numbers stays whole.
  const QRegularExpressionMatch packed = kPackedValue.match(message);
  if (!packed.hasMatch()) return ReplaceOne(message, kNumber, AnyOf(kEdgeNumbers));
  return message.replace(packed.capturedStart(), packed.capturedLength(), Corrupt(packed.captured()));
}

QString Vandal::ReplaceOne(QString text, const QRegularExpression& pattern, QString replacement) {
  QList<QRegularExpressionMatch> matches;
  for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) matches << match;
  if (matches.isEmpty()) return text;
  const QRegularExpressionMatch match = AnyOf(matches);
  return text.replace(match.capturedStart(), match.capturedLength(),
                      replacement.replace('%', match.captured()));
}

QString Vandal::Stranger() {
  static const QStringList kBlanks = BlankMessages();
  // The blank keeps its id, as kNumber skips it. Empty strings still match kQuotedValue, so they
  // can be filled below.
  QString text = AnyOf(kBlanks);
  while (!OneIn(3)) text = ReplaceOne(text, kNumber, AnyOf(kEdgeNumbers));
  return OneIn(2) ? text : ReplaceOne(text, kQuotedValue, AnyOf(kJunk + kEdgeNumbers));
}
