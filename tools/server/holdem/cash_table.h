#pragma once

#include "server/holdem/table.h"

namespace server {

// A poker table of the lobby's list. Visitors come in as onlookers, with their buy-in, and ask for a seat.
class CashTable : public CashRoom, public Table {
 public:
  CashTable(Server& server, RoomTerms terms, int computer_players);

  const RoomTerms& Terms() const override { return terms_; }
  int SeatedCount() const override { return static_cast<int>(seating_.Occupied().size()); }
  QString ListDetail() const override { return QString::number(onlookers_.size()); }
  bool HasSpace() const override;
  bool Holds(const Account& account) const override { return seating_.SeatOf(account) != kNoSeat; }
  int Join(Session& session, Money chips) override;

  bool Receive(Session& session, const Packet& packet) override;
  void PutOut(const QString& shown_name) override;

 private:
  void BetweenHands() override;
  void OnDeparture(Session& session, int seat) override;
  void SendSeats(Session& session) const override;

  void Arrive(Session& session);
  void Reserve(Session& session, int seat);
  void SendReservations(Session& session) const;
  void SeatReservations();
  void OfferTopUp(Session& session) const;
  void AskForTopUp(Session& session, double amount);
  void TopUp(Player& player);
  void CashOut(int seat);
  void PayBack(Account& account, Money chips);
  Money ComputerBuyIn() const { return terms_.max_buy_in / 2; }

  RoomTerms terms_;
  std::map<Session*, Money> onlookers_;  // with the chips they brought
  std::vector<Session*> reservations_;   // by seat
};

}  // namespace server
