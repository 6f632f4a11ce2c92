#include <QMessageAuthenticationCode>
#include <QUuid>
#include <ranges>

#include "server/holdem/hand_log.h"
#include "server/packed_text.h"

namespace server {
namespace {

using Entry = HandRecord::Entry;

constexpr int kHandsListed = 20;
constexpr int kFlopCards = 3;
constexpr int kHoleCardPlaces = 4;

QString Record(const QVariantList& fields) { return Fields(',', fields) + '^'; }

QString CardText(const Cards& cards) {
  static const QString kSuits = "♣♥◆♠";
  static const QStringList kRankNames = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  QString text;
  for (const Card card : cards)
    text += card == kNoCard ? "?" : kSuits[SuitOf(card)] + kRankNames[card % kRanks];
  return text;
}

QString MoveText(Move move) {
  static const QStringList kNames = {"ante", "SB", "BB", "fold", "check", "call", "raise"};
  return kNames[static_cast<int>(move)];
}

QString WinMark(const Entry& entry) { return entry.winner ? "W" : "L"; }
Money Gain(const Entry& entry) { return entry.stack_after - entry.stack_before; }
QString Trace(const Entry& entry) { return entry.folded ? "fold" : entry.hand_name; }

QString HoleCardRecord(const Cards& cards) {
  QVariantList fields{CardText(cards)};
  for (int place = 0; place < kHoleCardPlaces; ++place)
    fields.append(place < std::ssize(cards) ? cards[place] : 0);
  return Record(fields);
}

// The numbers of the cards that the street added, then their text.
QString BoardSection(const HandRecord& hand, Street street) {
  const int end = kFlopCards + static_cast<int>(street) - static_cast<int>(Street::kFlop);
  if (std::ssize(hand.board) < end) return {};
  const Cards cards(hand.board.begin() + (street == Street::kFlop ? 0 : end - 1), hand.board.begin() + end);
  QString numbers;
  for (const Card card : cards) numbers += QString::number(card) + ',';
  return numbers + CardText(cards);
}

QString BetSection(const HandRecord& hand, Street street) {
  QString bets;
  for (const Action& action : hand.actions) {
    if (action.street == street)
      bets += Record({hand.AtSeat(action.seat)->name, MoveText(action.move), action.chips});
  }
  return bets;
}

// The hand as `viewer` saw it at the table; without a viewer, as an onlooker did.
QString Report(const HandRecord& hand, const Entry* viewer) {
  QString players;
  QString hole_cards;
  QString results;
  for (const Entry& entry : hand.players) {
    players += Record({entry.name, entry.stack_before});
    hole_cards += HoleCardRecord(&entry == viewer ? entry.cards : entry.shown);
    results += Record({entry.name, WinMark(entry), entry.stack_after, Gain(entry), Trace(entry)});
  }

  QStringList sections{QString("No.%1 %2").arg(hand.id).arg(QString(hand.table).remove('#')),
                       hand.time.toString("yyyy-MM-dd HH:mm:ss"),
                       QString("blinds %1/%2").arg(hand.stakes.small_blind).arg(hand.stakes.BigBlind()),
                       QString("pot %1^%2^").arg(hand.pot).arg(hand.showdown ? "showdown" : "die"),
                       players,
                       hole_cards,
                       BetSection(hand, Street::kPreFlop)};
  for (const Street street : {Street::kFlop, Street::kTurn, Street::kRiver}) {
    sections << BoardSection(hand, street) << BetSection(hand, street);
  }
  sections << results;

  // The line breaks stand where no field is read, for the client's text view.
  QString report;
  for (const QString& section : sections) report += section + (section.isEmpty() ? "#" : "\n#");
  return report;
}

// The hands that were played here. The request for one hand does not name the user, so the list hands each
// player ids of their own, "NUMBER-KEY", and the key says whose unshown cards the report may hold.
class HandHistory {
 public:
  explicit HandHistory(Server& server) : server_(server), log_(server.Get<HandLog>()) {
    server.pages.Add("GameIDLog.aspx", [this](const PageRequest& request) {
      return request.Has("game_id") ? Detail(request.Text("game_id")) : List(request.Text("user_id"));
    });
  }

 private:
  QString IdFor(const HandRecord& hand, const Entry& viewer) const {
    constexpr int kKeyBytes = 12;
    const QByteArray subject = Fields(',', {hand.id, viewer.name}).toUtf8();
    const QByteArray key = QMessageAuthenticationCode::hash(subject, secret_, QCryptographicHash::Sha256);
    return QString("%1-%2").arg(hand.id).arg(key.left(kKeyBytes).toHex());
  }

  // Pages carry no proof of who asks, so a list is given only while its owner could be the one asking.
  bool IsInLobby(const QString& nick) const {
    const Account* account = server_.accounts.FindByNick(nick);
    const Session* session = account ? server_.SessionOf(*account) : nullptr;
    return session && !session->room;
  }

  PageReply List(const QString& nick) const {
    if (!IsInLobby(nick)) return "-1";
    const auto played = [&nick](const HandRecord& hand) { return hand.Named(nick) != nullptr; };
    QString list;
    for (const HandRecord& hand :
         log_.Records() | std::views::reverse | std::views::filter(played) | std::views::take(kHandsListed)) {
      const Entry& own = *hand.Named(nick);
      list += Record({IdFor(hand, own), hand.time.toString("MM-dd HH:mm:ss"), own.stack_before,
                      own.stack_after, Gain(own), WinMark(own), Trace(own)});
    }
    return list;
  }

  PageReply Detail(const QString& id) const {
    const HandRecord* hand = log_.Find(id.section('-', 0, 0).toInt());
    if (!hand) return "-1";
    const auto viewer =
        std::ranges::find(hand->players, id, [&](const Entry& entry) { return IdFor(*hand, entry); });
    return Report(*hand, viewer == hand->players.end() ? nullptr : &*viewer);
  }

  Server& server_;
  HandLog& log_;
  const QByteArray secret_ = QUuid::createUuid().toRfc4122();
};

const bool kRegistered = Server::Register<HandHistory>();

}  // namespace
}  // namespace server
