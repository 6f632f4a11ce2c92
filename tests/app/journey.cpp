/*
 * Turns the client's screens into steps that tests can chain: launching, reaching the login panel,
 * registering, signing in, visiting the lobby's dialogs, and playing cash, sit-and-go, tournament
 * and matgo games. Nearly all of it rests on Press, Do and Await, which click or type by
 * reference, then step the clock until slides end or a condition holds. The steps take the client
 * as they find it, so their order matters: credentials before signing in, and the lobby before an
 * errand or a table. The local server runs in the same process, so some steps read or change its
 * accounts and clock directly.
 */
#include "app/journey.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include "driver/table_visit.h"
#include "holdem/betting/betting_panel.h"
#include "platform/device.h"
#include "server/server.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/my_info.h"
#include "shell/state/project_info.h"
#include "support/message_log.h"

namespace {

constexpr double kSlideSeconds = 0.4;
constexpr double kCurtainSeconds = 1.2;
constexpr double kCreditSeconds = 2;
constexpr double kLongestHandSeconds = 300;
constexpr double kLongestGameSeconds = 3600;
// How far ResetOperator moves the server's clock, twice what PlaySitAndGo allows for a whole game.
constexpr double kLongestLeftGameSeconds = 7200;
constexpr server::Money kOperatorWallet = 5'000'000;
constexpr int kSmallHoldemRoom = 202;
constexpr int kSamplesPerKind = 6;

// Keeps a few of each kind of message that the client is given, a file each, to seed the message fuzzer.
void KeepTraffic(const QString& folder) {
  QDir().mkpath(folder);
  // The callback outlives this call, so it owns copies of the folder and of the counts. A
  // message's file is named by its id and a digest of its text, so a repeated text finds its file
  // there and is skipped. Only files newly written are counted: a folder filled by an earlier run
  // can still gain six more of each kind.
  MessageLog::Attach().onMessage = [folder, kept = QHash<int, int>()](const Packet& packet) mutable {
    if (kept[packet.Id()] == kSamplesPerKind) return;
    const QByteArray text = packet.Source().toUtf8();
    const QString digest = QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex().left(12);
    QFile file(QDir(folder).filePath(QString("%1-%2").arg(packet.Id()).arg(digest)));
    if (file.exists() || !file.open(QFile::WriteOnly)) return;
    file.write(text);
    ++kept[packet.Id()];
  };
}

}  // namespace

void Journey::Press(const QString& ref) {
  Click(ref);
  Step(kSlideSeconds);
}

void Journey::Do(const QList<Action>& actions) {
  // An empty text means a click, so a field cannot be emptied this way. Only clicks are followed
  // by the slide's 0.4 seconds.
  for (const auto& [ref, text] : actions) text.isEmpty() ? Press(ref) : Type(ref, text);
}

void Journey::Await(const QString& what, const std::function<bool()>& done, double seconds) {
  // The alert is taken only after the wait has failed, so that the error carries what the client
  // was telling the user.
  if (!StepUntil(done, seconds)) throw DriverError("Waited in vain for " + what + ". " + TakeAlert());
}

void Journey::AwaitScene(int scene) {
  Await(QString("scene %1").arg(scene), [scene] { return Scene() == scene; });
  Step(kCurtainSeconds);
}

// Without the question whether to buy, the shop has already given its answer, and that alert is
// returned as it is. After a payment the result is empty if no alert comes within two seconds.
QString Journey::Buy(const QString& product) {
  Press("ShopDlg/Panel/" + product);
  if (Text("GAlertBox.contText") == "정말로 구입하시겠습니까?") {
    Do({{"GAlertBox/Panel/OK"}, {"StandInStore/Panel/Pay"}});
    // A credit queued behind one that cannot be had says nothing yet.
    std::ignore = StepUntil([this] { return Visible("GAlertBox/Panel"); }, kCreditSeconds);
  }
  return TakeAlert();
}

