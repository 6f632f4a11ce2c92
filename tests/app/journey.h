#pragma once

#include "support/matgo_test.h"

// The stretches of a user's way through the client, each made of real clicks. A click that cannot be made
// throws DriverError, and so does a wait for something that never comes.
class Journey : public Matgo::TableTest {
 protected:
  // A button to click or, with a text, a field to fill.
  struct Action {
    QString ref;
    QString text;
  };
  // A visit to one of the lobby's dialogs.
  struct Errand {
    QString button;
    QString panel;
    QList<Action> actions;
    // One of the pages that the visit calls, if it calls any.
    QString page;
  };

  static inline const QString kId = "traveller";
  static inline const QString kNick = "길손님들";
  static inline const QString kPassword = "first77pass";
  static inline const QString kExchangePassword = "second88pass";
  // The account that the fault and link-cut tests play, as it may also watch tables.
  static inline const QString kOperator = "operator";
  static inline const QString kOperatorPassword = "operator1234";
  static inline const QString kOverTheMonth = "이번 달 충전 한도를 초과했습니다.";

  // Launches with the local server, config/NAME.json and the run's seed.
  void Begin(const QString& config, const QStringList& settings = {});
  // From the first screen of any edition and platform to the id and password panel.
  void ReachCredentials();
  void Register();
  void SignInWith(const QString& id, const QString& password);
  void SignInAsOperator();
  // After a broken visit: lets the server end any game left behind and fills the operator's wallet again.
  void ResetOperator();

  // Every dialog of the lobby. Money is moved with `exchangePassword`.
  static QList<Errand> Errands(const QString& exchangePassword);
  void Run(const Errand& errand);

  void SitAtCashTable();
  void PlayCashHand();
  void LeaveCashTable();
  void EnterSitAndGo();
  // Applies for the first tournament of the list and sits at its table.
  void EnterTournament();
  // Stakes everything in every hand, until the game is won or lost.
  void PlaySitAndGo();
  void EnterMatgoRoom();
  void PlayMatgoGame();
  void LeaveMatgoRoom();

  // In the open shop: buys `product` if the shop lets the user, and gives what it says about it.
  QString Buy(const QString& product);
  // In the open shop: buys `product` until the month's limit refuses it, and gives how many were sold.
  // Selling more than `most` fails the test.
  int BuyUntilRefused(const QString& product, int most);
  // From the lobby: asks for a bank charge, and gives what the charge dialog says in the end.
  QString AskForCharge(const QString& amount);

  // Acts, and waits for the pages and the slides that follow.
  void Press(const QString& ref);
  void Do(const QList<Action>& actions);
  void Await(const QString& what, const std::function<bool()>& done, double seconds = 30);
  // Also waits for the curtain to lift.
  void AwaitScene(int scene);
  void AgreeToAlerts();

  const int seed =
      qEnvironmentVariableIsSet("CARDROOM_SEED") ? qEnvironmentVariableIntValue("CARDROOM_SEED") : 1;

 private:
  static QString LoginClass();
};
