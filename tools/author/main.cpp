/*
 * Runs one operation of an authoring tool on one of the client's scenes. The words before the
 * first option are the scene, the operation and its arguments; the rest goes to a Driver, which
 * starts the client with that scene as SceneMgr.startScene. The tools' QML is then loaded under
 * the scene's root, which must come before the call, since the driver finds the tools among the
 * scene's components.
 */
#include <iostream>

#include "driver/driver.h"
#include "platform/log.h"
#include "platform/stage.h"
#include "shell/scenes/scene_mgr.h"

namespace {

constexpr char kUsage[] =
    R"(usage: cardroom-author SCENE OPERATION [ARGUMENT...] [--settings FILE] [--set KEY=VALUE]

Loads a scene (Intro, Lobby, Holdem, Matgo, Monitor, ...) without starting it and runs one operation on it:
  OutputTextTool.FindTexts true|false
  AllStartSetting.GetObjs | SetObjs
  KeySoundSetting.SetClickSound | DeleteClickSound
  NullTextSetting.SettingFont | SettingForceFont | FindNullFont | SettingInputFontSize
  UIScrollSetting.ChangeScrollBarSprites | ChangeScrollBarWidth | ChangeScrollRectSprite
  UISetting.CreateWindows
  UITextFontSetting.ChangeInputField | DeleteOldInputFields | ChangeInputFieldFonts

Files go to the folder that the setting AuthoringTool.folder names (./authoring by default).
)";

}  // namespace

int main(int argc, char** argv) {
  QStringList options(argv + 1, argv + argc);
  QVariantList words;
  while (!options.isEmpty() && !options.first().startsWith("--")) words.append(options.takeFirst());
  if (words.size() < 2) {
    std::cerr << kUsage;
    return 2;
  }

  try {
    Driver driver(options << "--set"
                          << "SceneMgr.startScene=" + words[0].toString());
    Stage::Instance().Load(QUrl("qrc:/qml/Cardroom/Extras/AuthoringTools.qml"),
                           SceneMgr::Instance()->CurrentRoot());
    const QVariant succeeded = driver.Call(words[1].toString(), words.mid(2));
    // An operation that returns nothing gives an invalid value and counts as success; a returned
    // false gives 1.
    return !succeeded.isValid() || succeeded.toBool() ? 0 : 1;
  } catch (const std::exception& failure) {
    Log::Error(failure.what());
    return 2;
  }
}
