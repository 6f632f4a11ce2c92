#pragma once

#include "server/holdem/hand_log.h"

// The messages of a hand that take more than a line to build. Those with a `viewer` (a seat, or kNoSeat for
// an onlooker) differ from client to client and hold no hidden card but the viewer's own.
namespace server {

QString DealMessage(const Hand& hand, int viewer);
QString ChoicesMessage(const Hand& hand);
QString ActionMessage(const Action& action);
QString StreetMessage(const Hand& hand);

// Turns up the cards of everybody who has not folded.
QString OpenCardsMessage(const Hand& hand);

QString ResultMessage(const Hand& hand, const HandRecord& record, const HandRecord::Entry& entry, int viewer);
QString PaymentMessage(const std::vector<Share>& winnings);
QString WinnersMessage(const std::vector<Share>& winnings);
QString ShownCardsMessage(const HandRecord::Entry& entry);

// For a client that arrives in the middle of the hand.
QStringList CatchUpMessages(const Hand& hand, int seat_count, int viewer);

// Empty for an action that a player cannot choose.
std::optional<Decision> ReadDecision(const Packet& packet);

}  // namespace server
