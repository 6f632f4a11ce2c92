#pragma once

#include <QStringList>
#include <random>

#include "server/pages.h"

// Damages what a server says. A seed repeats every choice.
class Vandal {
 public:
  explicit Vandal(unsigned seed) : random_(seed) {}

  // What arrives in place of `message`: nothing, itself twice, itself late, a broken form of it, or itself
  // behind a message that has no business there.
  QStringList Damage(const QString& message);
  // A failure, an earlier reply, or a broken form of this one.
  server::PageReply Damage(server::PageReply reply);

  // From 0 to `count` - 1.
  qsizetype Below(qsizetype count) { return static_cast<qsizetype>(random_() % count); }
  bool OneIn(qsizetype count) { return Below(count) == 0; }
  template <class T>
  T AnyOf(const QList<T>& choices) {
    return choices[Below(choices.size())];
  }

  // How many of each have been damaged so far.
  int messages = 0;
  int replies = 0;

 private:
  QString Corrupt(QString text);
  // Spares the frame of the message, so that it gets past the parser.
  QString CorruptValues(QString message);
  // Replaces one match of `pattern`, if there is any. "%" in the replacement stands for the match.
  QString ReplaceOne(QString text, const QRegularExpression& pattern, QString replacement);
  QString Stranger();

  std::mt19937 random_;
  QStringList heldBack_;
  QList<server::PageReply> earlierReplies_;
};