int Journey::BuyUntilRefused(const QString& product, int most) {
  QStringList told;
  // Each answer is kept, and every one but the refusal counts as a sale. With `most` at 4 there
  // are up to five tries: a refusal on the fifth makes five answers and returns 4, while a fifth
  // sale ends the loop and fails the test.
  while (told.size() <= most) {
    told << Buy(product);
    if (told.last() == kOverTheMonth) return static_cast<int>(told.size()) - 1;
  }
  ADD_FAILURE() << "the shop sold on past the limit: " << told.join('|').toStdString();
  return most + 1;
}

QString Journey::AskForCharge(const QString& amount) {
  Press("LobbyMain/Dock/Charge");
  Await("the charge dialog", [this] { return Visible("ChargeDlg/Panel"); });
  Do({{"ChargeDlg.depositInput", "홍길동"}, {"ChargeDlg.moneyInput", amount}, {"ChargeDlg.chargeButton"}});
  Await("the answer", [this] { return Visible("GAlertBox/Panel"); });
  const QString told = TakeAlert();
  // The dialog may still be open after its answer, and has to be closed before the lobby's buttons
  // are used again.
  if (Visible("ChargeDlg/Panel")) Press("ChargeDlg/Panel/Window/ButtonExit");
  return told;
}

void Journey::AgreeToAlerts() {
  // Answering one alert can bring up the next, so this goes on until none is left. OK is
  // preferred, which means that questions are agreed to and plain notices closed.
  while (Visible("GAlertBox/Panel"))
    Press(Visible("GAlertBox/Panel/OK") ? "GAlertBox/Panel/OK" : "GAlertBox/Panel/Close");
}

QString Journey::LoginClass() {
  return ProjectInfo::Instance()->isPublic ? "LobbyLoginPublic" : "LobbyLogin";
}

void Journey::Begin(const QString& config, const QStringList& settings) {
  QStringList options = {"--local", "--settings", Config(config), "--seed", QString::number(seed)};
  for (const QString& setting : settings) options << "--set" << setting;
  Launch(options);
  if (const QString traffic = qEnvironmentVariable("CARDROOM_TRAFFIC"); !traffic.isEmpty())
    KeepTraffic(traffic);
}

void Journey::ReachCredentials() {
  Step(kCurtainSeconds);
  if (Device::IsBrowser()) {
    // Each prompt is pressed only if it shows, in this order, as pressing one may reveal the next.
    for (const char* prompt : {"Intro.webglMobileStarter", "Intro.tabScreen", "Intro/PageStandIn"}) {
      if (Visible(prompt)) Press(prompt);
    }
  }
  if (ProjectInfo::Instance()->isPublic) {
    const QString needsCheck = "LobbyLoginPublic.testifyNeedPanel";
    const QString choice = "LobbyLoginPublic.selectPanel";
    Await("the public sign-in", [&] { return Visible(needsCheck) || Visible(choice); });
    if (Visible(needsCheck))
      Do({{needsCheck + "/Go"}, {"StandInBrowser/Panel/Close"}, {"LobbyLoginPublic.testifyPanel/Done"}});
    Press(choice + "/Normal");
    if (Visible("ServiceInfo/Panel")) Do({{"ServiceInfo.totalToggle"}, {"ServiceInfo/Panel/OK"}});
  }
  Await("the login panel", [this] { return Visible(LoginClass() + ".idField"); });
  Step(kSlideSeconds);
}

void Journey::Register() {
  const QString form = "WindowRegisterUser/Panel/";
  Do({{LoginClass() + "/Panel/Register"},
      {form + "ID", kId},
      {form + "Nick", kNick},
      {form + "Password", kPassword},
      {form + "Confirmation", kPassword},
      {form + "Exchange", kExchangePassword},
      {form + "Phone", "01012345678"},
      {form + "Bank", "은행"},
      {form + "Account", "12-34"},
      {form + "Holder", "홍길동"},
      {form + "NoCode"}});
  // The alerts that a button raises are answered before the next is pressed, so that none is left
  // over it.
  for (const char* button : {"CheckID", "CheckNick", "OK"}) {
    Press(form + button);
    AgreeToAlerts();
  }
}

void Journey::SignInWith(const QString& id, const QString& password) {
  const QString panel = LoginClass() + "/Panel/";
  Do({{panel + "ID", id}, {panel + "Password", password}, {panel + "Login"}});
  AwaitScene(kLobbyScene);
  if (Visible("WindowPopupImg/Panel")) Press("WindowPopupImg/Panel/Close");
}

