#include "platform/command_line.h"

#include "platform/settings.h"

namespace {

const QString kOptionMark = "--";
constexpr qsizetype kOptionColumn = 30;

}  // namespace

CommandLine::CommandLine(const QStringList& arguments, const QList<Option>& known) {
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (!argument.startsWith(kOptionMark)) {
      positional_.append(argument);
      continue;
    }
    if (argument == kHelp) {
      values_[kHelp].append(QString());
      continue;
    }
    const auto option = std::ranges::find(known, argument, &Option::name);
    if (option == known.end()) throw SettingsError("Unknown option " + argument);
    if (option->value.isEmpty()) {
      values_[argument].append(QString());
    } else if (++i < arguments.size()) {
      values_[argument].append(arguments[i]);
    } else {
      throw SettingsError(argument + " needs a value");
    }
  }
}

std::optional<QString> CommandLine::Value(const QString& name) const {
  const QStringList values = Values(name);
  return values.isEmpty() ? std::nullopt : std::optional(values.last());
}

QString CommandLine::Usage(const QString& program, const QList<Option>& known, const QString& more) {
  QString text = "usage: " + program + " [OPTION...] [ARGUMENT...]\n\n";
  for (const Option& option : known + QList<Option>{{kHelp, {}, "print this and exit"}}) {
    const QString form = (option.name + " " + option.value).trimmed();
    text += "  " + form.leftJustified(kOptionColumn - 1) + " " + option.use + "\n";
  }
  return more.isEmpty() ? text : text + "\n" + more;
}
