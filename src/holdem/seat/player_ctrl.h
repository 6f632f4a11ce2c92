#pragma once

#include "holdem/betting/race_attrib.h"
#include "holdem/cards/ln_card_ctrl.h"
#include "holdem/chips/ln_player_chip_ctrl.h"
#include "holdem/seat/ba_baloon_pack.h"
#include "holdem/seat/ba_timer.h"
#include "holdem/seat/base_player.h"

class GameSlot;
class LnAway;
class LnPreFoldButton;

// One seat of the hold'em table: the player (player_ctrl.cpp), the seat request (_reserve.cpp), the cards
// (_cards.cpp), the chips (_chips.cpp) and the effects of a result (_results.cpp).
// Until CreatePlayer has run, the seat's parts are empty handles and nothing shows.
class PlayerCtrl : public BasePlayer {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The display position. The table sets these three before CreatePlayer.
  FIELD(int, index)
  FIELD(int, originIndex)
  GameSlot* gameSlot = nullptr;
  FIELD(int, packetIndex)
  FIELD(bool, loadDone)
  FIELD(float, basicScale, 1.1f)
  // The template of the bet label that lies on the felt.
  POINTER_FIELD(QQmlComponent, betMoneyPref)

  FIELD(int, avatar)
  FIELD(double, money)
  FIELD(QString, reservedID)
  FIELD(QPointF, historyPos)

  // The seat plays the current hand.
  FIELD(bool, ready)
  FIELD(bool, die)
  FIELD(bool, allin)
  // Its cards lie face up.
  FIELD(bool, open)
  FIELD(bool, win)
  FIELD(double, earnMoney)
  // The last action, the sum of the hand's bets, and what lies in the piles.
  FIELD(int, betting)
  FIELD(double, bettingMoney)
  FIELD(double, chipMoney)
  // The pile that the next bet opens.
  FIELD(int, chipSlot)

  FIELD(int, cardTot)
  HoleCards cardNum = kNoHoleCards;
  // The cards that the user has picked for showing.
  std::array<bool, kMostHoleCards> cardSel{};
  // The hand's name as the server sent it and as it is shown.
  FIELD(QString, originTrace)
  FIELD(QString, preTrace)
  FIELD(QColor, traceColor, Qt::white)

  POINTER_FIELD(BaTimer, gameTimer)
  OBJECT_FIELD(boxObj)
  OBJECT_FIELD(nameText)
  OBJECT_FIELD(moneyText)
  OBJECT_FIELD(avataRoot)
  OBJECT_FIELD(avataImg)
  OBJECT_FIELD(flagImg)
  OBJECT_FIELD(betImg)
  OBJECT_FIELD(betMoney)
  OBJECT_FIELD(bossImg)
  OBJECT_FIELD(blindImg)
  OBJECT_FIELD(cardBackObj)
  OBJECT_FIELD(cardOpenObj)
  OBJECT_FIELD(cardEff)
  OBJECT_FIELD(openCardButton)
  OBJECT_FIELD(traceText)
  OBJECT_FIELD(winnerAni)
  OBJECT_FIELD(panEventText)
  OBJECT_FIELD(exitMark)
  OBJECT_FIELD(awayPanel)
  OBJECT_FIELD(awayToggle)
  OBJECT_FIELD(emoji)
  OBJECT_FIELD(chatMalpoong)
  OBJECT_FIELD(reservedRoot)
  OBJECT_FIELD(reserveButton)
  OBJECT_FIELD(reservedText)

  // ---- The player ----

  void CreatePlayer(QQmlComponent* cardpref, int packetindex);
  // Removes what the seat has made outside its own object.
  void DestroyPlayer();
  Q_INVOKABLE void AddPlayer(const QString& username, int avata, double stack, int nation,
                             bool first = false);
  Q_INVOKABLE void DeletePlayer();
  Q_INVOKABLE void GameReset(bool initdie);
  Q_INVOKABLE void RoundReset();

  Q_INVOKABLE void SetMoney(double m);
  void SetMoney() { SetMoney(money); }
  // Empty for an empty seat.
  Q_INVOKABLE QString GetUserName() const { return nameText.Text(); }

  // Shows, speaks and pays an action, and returns it in words.
  QString SetBaloon(RaceAttrib attr, int allIn, double chipmoney);
  void SetBaloon(int attr) const;
  // `attr` is 0 for the small blind and 1 for the big one.
  Q_INVOKABLE void SetBlind(bool shown, int attr, double amount) const;
  Q_INVOKABLE void SetBoss(bool shown) const { bossImg.SetActive(shown); }
  // Whether it is this seat's turn.
  Q_INVOKABLE void SetSequence(bool onTurn);
  void SetSitAway(bool v) override { awayPanel.SetActive(v); }
  void SetExitMark(bool exit) override { exitMark.SetActive(exit); }
  void OnAwayToggle() const;
  Q_INVOKABLE void SetChatText(const QString& str);
  Q_INVOKABLE void SetChatEmoji(int num);

