#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace Matgo {

// "3,17,40,": the form of hands, the floor and hints.
QString ListText(const QList<int>& numbers);

// "3,17,40": the form of a question's data and of the mission.
QString JoinedText(const QList<int>& numbers);

// Reads either form; nothing when an entry is not a number.
std::optional<QList<int>> ParseList(const QString& text);

}  // namespace Matgo
