/*
 * Checks that the user is an operator before looking at the name, so other users get false without
 * an alert, then sends command and name joined by a comma.
 */
#include "link/removal_command.h"

#include "link/channels.h"
#include "protocol/messages.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/my_info.h"

bool IsOperator() { return MyInfo::Instance()->manager > 0; }

bool SendRemoval(int channel, const QString& command, const QString& name) {
  if (!IsOperator()) return false;
  if (name.isEmpty() || name.contains(',')) {
    Alert("이름을 입력하세요");
    return false;
  }
  SendOn(channel, WRITE_PT_COMMAND(0, command + "," + name));
  return true;
}
