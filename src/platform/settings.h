#pragma once

#include <QObject>
#include <QStringList>
#include <stdexcept>

struct Option;
class CommandLine;

// Says what is wrong with a setting or an option, and names it.
class SettingsError : public std::runtime_error {
 public:
  explicit SettingsError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

// Settings replace the scene values of components, by class and field. Beside those there are two of the
// platform's own: "platform" (phone, desktop or browser) and "window" (a fixed size such as "2400x1080").
namespace Settings {

// --settings FILE and --set KEY=VALUE, which may each be given more than once.
QList<Option> Options();

// Reads the files of --settings and then the values of --set, each in turn. Every QML module must have been
// imported, so that its classes are known. Throws SettingsError.
void Load(const CommandLine& options);

// Writes the settings of the component's class and base classes into it.
void ApplyTo(QObject& component);

// The component class of that name, with or without its namespace; null when there is none.
const QMetaObject* ComponentClass(const QString& name);

}  // namespace Settings
