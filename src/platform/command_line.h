#pragma once

#include <QHash>
#include <QStringList>
#include <optional>

// An option of a program: "--name VALUE", or a switch when `value` is empty. `use` says what it does.
struct Option {
  QString name;
  QString value;
  QString use;
};

// A command line read against the options that its program knows, "--help" among them. An argument that
// begins with "--" is an option, whose value is the next argument; every other one is positional, so that
// a negative number or a password is taken as it is.
class CommandLine {
 public:
  // Throws SettingsError, which names the option that is unknown or lacks its value.
  CommandLine(const QStringList& arguments, const QList<Option>& known);

  // The values of an option in the order given; an empty text for each time that a switch is given.
  QStringList Values(const QString& name) const { return values_.value(name); }
  // The last value given.
  std::optional<QString> Value(const QString& name) const;
  bool Has(const QString& name) const { return values_.contains(name); }
  bool HelpWanted() const { return Has(kHelp); }
  // The arguments that are not options, in order.
  const QStringList& Positional() const { return positional_; }

  // The text that --help prints: the synopsis, a line for each option, then `more`.
  static QString Usage(const QString& program, const QList<Option>& known, const QString& more);

 private:
  static inline const QString kHelp = "--help";

  QHash<QString, QStringList> values_;
  QStringList positional_;
};
