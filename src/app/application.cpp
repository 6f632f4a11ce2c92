/*
 * Puts the client together in the constructor: data folder, settings, lasting services, first
 * scene and at last the window. The stage is a member and so exists before the constructor's body
 * runs. The steps pass their results on through shared singletons and static classes, so their
 * order matters: the settings are loaded before the services, and the start scene is checked
 * before it is set.
 */
#include "app/application.h"

#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>

#include "link/intro.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "shell/scenes/scene_mgr.h"
#include "shell/state/my_info.h"
#include "shell/state/project_info.h"
#include "shell/state/project_setting.h"

namespace {

constexpr QSize kFirstWindowSize(1280, 720);
constexpr QSize kIconSize(64, 64);
const QUrl kServices("qrc:/qml/Cardroom/App/Main.qml");
// The start scene, unless the settings name another.
const QUrl kFirstScene("qrc:/qml/Cardroom/App/IntroScene.qml");

// Settings may name any component, and a layer's components are known only once its module has been imported.
void ImportEveryLayer(QQmlEngine& engine) {
  QByteArray source = "import QtQml\n";
  for (const char* layer : {"Platform", "Shell", "Link", "Holdem", "Matgo", "Dialogs", "Lobby", "Extras"}) {
    source += QByteArray("import Cardroom.") + layer + "\n";
  }
  QQmlComponent imports(&engine);
  imports.setData(source + "QtObject {}", {});
  if (imports.isError()) Log::Error(imports.errorString());
}

// "Intro" is looked up as ":/qml/Cardroom/App/IntroScene.qml" among the built-in resources.
void RequireScene(const QString& setting, const QString& name) {
  if (!QFile::exists(":/qml/Cardroom/App/" + name + "Scene.qml"))
    throw SettingsError("Bad value for the setting " + setting);
}

}  // namespace

void Application::PrepareProcess() {
  Log::CaptureQtMessages();
  QCoreApplication::setApplicationName("Cardroom");
  QCoreApplication::setApplicationVersion("1.0");
  // Frames are drawn on the main thread, right after the steps that changed them.
  qputenv("QSG_RENDER_LOOP", "basic");
}

QList<Option> Application::Options() { return Settings::Options(); }

QString Application::Usage(const QString& program, const QList<Option>& more) {
  return CommandLine::Usage(program, Options() + more, Intro::ArgumentsUse());
}

// Called while the stage is being made, before the settings are read, so it can name only the
// default first scene.
QList<QUrl> Application::FilesToLoadEarly() { return {kServices, kFirstScene}; }

Application::Application(const CommandLine& options, const QString& home) {
  Prefs::Open(home);
  Screen::SetResolution(kFirstWindowSize, false);
  ImportEveryLayer(stage.Engine());
  Settings::Load(options);
  // The program's path goes first, as in argv, followed by the arguments that are not options.
  Device::SetArguments(QStringList{QCoreApplication::applicationFilePath()} + options.Positional());

  // Nothing below works without the services, and qFatal ends the process instead of throwing.
  if (!stage.Load(kServices, stage.Kept())) qFatal("The services did not load");
  RequireScene("SceneMgr.startScene", SceneMgr::Instance()->startScene);
  Screen::SetPortrait(ProjectInfo::Instance()->IsPortrait());
  MyInfo::envInfo.SoundOpen();
  Audio::SetVolume(static_cast<float>(MyInfo::envInfo.sound));
  SceneMgr::Instance()->SetScene(kStartScene);

  QQuickWindow& window = stage.Window();
  window.setTitle(ProjectSetting::Instance()->appName);
  window.setIcon(QPixmap::fromImage(Assets::Render(ProjectSetting::Instance()->appIcons, kIconSize)));
  stage.PolishNow();
  // Shown last, so that the window appears with its title, icon and first scene in place.
  window.show();
}