  BaTimer* GetTimer() const { return gameTimer; }
  bool GetDie() const { return die; }
  // Only the seat at the main position has these two.
  LnPreFoldButton* GetPreFoldButton() const;
  LnAway* GetAwayCtrl() const;

  // ---- Asking for the seat ----

  Q_INVOKABLE void SitReserved(const QString& name);
  Q_INVOKABLE void ResetSitReserved();
  Q_INVOKABLE void SitVisible(bool v) const;
  Q_INVOKABLE void PressSitReserved();
  void OffReservedButton() const;

  // ---- Cards ----

  void SetCardNum(int off, int cn) { cardNum.at(off) = cn; }
  // The solid card that the deal flies to this seat, and the flat one of the face-up row.
  LnCardCtrl* GetAniCard(int off) const { return cardCtrl_.value(off); }
  LnCardCtrl* GetOpenCard(int off) const { return openCardCtrl_.value(off); }
  QVector3D GetOpenCardPosition(int off) const;
  void SetOpenCardNum(int off, int cn);
  void ResetCards() const;
  // Shows the backs.
  void ReadCards();
  // Ends the deal: the user's cards turn over (at once when `simple`), any other seat shows backs.
  void EndAlphaCard(bool simple);
  // Turns the seat's cards over, unless they are open or folded.
  Routine CardOpen();
  // Turns over those of `cards` that are not negative, whatever the seat's state.
  Routine CardOpenForce(HoleCards cards);
  Q_INVOKABLE void DieAction();
  void StartViewDieCard() const;
  void EndViewDieCard() const { cardOpenObj.SetActive(false); }

  void OpenCardButton() const { openCardButton.SetActive(true); }
  Q_INVOKABLE void PressCardOpen();
  // Each card's number, or -1 where it is not picked, followed by a comma.
  QString GetCardNum2String(const std::array<bool, kMostHoleCards>& picked) const;

  Q_INVOKABLE void SetPreTrace(const QString& trace);
  Q_INVOKABLE void SetTrace() const;
  QString GetTrace() const { return traceText.Child(0).Text(); }
  // Dim the cards that are not among `cards`.
  void SetTraceCards(const QList<int>& cards) const;
  void SetOmahaTraceCards(const QList<int>& cards) const;
  QColor GetTraceColor() const;
  int GetTraceToDegree() const;
  QColor GetHandCardColor() const;
  void HandCardEffect() const;
  // `ranks` count from 1, the ace, to 13.
  bool IsBigCommunityCardsThanMyCards(const QList<int>& ranks) const;

  // ---- Chips ----

  Q_INVOKABLE void PutChip(double m);
  LnPlayerChipCtrl* GetChipCtrl(int slot) const { return piles_.value(slot); }
  SpaceObject CreateChipRoot(int slot) const;
  double GetTotalChipMoney();
  void ChipsToDealer(int chipround);
  void ResetChip() const;
  void ClearChip() const { betMoney.SetActive(false); }
  void ResizeChips() const;
  QVector3D GetChipsPos() const { return startChipPos_[0]; }

  // ---- Results ----

  Q_INVOKABLE void SetWinner() const;
  // The jackpot banner of four of a kind (0), a straight flush (1) or a royal one (2).
  Routine StartFxEffect(int what, QString userid, double amount) const;
  Routine SetRoundEvent(int pan, double amount) const;
  Q_INVOKABLE void EarnMoneyOutput() const;
  void EarnMoneyOutput(double earn) const;
  Routine IEarnMoneyOutput();
  Q_INVOKABLE void PressHistory();

 protected:
  void Update() override;

 private:
  void FindParts();
  void CreateCards(QQmlComponent* cardpref);
  void CreatePiles();
  void HideHandMarks() const;
  void ClearCards();
  void ClearEffects() const;
  void SetBaloonTexts(const QString& label, const QString& amount) const;
  void Speak(const QString& word) const;
  Routine Grow() const;
  void UpdateBubbles();
  void RepeatExitAfterFold() const;

  bool IsUserInHand() const;
  SceneObject OpenCardAt(int off) const { return cardOpenObj.Child(off); }
  void LayOutBacks() const;
  Routine ShowFold();
  void OfferPicks();
  void OpenCardSelect(int off);
  Routine ViewDieCard() const;
  void DimAllBut(const QList<int>& cards, int dimmed, float brightness) const;

  Routine RequestHistory() const;

  QPointer<BaBaloonPack> baloonPack_;
  QList<QPointer<LnCardCtrl>> cardCtrl_;
  QList<LnCardCtrl*> openCardCtrl_;
  QList<LnPlayerChipCtrl*> piles_;
  std::array<QVector3D, kPileCount> startChipPos_;
  RoutineHandle growth_;
  float chatTimer_ = 0;
  float emojiTimer_ = 0;
  // No second request for a seat goes out before this time of the clock.
  double sittingUntil_ = 0;
};
