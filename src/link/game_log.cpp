/*
 * Writes log texts to a file or sends them to the server, masking the user's passwords and the
 * admin code first. SetRoot and WriteLog do nothing unless `use` is set, while WriteLogDB sends
 * regardless of it.
 */
#include "link/game_log.h"

#include <QDir>

#include "link/channels.h"
#include "platform/prefs.h"
#include "protocol/packet_writer.h"
#include "shell/language/multi_language.h"
#include "shell/scenes/alert_box.h"
#include "shell/state/game_setting.h"
#include "shell/state/my_info.h"

namespace {

constexpr int kErrorUploadId = 30003;

QString WithoutSecrets(QString text) {
  const MyInfo& me = *MyInfo::Instance();
  for (const QString& secret : {me.password, me.loginPass, GameSetting::Instance()->adminCode}) {
    // An empty search text matches between all characters, so replacing it would fill the log with
    // stars.
    if (secret.isEmpty()) continue;
    // Inside an address a secret stands escaped.
    const QString escaped = QUrl::toPercentEncoding(secret);
    // A secret "a b" is masked as "a%20b", as "a+b" and as it stands.
    for (const QString& form : {escaped, QString(escaped).replace("%20", "+"), secret})
      text.replace(form, "***");
  }
  return text;
}

}  // namespace

QString GameLog::Folder() const {
  if (!folder.isEmpty()) return folder;
#ifdef Q_OS_WIN
  return "C:\\QuentaErrorLogs";
#else
  return QDir(Prefs::Folder()).filePath("ErrorLogs");
#endif
}

void GameLog::SetRoot() {
  if (use) Instance()->file_.Append(Instance()->Folder(), "The log is on");
}

void GameLog::WriteLog(const QString& str) {
  if (!use) return;
  const QString where = Instance()->Folder();
  Instance()->file_.Append(where, WithoutSecrets(str));
  Alert(Translate("에러가발생했습니다. %1로 이동하여 로그파일을 제출바랍니다.").arg(where));
}

void GameLog::WriteLogDB(const QString& str) {
  // The user's id is put in front after the masking, so the masking cannot alter it.
  const QString data = MyInfo::Instance()->userID + ":" + WithoutSecrets(str);
  SendOn(0, PacketWriter(kErrorUploadId).Add("data", data).ToText());
}
