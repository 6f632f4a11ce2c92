#pragma once

#include <QString>

inline constexpr char kRemovalSent[] = "명령을 전송했습니다.";

bool IsOperator();

// Sends an operator's "command,name". False when it does not: the user is no operator, or, as an alert then
// says, the name is empty or holds a comma, which would change the command.
bool SendRemoval(int channel, const QString& command, const QString& name);
