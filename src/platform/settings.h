#pragma once

#include <QObject>
#include <QStringList>
#include <stdexcept>

// Says what is wrong with a setting or an option, and names it.
class SettingsError : public std::runtime_error {
 public:
  explicit SettingsError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// Settings replace the scene values of components, by class and field. Beside those there are two of the
// platform's own: "platform" (phone, desktop or browser) and "window" (a fixed size such as "2400x1080").
namespace Settings {

// Takes --settings FILE and --set KEY=VALUE from `arguments` and returns the rest. Every QML module must have
// been imported, so that its classes are known. Throws SettingsError.
QStringList Load(const QStringList& arguments);

// Writes the settings of the component's class and base classes into it.
void ApplyTo(QObject& component);

// The component class of that name, with or without its namespace; null when there is none.
const QMetaObject* ComponentClass(const QString& name);

}  // namespace Settings
