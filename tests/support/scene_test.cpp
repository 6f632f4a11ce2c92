/*
 * Runs the whole client inside a test. Launch hooks the log and creates the driver, ReachLogin and
 * SignIn go on to the lobby, and the stepping helpers move the client frame by frame while Receive
 * and Sent play the server's side. Other helpers search the item tree for buttons that are hard to
 * touch or for things drawn over an object. An error line that was not allowed fails the test, and
 * TearDown takes a picture of a failed one before the client goes.
 */
#include "support/scene_test.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "lobby/news/window_popup_img.h"
#include "platform/stage.h"
#include "protocol/messages.h"
#include "shell/scenes/alert_box.h"
#include "shell/scenes/scene_mgr.h"

namespace {

// In canvas units, about 5 mm across a phone held upright: the size of a dialog's close button.
constexpr qreal kFingertip = 80;

// Any clipping ancestor below the screen counts as a list, whose items may rightly lie outside the
// visible part.
bool InAScrollingList(const QQuickItem& item, const QQuickItem& screen) {
  for (const QQuickItem* above = item.parentItem(); above && above != &screen; above = above->parentItem()) {
    if (above->clip()) return true;
  }
  return false;
}

// The items under `item` that draw something, in the order in which they are drawn.
void AppendDrawn(QQuickItem& item, QList<QQuickItem*>& drawn) {
  // Both conditions hide the children as well, so the whole branch is skipped.
  if (!item.isVisible() || item.opacity() == 0) return;
  QList<QQuickItem*> children = item.childItems();
  // Siblings of equal z keep their order, as in Qt Quick, hence the stable sort. Children with a
  // negative z are drawn before their parent: with z of 1, -1 and 0 the order is -1, the item, 0,
  // 1.
  std::ranges::stable_sort(children, {}, &QQuickItem::z);
  const auto front = std::ranges::find_if(children, [](const QQuickItem* child) { return child->z() >= 0; });
  for (auto child = children.begin(); child != front; ++child) AppendDrawn(**child, drawn);
  if (item.flags().testFlag(QQuickItem::ItemHasContents)) drawn.append(&item);
  for (auto child = front; child != children.end(); ++child) AppendDrawn(**child, drawn);
}

// Reads the accounts from the server's own settings, so tests need only an id. An unknown id or
// unreadable file gives an empty text.
QString PasswordOf(const QString& id) {
  QFile settings(ProgramFolder() + "/config/server.json");
  settings.open(QFile::ReadOnly);
  const QJsonArray accounts = QJsonDocument::fromJson(settings.readAll())["accounts"].toArray();
  for (const QJsonValue& account : accounts) {
    if (account["id"] == id) return account["password"].toString();
  }
  return {};
}

}  // namespace

// Taken from the running program and not from the working folder, so tests can be started from
// anywhere. The path exists on Linux only.
QString ProgramFolder() { return QFileInfo(QFile::symLinkTarget("/proc/self/exe")).path(); }

const PhoneScreen kPhoneScreens[4] = {{"Tall", "1080x2400", "Potrait"},
                                      {"UprightTablet", "1536x2048", "Potrait"},
                                      {"Wide", "2400x1080", "Landscape"},
                                      {"LyingTablet", "2048x1536", "Landscape"}};

QStringList PhoneScreen::Options() const {
  return {"--set", "platform=phone",
          "--set", "window=" + window,
          "--set", "GameSetting.orientation=" + orientation,
          "--set", "GameSetting.defaultLanguage=mon"};
}

QStringList SceneTest::UntouchableButtons() {
  QQuickItem& screen = *Stage::Instance().Root().Item();
  const QRectF onScreen(0, 0, screen.width(), screen.height());
  QStringList found;
  for (const SceneObject& object : Stage::Instance().Root().Descendants()) {
    if (!object.IsButton() || !object.IsActiveInHierarchy() || !object.IsInteractable()) continue;
    const QSizeF size = object.Size();
    // The shorter side decides: 200 x 60 is reported because 60 is below 80. A button found too
    // small is not checked for its position as well.
    if (std::min(size.width(), size.height()) < kFingertip) {
      found << QString("%1 is %2 x %3").arg(object.Path()).arg(size.width()).arg(size.height());
    } else if (!InAScrollingList(*object.Item(), screen) &&
               !onScreen.contains(object.Item()->mapRectToItem(&screen, {{}, size}))) {
      found << object.Path() + " is off the screen";
    }
  }
  return found;
}

QStringList SceneTest::DrawnOver(const SceneObject& object) {
  QQuickItem& target = *object.Item();
  QList<QQuickItem*> drawn;
  AppendDrawn(*Stage::Instance().Window().contentItem(), drawn);
  // Children may stick out of their parent, so their rectangle is joined to the object's own.
  const QRectF area = target.mapRectToScene(target.childrenRect() | target.boundingRect());
  const auto own = [&](const QQuickItem* item) { return item == &target || target.isAncestorOf(item); };
  QStringList over;
  // Whatever comes before the object's first drawn item lies beneath it and is skipped. If the
  // object draws nothing, the search runs to the end and the result is empty. Overlap is judged by
  // rectangles, so transparent parts count too.
  for (auto later = std::ranges::find_if(drawn, own); later != drawn.end(); ++later) {
    QQuickItem& item = **later;
    if (!own(&item) && item.mapRectToScene(item.boundingRect()).intersects(area)) {
      over << SceneObject(&item).Path() + " " + item.metaObject()->className();
    }
  }
  return over;
}

