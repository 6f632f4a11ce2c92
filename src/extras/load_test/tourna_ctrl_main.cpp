#include "extras/load_test/tourna_ctrl_main.h"

#include "shell/scenes/alert_box.h"
#include "shell/web/page.h"
#include "shell/web/www_located.h"

namespace {

constexpr double kSecondsBetweenLogins = 1;

}  // namespace

void TournaCtrlMain::Start() {
  WWWLocated::SetRoot(wwwURL);
  PressTournaInfo();
  userCount.SetText("8");
}

// Without "type=list" the page answers plain records, the current tournament first.
Routine TournaCtrlMain::ReadTourna() {
  const Page page = Page("TournaReadList.aspx").With("user_name", "wopilo01").With("lang", "ko");
  Log::Info(page.Address());
  const HttpReply reply = co_await page.Get();
  const QStringList fields = reply.text.section('#', 0, 0).split(',');
  const std::optional<int> number = ParseInt(fields.first());
  if (fields.size() < 2 || !number) co_return;
  seq = *number;
  Log::Info(QString("ReadTourna SEQ:%1").arg(seq));
  Alert(QString("SEQ:%1").arg(seq));
}

void TournaCtrlMain::PressAllConnect() {
  const std::optional<int> count = ParseInt(userCount.Text());
  if (!count) return Alert("접속할 인원을 숫자로 입력해 주세요.");
  for (int idx = 0; idx < *count; ++idx) {
    const SceneObject row = SceneObject::Instantiate(ctrlItemPref, root);
    row.SetName(QString::number(tournaCtrl_.size()));
    tournaCtrl_.append(row.GetComponent<TournaCtrl>());
    tournaCtrl_.last()->Create(idx, password);
  }
  connecting_.Stop();
  connecting_ = StartRoutine(ConnectAll());
}

Routine TournaCtrlMain::ConnectAll() {
  for (TournaCtrl* client : std::as_const(tournaCtrl_)) {
    client->Channel().readType = WebSocketClient::OneRead;
    co_await client->Channel().ConnectedToServer(webURL);
    client->PressLogin();
    co_await Wait(kSecondsBetweenLogins);
  }
  Alert("커넥션완료");
}
