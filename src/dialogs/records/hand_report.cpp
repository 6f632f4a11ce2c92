/*
 * Reads a hand's record by section number. The constructor splits the text once, and each query
 * parses its section anew; a section that is absent reads as empty through value(). MarkedText
 * starts again from the whole text, but asks Players() which hole cards were read, so that the
 * text and the structured data agree.
 */
#include "dialogs/records/hand_report.h"

#include "platform/color_marks.h"
#include "shell/web/parse.h"

namespace {

constexpr int kFlagSection = 3;
constexpr int kPlayerSection = 4;
constexpr int kHoleCardSection = 5;
// The flop's cards are in section 7 and its bets in 8; the river's bets are in 12, right before
// the results.
constexpr int kPreFlopBetSection = 6;
constexpr int kResultSection = 13;

constexpr int kRanks = 13;
constexpr int kDeckSize = 52;
constexpr int kFlopCards = 3;

// After the pre-flop bets, each street has a section of cards and then one of bets.
int BetSection(int street) { return kPreFlopBetSection + 2 * street; }

QList<int> CardNumbers(const QStringList& fields) {
  QList<int> cards;
  for (const QString& field : fields)
    cards.append(ParseIndex(field, kDeckSize).value_or(HandReport::kNoCard));
  return cards;
}

// A hand of two cards has zeros in its last two places.
QList<int> HoleCardsOf(const QStringList& record) {
  // The first field is skipped. Of "x,12,25,0,0" the numbers 12, 25, 0, 0 remain, and the two
  // zeros cut the hand to 12 and 25. An undisclosed card is -1, not 0, so in the last two places
  // it keeps the hand at four.
  QList<int> cards = CardNumbers(record.mid(1, 4));
  if (cards.isEmpty()) return cards;
  const bool hasFour = cards.value(2) != 0 || cards.value(3) != 0;
  cards.resize(hasFour ? 4 : 2, HandReport::kNoCard);
  return cards;
}

}  // namespace

HandReport::HandReport(const QString& text) : text_(text), sections_(text.split('#')) {
  // What follows the last "#" is no section. A split gives at least one piece, so even an empty
  // text has one to remove.
  sections_.removeLast();
}

QList<QStringList> HandReport::Records(int section) const {
  return ParseList(sections_.value(section), "^", ",");
}

bool HandReport::AllDie() const { return sections_.value(kFlagSection).section('^', 1, 1).contains("die"); }

bool HandReport::IsPlayerFold(const QString& name) const {
  for (int street = 0; street < kStreets; ++street) {
    for (const QStringList& bet : Bets(street)) {
      if (bet[0].trimmed() == name.trimmed() && bet.value(1).trimmed() == "fold") return true;
    }
  }
  return false;
}

QList<HandReport::Player> HandReport::Players() const {
  const QList<QStringList> holeCards = Records(kHoleCardSection);
  QList<Player> players;
  for (const QStringList& record : Records(kPlayerSection)) {
    // Hole cards are matched by position, not by name: players.size() is the index of the player
    // being added.
    players.append({record[0], record.value(1), HoleCardsOf(holeCards.value(players.size()))});
  }
  return players;
}

QList<int> HandReport::DealerCards(int street) const {
  const QStringList fields = sections_.value(BetSection(street) - 1).split(',');
  // The section before the pre-flop bets holds the hole cards, not board cards, so street 0 gives
  // none.
  if (street == 0 || fields.size() < 2) return {};
  QList<int> cards = CardNumbers(fields.first(fields.size() >= kFlopCards ? kFlopCards : 1));
  cards.removeAll(kNoCard);
  return cards;
}

QList<QStringList> HandReport::Bets(int street) const { return Records(BetSection(street)); }

QList<QStringList> HandReport::Results() const { return Records(kResultSection); }

QString HandReport::MarkedText(const std::function<bool(const Player&)>& showsCards) const {
  static const QRegularExpression kRedSuit("([◆♥])");
  static const QRegularExpression kSeparator("[$^@]");
  QStringList pieces = text_.split('#');
  if (pieces.size() > kHoleCardSection) {
    // Only what the structured view shows stays: the cards that it read for a player, and the line breaks.
    const QList<Player> players = Players();
    QStringList records = pieces[kHoleCardSection].split('^');
    for (qsizetype i = 0; i < records.size(); ++i) {
      const bool shown = i < players.size() && !players[i].cards.isEmpty() && showsCards(players[i]);
      if (!shown && !records[i].trimmed().isEmpty()) records[i].clear();
    }
    pieces[kHoleCardSection] = records.join('^');
  }
  // Disarm has to come before the colour marks are put in, or it would act on these too.
  return ColorMarks::Disarm(pieces.join('#'))
      .replace(kRedSuit, R"(<color='#ff0000'>\1</color>)")
      .replace(kSeparator, " ");
}

HandReport::HoleCards HandReport::ConvCard(const QString& text) {
  static const QString kSuitSigns = "♣♥◆♠";
  static const QString kRankSigns = "A234567891JQK";
  HoleCards cards;
  cards.fill(kNoCard);
  size_t found = 0;
  for (qsizetype i = 0; i + 1 < text.size() && found < cards.size(); ++i) {
    const qsizetype suit = kSuitSigns.indexOf(text[i]);
    const qsizetype rank = kRankSigns.indexOf(text[i + 1]);
    // With "♥10", suit 1 and rank 9 give 9 + 13 * 1 = 22; the "1" alone stands for a ten.
    if (suit >= 0 && rank >= 0) cards[found++] = static_cast<int>(rank + kRanks * suit);
  }
  return cards;
}
