#pragma once

#include "holdem/cards/community_cards.h"
#include "holdem/menu/chat_ctrl.h"
#include "holdem/menu/main_menu.h"
#include "holdem/seat/player_ctrl.h"
#include "link/web_socket_packet.h"
#include "protocol/messages.h"

class BettingPanel;

// The hold'em table's hub: it shows what the server says. Its subjects are the table itself
// (dealer_ctrl.cpp), who sits where (_seats.cpp), a hand (_hand.cpp), its result (_result.cpp), the deal
// (_deal.cpp), the pot (_pot.cpp) and tournaments (_tournament.cpp). A message with a seat, a card or a
// packed text that does not fit is logged and dropped whole.
class DealerCtrl : public WebSocketPacket {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Where dealt cards start.
  OBJECT_FIELD(decPos)
  OBJECT_FIELD(_3dRoot)
  OBJECT_FIELD(potNumber)
  // Optional, with the text "TextPnt".
  OBJECT_FIELD(gPointPanel)
  POINTER_FIELD(CommunityCards, communityCards)
  POINTER_FIELD(ChatCtrl, chatCtrl)
  POINTER_FIELD(MainMenu, mainMenu)

  FIELD(int, index)
  GameSlot* gameSlot = nullptr;
  // By display position.
  QList<PlayerCtrl*> playerCtrl;
  BettingPanel* betCtrl = nullptr;
  LnBlindUp* blindUp = nullptr;
  // Messages are taken once the scene is built, and until the table is left.
  FIELD(bool, loadDone)
  FIELD(bool, open)

  // The street: the next bets are gathered into pile cardRound - 1.
  FIELD(int, cardRound, 1)
  // A deal is running.
  FIELD(bool, cardGive)
  FIELD(int, firstNum)
  // 1 from the hand's first result on.
  FIELD(int, gameResult)
  // -1 when the hand went to a showdown.
  FIELD(int, dieWin)
  FIELD(bool, allInOpen)
  // Antes lie in front of the seats.
  FIELD(bool, hasEnti)
  QList<LnPlayerChipCtrl*> chipCtrl;
  // The roots of this hand's pot piles, and the server seats that share them.
  QList<SpaceObject> dealerChipList;
  QList<int> shareMoney;

  void Create(int channel, const QList<PlayerCtrl*>& seats, LnBlindUp* bup, BettingPanel* panel);
  void ReadPacketUpdate(const Packet& packet, int packetIndex) override;
  Q_INVOKABLE void RoomOut();

  Q_INVOKABLE void GameReset(bool initdie);
  Q_INVOKABLE void RoundReset();
  Q_INVOKABLE void SetPotMoney(double m) const;
  Q_INVOKABLE void SetRound(int r);
  void SoundOutput(const QString& aname) const;
  void SoundOutput2(const QString& aname) const;

  // Shows the hand that is running when the user arrives.
  void ReadGame(const S_PT_HM_READ_GAME& game);
  // Gives the dealer button to the nearest seat in the hand before server seat `first`.
  void SetBoss(int first) const;
  // The first display position whose name begins with the same five characters, or -1.
  int GetPlayerCtrlFromName(const QString& name) const;

  Routine GiveCardNoraml(const S_PT_HM_CARD_GIVE& info);
  Routine GiveCardOmaha(const S_PT_HM_OMAHA_CARD_GIVE& info);

  SpaceObject CreateChipRoot(int slot) const;
  Q_INVOKABLE void ChipToDealer();
  void SetLocated3D(int round, double m);
  Q_INVOKABLE void ChipToPlayerShare(int slot);
  Q_INVOKABLE void ChipToPlayer(int slot);

 private:
  struct Deal;
  struct Occupant;

  PlayerCtrl& SeatOf(int serverSeat) const;
  PlayerCtrl& MainSeat() const;
  void CreateMenus();
  void Dispatch(const Packet& packet);
  void ShowPoints(const S_PT_ANS_USER_REINFO& info) const;

  bool ReadSeatMessage(const Packet& packet);
  void AddPlayer(const S_PT_GAME_ADDPLAYER& player) const;
  void ReadPlayers(const S_PT_GAME_READ_ANS_PLAYERS& list) const;
  void ReadSeatList(const QString& data) const;
  void ReadReservations(const QString& data) const;
  void Reseat(const QList<Occupant>& occupants) const;
  PlayerCtrl* Speaker(int serverSeat) const;

  bool ReadHandMessage(const Packet& packet);
  void PostBlind(const S_PT_HM_START_BLIND& blind) const;
  void PostAnte(const S_PT_HM_ADD_CHIP& ante);
  void ShowStack(const S_PT_HM_PLAYER_MONEY& stack);
  void PassTurn(const S_PT_HM_SEQUENCE& turn) const;
  void ShowAction(const S_PT_HM_RACEMENU_RESULT_DONE& action) const;
  void ShowStreet(const S_PT_HM_EVENT_CARD_RESULT& street);
  void ReadBoard(const S_PT_HM_COMUNITYCARD_ANS& board);
  void NameHand(const S_PT_BA_CARD_TRACE& name) const;
  void OpenAllIns(const S_PT_HM_CARD_OPEN& hands);

  bool ReadResultMessage(const Packet& packet);
  void ShowResult(const S_PT_HM_GAME_PLAYER_RESULT& result);
  void ShowJackpots(const PlayerCtrl& seat, const S_PT_HM_GAME_PLAYER_RESULT& result);
  Routine StepMyCardTrace(int tslot, QList<int> cards) const;
  Routine StepMyOffCardTrace(int tslot) const;
  void PayPot(const S_PT_HM_PLAYER_EAT_CHIP& payment);
  void EndHand(const S_PT_HM_GAME_WINNER& winners) const;
  void OpenVoluntarily(const S_PT_HM_CARD_OPEN_FORCE& opening);

  template <class Record>
  Deal ReadDeal(const Record& info, const QList<int>& cards) const;
  void StartDeal(Routine deal);
  Routine GiveCards(Deal deal);
  void PrepareSeats(const Deal& deal) const;
  void FlyCard(const PlayerCtrl& seat, int pass, float speed);

  Routine SetLocated(float delay, int round, double amount);
  void ClearPot();

  bool ReadPacketTournament(const Packet& packet);
  void MoveRoom(int roomindex, int slot);
  void ReadTableEvent(int flag);
  void JoinNewTable();
  void ShowClosingTime(const QString& dateAndTime) const;
  Routine StepTourWinner(double reward);
  Routine StepSitAngGoWinner(double reward);
  Routine SitAndGoExitOut();
  void PlayFanfare() const;
  void LeaveAsWinner();
};