void SceneTest::Launch(const QStringList& options) {
  Log::SetQuiet(true);
  // Hooked before the driver is made, so that errors during start-up are noticed as well.
  Log::AddHook(&hookContext_,
               [this](const QString& text, const QString&, LogType type) { NoteLine(text, type); });
  driver = std::make_unique<Driver>(options);
}

void SceneTest::ReachLogin(const QStringList& options) {
  if (!driver) Launch(options + QStringList{"--local"});
  ASSERT_TRUE(StepUntil([this] { return Visible("LobbyLogin.idField"); }));
}

void SceneTest::SignIn(const QString& id, const QStringList& options) {
  // Set before the lobby appears, so that the popup counts as opened already and does not cover
  // it.
  WindowPopupImg::opened = true;
  ReachLogin(options);
  At("LobbyLogin.idField").SetText(id);
  At("LobbyLogin.passField").SetText(PasswordOf(id));
  driver->Call("LobbyLogin.PressLogin");
  // The text after << is evaluated only on failure, so an alert is taken and closed only then.
  ASSERT_TRUE(StepUntil([] { return Scene() == kLobbyScene; })) << TakeAlert().toStdString();
  driver->StepFrame();
}

void SceneTest::Receive(const QString& text) {
  driver->Receive(text);
  // Gives the client a frame to act on the message before the caller looks.
  driver->StepFrame();
}

QStringList SceneTest::Sent() {
  QStringList texts = driver->TakeSent();
  // Heartbeats depend on elapsed time and would make exact comparisons unsteady.
  texts.removeIf([](const QString& text) { return Packet(text).Id() == PT_HEART_BEAT; });
  return texts;
}

QList<Packet> SceneTest::SentWithId(int id) {
  QList<Packet> packets;
  // This empties the queue, so messages with other ids are gone for a later call.
  for (const QString& text : driver->TakeSent()) {
    if (Packet packet(text); packet.Id() == id) packets.append(packet);
  }
  return packets;
}

QString SceneTest::Config(const QString& name) { return ProgramFolder() + "/config/" + name + ".json"; }

SceneObject SceneTest::Build(const QByteArray& qml) {
  QQmlComponent pattern(&Stage::Instance().Engine());
  pattern.setData("import QtQuick; import Cardroom.Platform; import Cardroom.Shell\n" + qml,
                  QUrl("qrc:/test.qml"));
  // Placed under the kept part of the stage and not under the current scene.
  return SceneObject::Instantiate(&pattern, Stage::Instance().Kept());
}

bool SceneTest::StepUntil(const std::function<bool()>& done, double seconds) {
  // The deadline is in the client's time. The condition is tested once more after the last frame,
  // before giving up.
  for (const double deadline = Clock::Now() + seconds; !done(); driver->StepFrame()) {
    if (Clock::Now() >= deadline) return false;
  }
  return true;
}

bool SceneTest::Shows(const QString& part) const {
  return std::ranges::any_of(driver->Texts(),
                             [&](const Driver::ShownText& shown) { return shown.text.contains(part); });
}

int SceneTest::Scene() { return SceneMgr::Instance()->CurrentScene(); }

QString SceneTest::TakeAlert() {
  GAlertBox* const box = GAlertBox::Instance();
  if (!box->IsOpened()) return {};
  // Read before the box is closed. A second call finds it shut and returns an empty text.
  const QString text = box->contText.Text();
  box->PressClose();
  return text;
}

void SceneTest::NoteLine(const QString& text, LogType type) {
  log.append(text);
  if (type != LogType::Error && type != LogType::Exception) return;
  // An allowed text need only be part of the line. Allowed errors are still recorded in the log,
  // and an unexpected one marks the test as failed without stopping it.
  if (std::ranges::none_of(allowedErrors_, [&](const QString& part) { return text.contains(part); })) {
    ADD_FAILURE() << "Unexpected error line: " << text.toStdString();
  }
}

void SceneTest::TearDown() {
  if (driver && HasFailure()) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // Names of parameterised tests contain slashes, which would be taken for folders:
    // "Both/ArrangementTest" becomes "Both_ArrangementTest".
    const QString name = QString("%1.%2.png").arg(test.test_suite_name(), test.name()).replace('/', '_');
    QDir(ProgramFolder()).mkdir("failures");
    driver->Shot(ProgramFolder() + "/failures/" + name);
  }
  // Ends the client while the test object is still whole, since the log hook calls back into it.
  // The picture above needs the driver, so this comes last.
  driver.reset();
}