void Journey::SignInAsOperator() { SignInWith(kOperator, kOperatorPassword); }

void Journey::ResetOperator() {
  // The clock moves before the wallet is filled, so that whatever a game ending meanwhile pays or
  // takes is overwritten.
  Server().clock.Advance(kLongestLeftGameSeconds);
  Server().accounts.FindById(kOperator)->money = kOperatorWallet;
}

QList<Journey::Errand> Journey::Errands(const QString& exchangePassword) {
  const QString notices = "LobbyMain/Dialogs/Notice";
  const QString events = "LobbyMain/Dialogs/Events";
  const QList<Action> purchase = {
      {"ShopDlg/Panel/gold_1"}, {"GAlertBox/Panel/OK"}, {"StandInStore/Panel/Pay"}};
  // An errand without actions only opens and closes its dialog, and one without a page names no
  // call to check. The shop's purchase is made on phones only; elsewhere its list of actions is
  // empty.
  QList<Errand> errands = {
      {"Dock/Shop", "ShopDlg/Panel", Device::IsPhone() ? purchase : QList<Action>()},
      {"Dock/Receipt", "MyReceiptDlg/Panel"},
      {"Dock/GiftTo",
       "GiftToDlg/Panel",
       {{"GiftToDlg.toUserIdInput", "demo"},
        {"GiftToDlg.moneyInput", "1000"},
        {"GiftToDlg.passInput", exchangePassword},
        {"GiftToDlg/Panel/Apply"}},
       "GiftTo.aspx"},
      {"Dock/PointChange",
       "PointChange/Panel",
       {{"PointChange.m2pInput", "10000"}, {"PointChange/Panel/ToPoints/Change"}}},
      {"Dock/Charge",
       "ChargeDlg/Panel",
       {{"ChargeDlg.depositInput", "Kim"}, {"ChargeDlg.moneyInput", "20000"}, {"ChargeDlg.chargeButton"}},
       "ChargePage.aspx"},
      {"Dock/GameLog", "GameLogDlg/List"},
      {"Dock/HallOfFame", "HallOfFameDlg/Panel"},
      {"Dock/MyChildren", "MyChildrenDlg/Panel"},
      {"Dock/Notice",
       notices + "/Panel",
       {{notices + "/Panel/Rect/Root/1/Button"}, {notices + "View/Panel/ButtonPrev"}},
       "NoticeView.aspx"},
      {"Dock/Events", events + "/Panel", {}, "NoticeList.aspx"},
      {"Dock/Banner", "WindowBanner", {{"WindowBanner/Next"}}},
      {"Dock/QnA", "QnAListDlg/Panel", {}, "QnAList.aspx"},
      {"Header/MyMessage", "MyMessageDlg/Panel", {}, "NoteList.aspx"},
      {"Header/Setup", "WindowSetup/Panel", {{"WindowSetup/Panel/Felt/Choices/1"}, {"WindowSetup/Panel/OK"}}},
      {"Selector/Casino", "WindowCasino/Panel", {{"WindowCasino/Panel/Evol"}}, "Tolm/TolmSend.aspx"},
      {"Dock/Outcome",
       "OutcomeDlg/Panel",
       {{"OutcomeDlg.bankInput", "Bank"},
        {"OutcomeDlg.accountInput", "12-34"},
        {"OutcomeDlg.depositInput", "Kim"},
        {"OutcomeDlg.passInput", exchangePassword},
        {"OutcomeDlg.outMoneyInput", "10000"},
        {"OutcomeDlg.outcomButton"}},
       "OutcomPage.aspx"},
  };
  if (!Device::IsBrowser()) errands.append(Errand{"Header/Resolution", "WindowResolution/Panel"});
  return errands;
}

void Journey::Run(const Errand& errand) {
  Press("LobbyMain/" + errand.button);
  // A dialog gets one second here instead of the usual thirty.
  Await(
      errand.panel, [&] { return Visible(errand.panel); }, 1);
  Do(errand.actions);
  AgreeToAlerts();
  // Some actions may already have closed the dialog, and then there is no exit button to press.
  if (Visible(errand.panel)) Press(errand.panel + "/Window/ButtonExit");
}

