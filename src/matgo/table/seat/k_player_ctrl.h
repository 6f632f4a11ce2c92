#pragma once

#include <array>

#include "holdem/seat/ba_timer.h"
#include "holdem/seat/base_player.h"
#include "matgo/messages/messages.h"
#include "matgo/table/cards/k_card_ctrl.h"

namespace Matgo {

// One seat as the table shows it: the player, the marks and the score, the hand and the four piles. It
// decides nothing; it sends the card and the gukjin move that the user chooses.
//
// The hand is a fixed set of slots, of which the shown ones are in the hand. They have faces where the user
// plays: at the own seat, and at both seats in direct test mode. Elsewhere they are backs without a number.
class KPlayerCtrl : public BasePlayer {
  Q_OBJECT
  QML_ELEMENT

 public:
  struct PiCount {
    int cards = 0;
    int worth = 0;
  };

  // As the card of PressSelect: the turn's time has run out.
  static constexpr int kTimeOut = -1;

  // The screen seat.
  FIELD(int, index)
  OBJECT_FIELD(myRoot)
  POINTER_FIELD(BaTimer, timer)
  // The templates of the counter badge: for other cards, and for a pi.
  OBJECT_LIST(countPref)
  FIELD(bool, gukjinMoveEnable)

  // ---- k_player_ctrl.cpp: the player and the marks ----

  Q_INVOKABLE void AddPlayer(const QString& name, int avata, int money) const;
  Q_INVOKABLE void DeletePlayer();
  Q_INVOKABLE void SetPlayerName(const QString& s) const { At("Info/TextName").SetText(s); }
  Q_INVOKABLE void SetMoney(int m, bool effect) const;
  Q_INVOKABLE void SetChatText(const QString& chat);
  void SetExitMark(bool exit) override { At("Info/Exit").SetActive(exit); }
  Q_INVOKABLE void SetFirstMark(bool a) const { At("Info/Mark/선").SetActive(a); }
  Q_INVOKABLE void SetPiBak(bool a) const { At("Info/Mark/피박").SetActive(a); }
  Q_INVOKABLE void SetKwangBak(bool a) const { At("Info/Mark/광박").SetActive(a); }
  Q_INVOKABLE void SetMungBak(bool a) const { At("Info/Mark/멍박").SetActive(a); }
  void SetScore(const S_PT_MATGO_SCORE_INFO& info);
  Q_INVOKABLE void ClearMark() const;
  Q_INVOKABLE void SetTimer(bool v) const;
  // Between games. The player, the money, the chat line and the exit mark stay.
  Q_INVOKABLE void GameReset();

  Q_INVOKABLE void GukjinMoveEanble(bool a) { gukjinMoveEnable = a; }
  Q_INVOKABLE void WindowOpenGukjinMoveButton() const;
  Q_INVOKABLE void PressGukjinPanelOpen() const { gukjinMoveButton_["Panel"].SetActive(true); }
  Q_INVOKABLE void PressGukjinPanelClose() const { gukjinMoveButton_["Panel"].SetActive(false); }
  // 1: from 열끗 to 피. 0: back. The card moves when the server has confirmed it.
  Q_INVOKABLE void PressGukjinMove(int n) const;

  // ---- k_player_ctrl_hand.cpp ----

  bool IsPlayedHere() const;
  // Each of these two takes the number of a card that has flown to the seat, and destroys the card.
  void InsertAddMyPae(const KCardCtrl* card) const;
  void AddMyPae(const KCardCtrl* card) const;
  Q_INVOKABLE void AddMyPae(int cardnum) const;
  // `card1` and `card2` become the dummies `bomb` and `bomb` + 1; `card3` is the floor slot that was hit.
  Q_INVOKABLE void AddBombCard(int card1, int card2, int card3, int bomb) const;
  // The first card of the hand.
  Q_INVOKABLE void RemoveMyPae() const;
  // One card of that number: after two bombs a hand holds each dummy twice.
  Q_INVOKABLE void RemoveMyPae(int cardnum) const;
  Q_INVOKABLE bool FindMyPae(int cardnum) const { return HandCard(cardnum) != nullptr; }
  Q_INVOKABLE int GetMyPaeCount() const { return static_cast<int>(Hand().size()); }
  QList<KCardCtrl*> Hand() const { return KCardCtrl::Under(myRoot); }
  Q_INVOKABLE void SortMyPae() const;

  Q_INVOKABLE void AllOffCardMark() const;
  Q_INVOKABLE void SetCardMark(const QString& cardnum, const QString& mark) const;
  void SetCardMark(int cardnum, int mark) const;

  // The server has asked this seat for a card.
  void BeginTurn();
  Q_INVOKABLE void MyPaeSelectActive(bool a) const;
  Q_INVOKABLE void PressSelect(int cardnum);
  // The server says that this card has left the hand.
  void GiveUpCard(int cardnum);
  // The server has gone on to the deck, so the hand has done all that it does in this turn.
  void EndHandPlay();
  Q_INVOKABLE void HitFloorCard(int cardnum, int floorindex) const;
  Q_INVOKABLE void DecToPlayer(int cardnum);

  // ---- k_player_ctrl_piles.cpp ----

  // Where the next card of that kind goes, and the point of the layout to which it flies.
  SceneObject EatRoot(EatPae pae) const;
  QPointF EatPosition(EatPae pae) const;
  // Hangs a hidden counter badge on a card that this seat eats.
  void EatCard(const KCardCtrl* root) const;
  void SteelFromPlayer(KCardCtrl* card) const;
  QList<KCardCtrl*> GetEatList(EatPae eat) const;
  KCardCtrl* FindEatPae(int cardnum, EatPae eat) const;
  KCardCtrl* GetGukjinCard(EatPae pae) const;
  // The seat's own object when no pile has that name.
  SceneObject FindEatRoot(const QString& name) const;
  // Of row `off` of the pi pile.
  PiCount GetPiCount(int off) const;
  // Shows each pile's count on its last card.
  Q_INVOKABLE void UpdateEatCount() const;
  Q_INVOKABLE void UpdateMission() const;
  Q_INVOKABLE void ClearAllEatCard() const;
  // The four piles as card lists, each followed by "^".
  Q_INVOKABLE QString GetEatString() const;
  Q_INVOKABLE void SetEatString(const QString& str) const;
  void AddEatCard(EatPae eat, int cardnum) const;

 protected:
  void SetUp() override;
  void Update() override;

 private:
  // What has left the hand since the seat was asked for a card.
  struct Turn {
    // The card that the user chose, until the server has played it.
    std::optional<int> offered;
    bool cardPlayed = false;
  };

  void HideGukjinMove() const;

  KCardCtrl* HandCard(int cardnum) const;
  QList<KCardCtrl*> HandSlots() const;
  void FillSlot(KCardCtrl* slot, int cardnum) const;
  Routine IDecToPlayer(int cardnum);

  void FindPiles();
  const QList<SceneObject>& Rows(EatPae pae) const { return rows_.at(static_cast<size_t>(pae)); }
  QString GetEatCount(EatPae pae) const;

  // By EatPae. Only the pi pile has more than one row.
  std::array<QList<SceneObject>, 4> rows_;
  std::array<SceneObject, 4> landingPoints_;
  SceneObject selector_;
  SceneObject gukjinMoveButton_;
  RoutineHandle chatShown_;
  RoutineHandle drawing_;
  std::optional<Turn> turn_;
};

}  // namespace Matgo
