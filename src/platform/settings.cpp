/*
 * Turns settings files and command-line assignments into a list of typed field values, and writes
 * these into components on request. Load sends each entry through Set, which finds the class and
 * the property by name, converts the value and appends the result to fieldValues. ApplyTo walks
 * that list in order, so the last entry for a field wins, and a component gets only what was
 * loaded before the call. The keys platform and window bypass the list and take effect at once.
 */
#include "platform/settings.h"

#include <QtQml/private/qqmlmetatype_p.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QRegularExpression>

#include "platform/command_line.h"
#include "platform/component.h"
#include "platform/device.h"
#include "platform/screen.h"

namespace Settings {
namespace {

struct FieldValue {
  const QMetaObject* type;
  QMetaProperty field;
  QVariant value;
};

std::vector<FieldValue> fieldValues;

const QString kFileOption = "--settings";
const QString kSetOption = "--set";

// The value itself is left out of the message: it may be a secret.
[[noreturn]] void RefuseValue(const QString& key) { throw SettingsError("Bad value for the setting " + key); }

[[noreturn]] void RefuseKey(const QString& key) { throw SettingsError("Unknown setting " + key); }

// Gives nothing when the value does not fit the field, and Set then refuses it. Enum fields take
// the name of a value, not its number; booleans take just true or false, so 1 is refused.
std::optional<QVariant> Convert(QVariant value, const QMetaProperty& field) {
  const QString text = value.toString();
  if (field.isEnumType()) {
    bool known = false;
    const int number = field.enumerator().keyToValue(qUtf8Printable(text), &known);
    return known ? std::optional<QVariant>(number) : std::nullopt;
  }
  switch (field.typeId()) {
    case QMetaType::Bool:
      return text == "true" || text == "false" ? std::optional<QVariant>(text == "true") : std::nullopt;
    case QMetaType::Int:
    case QMetaType::Float:
    case QMetaType::Double:
      // Through the text, so that 1.5 is no integer and true is no number.
      value = text;
      break;
    default:
      break;
  }
  const bool isObject = field.metaType().flags().testFlag(QMetaType::PointerToQObject);
  return !isObject && value.convert(field.metaType()) ? std::optional(value) : std::nullopt;
}

void SetPlatform(const QString& name) {
  static const QHash<QString, Device::Kind> kKinds = {
      {"phone", Device::Kind::Phone}, {"desktop", Device::Kind::Desktop}, {"browser", Device::Kind::Browser}};
  if (!kKinds.contains(name)) RefuseValue("platform");
  Device::SetKind(kKinds[name]);
}

void SetWindow(const QString& size) {
  // Each side has three or four digits and no leading zero: 2400x1080 passes, 90x1080 does not.
  const QRegularExpressionMatch sides = QRegularExpression(R"(^([1-9]\d{2,3})x([1-9]\d{2,3})$)").match(size);
  if (!sides.hasMatch()) RefuseValue("window");
  Screen::FixSize({sides.captured(1).toInt(), sides.captured(2).toInt()});
}

void Set(const QString& key, const QVariant& value) {
  if (key == "platform") return SetPlatform(value.toString());
  if (key == "window") return SetWindow(value.toString());

  // For Outer.Inner.power the class is Outer.Inner and the property power. A key without a dot
  // leaves the class name empty and ends in RefuseKey.
  const QMetaObject* const type = ComponentClass(key.section('.', 0, -2));
  const int index = type ? type->indexOfProperty(qUtf8Printable(key.section('.', -1))) : -1;
  // The properties of QObject itself, such as objectName, have the lowest indexes, so one
  // comparison refuses both them and the -1 of a failed lookup.
  if (index < QObject::staticMetaObject.propertyCount()) RefuseKey(key);
  // A property declared DESIGNABLE false belongs to the scene alone.
  if (!type->property(index).isDesignable()) RefuseKey(key);
  const std::optional<QVariant> converted = Convert(value, type->property(index));
  if (!converted) RefuseValue(key);
  fieldValues.push_back({type, type->property(index), *converted});
}

void ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw SettingsError("Cannot read the settings file " + path);
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
  if (!document.isObject()) throw SettingsError("The settings file " + path + " is not a JSON object");

  // The map is sorted by key, so the order within the file does not count. A key Lamp.power and an
  // object Lamp that holds power set the same field; the dotted key sorts later and wins.
  const QVariantMap entries = document.object().toVariantMap();
  for (const auto& [key, value] : entries.asKeyValueRange()) {
    if (value.typeId() != QMetaType::QVariantMap) {
      Set(key, value);
      continue;
    }
    if (!ComponentClass(key)) RefuseKey(key);
    const QVariantMap fields = value.toMap();
    for (const auto& [field, fieldValue] : fields.asKeyValueRange()) Set(key + "." + field, fieldValue);
  }
}

}  // namespace

QList<Option> Options() {
  return {{kFileOption, "FILE", "read the settings of a JSON file; a later file wins"},
          {kSetOption, "Class.field=value", "set one setting, after the files; also platform= and window="}};
}

void Load(const CommandLine& options) {
  for (const QString& file : options.Values(kFileOption)) ReadFile(file);
  for (const QString& assignment : options.Values(kSetOption)) {
    if (!assignment.contains('=')) RefuseValue(assignment);
    // Only the first equals sign splits: Lamp.text=a=b gives the value a=b.
    Set(assignment.section('=', 0, 0), assignment.section('=', 1));
  }
}

void ApplyTo(QObject& component) {
  for (const auto& [type, field, value] : fieldValues) {
    if (type->cast(&component)) field.write(&component, value);
  }
}

const QMetaObject* ComponentClass(const QString& name) {
  // Filled on first use and then kept, so types registered later stay unknown. While it is empty,
  // each call searches again.
  static QHash<QString, const QMetaObject*> classes;
  if (classes.isEmpty()) {
    for (const QQmlType& qmlType : QQmlMetaType::qmlAllTypes()) {
      const QMetaObject* const type = qmlType.baseMetaObject();
      if (!type || !type->inherits(&Component::staticMetaObject)) continue;
      // A class N::Lamp is entered both as N.Lamp and as Lamp.
      const QString className = QString(type->className()).replace("::", ".");
      classes.insert(className, type);
      classes.insert(className.section('.', -1), type);
    }
  }
  return classes.value(name);
}

}  // namespace Settings