void Journey::SitAtCashTable() {
  JoinRoom(kSmallHoldemRoom);
  AwaitScene(kTableScene);
  TableVisit::TakeSeat(*driver);
}

void Journey::PlayCashHand() {
  // Looked up by the client's own user id, so this works for whoever is signed in. The reference
  // is to the server's live account, whose count of hands changes while the loop steps frames.
  const server::Account& account = *Server().accounts.FindById(MyInfo::Instance()->userID);
  const int handsBefore = account.Hands();
  // The hand is over once the count differs from the one at the start. The limit is checked before
  // each frame, so a stuck hand throws after 300 seconds instead of looping for ever.
  for (const double latest = Clock::Now() + kLongestHandSeconds; account.Hands() == handsBefore;) {
    if (Clock::Now() > latest) throw DriverError("The hand does not end");
    TableVisit::PlayFrame(*driver);
  }
}

void Journey::LeaveCashTable() {
  Do({{"MainMenu/ButtonMenu"}, {"MainMenu/SubMenus/Right/ButtonExit"}});
  // The way out may have to wait for the hand to end, so it gets 300 seconds, where AwaitScene
  // alone would give up after thirty. The call after it finds the lobby at once and only adds the
  // curtain.
  Await(
      "the lobby", [] { return Scene() == kLobbyScene; }, kLongestHandSeconds);
  AwaitScene(kLobbyScene);
}

void Journey::EnterSitAndGo() {
  Do({{"LobbyMain/Selector/SitAndGo"}, {"WindowSitAndGo.root/0/Enter"}, {"GAlertBox/Panel/OK"}});
  AwaitScene(kTableScene);
}

void Journey::EnterTournament() {
  const QString entry = "WindowTournament.rootItem/0/";
  Do({{"LobbyMain/Selector/Tournament"},
      {entry + "Row"},
      {entry + "Card/ButtonApply"},
      {"GAlertBox/Panel/OK"}});
  // Applying may be answered with further alerts, which are cleared before the enter button is
  // pressed.
  AgreeToAlerts();
  Press(entry + "Card/ButtonEnter");
  AwaitScene(kTableScene);
}

void Journey::PlaySitAndGo() {
  const BettingPanel& panel = *FindComponent<BettingPanel>(Among::All);
  const SceneObject won = At("LnBlindUp/WinnerSitAndGo");
  const SceneObject lost = At("LnBlindUp/ExitSitAndGo");
  // Serves as both player and end condition: the wait calls it again and again, and it acts
  // whenever the panel asks for an action. If a raise is possible it picks all-in and confirms
  // with the raise button; otherwise it checks, or calls when there is no check.
  const auto play = [&] {
    if (panel.action) {
      const BettingElement& controls = *panel.bettingElement;
      if (controls.raiseButton.IsInteractable()) {
        driver->Click(controls.allinButton);
        driver->Click(controls.raiseButton);
      } else {
        driver->Click(controls.checkButton.IsActive() ? controls.checkButton : controls.callButton);
      }
    }
    return won.IsActive() || lost.IsActive();
  };
  Await("the end of the sit-and-go", play, kLongestGameSeconds);
}

void Journey::EnterMatgoRoom() {
  OpenOnline();
  Press("KTableCtrl.cpuGameButton");
}

void Journey::PlayMatgoGame() { PlayGame(OnlineRules(), Player::Clicks); }

void Journey::LeaveMatgoRoom() {
  const QString rematch = "KMessageBox/SelectRematch/Panel";
  Press("KMatgoScore/Panel/ButtonClose");
  // A player who has lost everything is not asked.
  Await("the rematch question", [&] { return Scene() == kLobbyScene || Visible(rematch); });
  Step(kSlideSeconds);
  // The scene is read again because the wait also ends in the lobby, where there is no question to
  // turn down.
  if (Scene() == kTableScene) Press(rematch + "/Button2");
  AwaitScene(kLobbyScene);
}
