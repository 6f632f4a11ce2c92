// Driver: the line protocol.
#include <QJsonArray>

#include "driver/driver.h"
#include "hangul/hangul.h"
#include "protocol/messages.h"
#include "shell/scenes/scene_mgr.h"

namespace {

// A missing key fails just as a number does, but an empty text passes.
QString TextOf(const QJsonObject& command, const QString& key) {
  if (!command[key].isString()) throw DriverError(key + " needs a text");
  return command[key].toString();
}

double SecondsOf(const QJsonValue& value) {
  constexpr double kLongest = 1e6;
  // Zero is allowed and still runs one frame, as Step() never runs fewer. At the default frame
  // length the upper limit comes to 60 million frames.
  if (!value.isDouble() || value.toDouble() < 0 || value.toDouble() > kLongest)
    throw DriverError("step needs seconds");
  return value.toDouble();
}

QString Compose(const QString& keys) {
  // A fresh composer for each command, so no half-built syllable carries over from the one before.
  VuHangulLibrary::Hangul composer;
  for (const QChar key : keys) composer.Input(key);
  return composer.Text();
}

QJsonObject Describe(const SceneObject& object) {
  QJsonArray children;
  for (const SceneObject& child : object.Children()) children.append(child.Name());
  return {{"visible", object.IsActiveInHierarchy()},
          {"text", object.Text()},
          {"sprite", Driver::SpriteName(object.GetSprite())},
          {"children", children}};
}

QJsonObject DescribeScreen(const QList<Driver::ShownText>& shown) {
  QJsonArray texts;
  for (const auto& [path, text] : shown) texts.append(QJsonArray{path, text});
  return {{"scene", SceneMgr::Instance()->CurrentScene()}, {"texts", texts}};
}

}  // namespace

// Turns every standard exception into an answer, so a bad command does not end the session.
// Settling is inside the try as well, and a command that throws skips it.
QJsonObject Driver::Execute(const QJsonObject& command) {
  try {
    QJsonObject answer = Answer(command);
    if (lockstep_) Settle();
    answer["ok"] = true;
    return answer;
  } catch (const std::exception& failure) {
    return {{"ok", false}, {"error", failure.what()}};
  }
}

// The first key found in this order decides the command; the other keys are its parameters or are
// ignored. Commands that read return their answer at once, while those that act fall through to
// the empty object, so a click that works is answered with just "ok".
QJsonObject Driver::Answer(const QJsonObject& command) {
  if (command.contains("read")) return Describe(Resolve(TextOf(command, "read")));
  if (command.contains("compose")) return {{"text", Compose(TextOf(command, "compose"))}};
  if (command.contains("screen")) return DescribeScreen(Texts());
  if (command.contains("sent")) return {{"texts", QJsonArray::fromStringList(TakeSent())}};
  if (command.contains("recode")) return {{"text", Recode(Packet(TextOf(command, "recode")))}};
  if (command.contains("call")) {
    const QJsonValue result =
        QJsonValue::fromVariant(Call(TextOf(command, "call"), command["args"].toArray().toVariantList()));
    // An operation without a return value gives null here, and the answer then has no "result" at
    // all.
    return result.isNull() ? QJsonObject() : QJsonObject{{"result", result}};
  }

  if (command.contains("step")) {
    Step(SecondsOf(command["step"]));
  } else if (command.contains("click")) {
    Click(TextOf(command, "click"));
  } else if (command.contains("type")) {
    Type(TextOf(command, "type"), TextOf(command, "text"));
  } else if (command.contains("key")) {
    Key(TextOf(command, "key"));
  } else if (command.contains("scroll")) {
    // One notch when the number is missing or not whole.
    Scroll(Resolve(TextOf(command, "scroll")), command["notches"].toInt(1));
  } else if (command.contains("receive")) {
    Receive(TextOf(command, "receive"));
  } else if (command.contains("shot")) {
    Shot(TextOf(command, "shot"));
  } else {
    throw DriverError("unknown command");
  }
  return {};
}
