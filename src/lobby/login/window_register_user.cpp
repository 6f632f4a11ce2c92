/*
 * Checks a new member's entries, asks the web back end whether the id and nickname are free, and
 * sends the registration. The complaint methods return the first objection or an empty text; the
 * duplicate checks use those for the names, and PressOK goes through them all. A free answer sets
 * duplicated, which PressOK demands and the reply to a registration clears, so another attempt
 * needs another check. Both requests go to the same page and differ in their action number.
 */
#include "lobby/login/window_register_user.h"

#include "shell/scenes/alert_box.h"
#include "shell/web/page.h"
#include "shell/widgets/panel_tween.h"

namespace {

const QString kBothTaken = "중복된 아이디 닉네임입니다.";
const QString kNickTaken = "중복된 닉네임입니다.";
const QString kSpecialInPassword = "비번에 특수문자 사용불가 합니다.";

// Both bounds are inclusive: with 4 and 9 an id of nine letters passes and one of ten fails, which
// is the "less than 10" of the message.
bool HasLength(const SceneObject& field, int shortest, int longest) {
  return field.Text().size() >= shortest && field.Text().size() <= longest;
}

bool HasHan(const QString& text) {
  // toUcs4 joins surrogate pairs, so Han characters beyond the basic plane, such as U+20000, are
  // found too.
  return std::ranges::any_of(text.toUcs4(),
                             [](char32_t letter) { return QChar::script(letter) == QChar::Script_Han; });
}

}  // namespace

// True is the bad answer, and callers refuse the text on it. The space is in the list, so "ab cd"
// is refused.
bool WindowRegisterUser::CheckIDEnable(const QString& text) {
  return std::ranges::any_of(
      text, [](QChar letter) { return QStringView(u" \"`!#$%&*,./:<>?@[\\]_{}~").contains(letter); });
}

// An empty text passes, so callers check the length first.
bool WindowRegisterUser::IsLatinOnly(const QString& text) {
  constexpr char16_t kHighestLatinCode = 128;
  return std::ranges::all_of(text, [](QChar letter) { return letter.unicode() <= kHighestLatinCode; });
}

void WindowRegisterUser::WindowOpen() {
  OpenPanel(Object().Child(0));
  if (!bankName.isEmpty()) bankField.SetText(bankName);
}

void WindowRegisterUser::PressNo() { Object().Child(0).SetActive(false); }

QString WindowRegisterUser::IdComplaint() const {
  if (!HasLength(idField, 4, 9)) return "아이디는 4글자 이상 10자 미만입니다.";
  if (!IsLatinOnly(idField.Text()) || CheckIDEnable(idField.Text()))
    return "아이디는 영문과 숫자만 가능합니다.";
  return {};
}

QString WindowRegisterUser::NickComplaint() const {
  if (!HasLength(nickField, 4, 7)) return "닉네임은 4글자 이상 8글자 미만입니다.";
  if (HasHan(nickField.Text())) return "한자 사용 불가 합니다";
  if (CheckIDEnable(nickField.Text())) return "닉네임에 특수문자 사용불가 합니다.";
  return {};
}

QString WindowRegisterUser::PasswordComplaint() const {
  const QString password = passField.Text();
  if (!HasLength(passField, 4, 14)) return "암호는 4글자 이상 15자 미만입니다.";
  if (!IsLatinOnly(password)) return "비밀번호는 영문과 숫자만 가능합니다.";
  if (CheckIDEnable(password)) return kSpecialInPassword;
  // With this off, PressOK copies the password into hPassField. These checks must then be skipped,
  // for the last one refuses equal values.
  if (useOutcomePassword) {
    if (!HasLength(hPassField, 4, 14)) return "환전암호는 4글자 이상 15자 미만입니다.";
    if (!IsLatinOnly(hPassField.Text())) return "환전비밀 번호는 영문과 숫자만 가능합니다.";
    if (CheckIDEnable(hPassField.Text())) return kSpecialInPassword;
    if (hPassField.Text() == password) return "환전암호와 비밀번호는 달라야합니다.";
  }
  // A hidden confirmation field cannot hold up the registration.
  if (usePasswordConfirm && passField2.IsActive() && passField2.Text() != password)
    return "암호와 암호확인이 다릅니다.";
  return {};
}

QString WindowRegisterUser::DetailComplaint() const {
  if (usePhone && !HasLength(phoneField, 2, 20)) return "전화번호를 입력하세요.";
  if (useDeposit && !HasLength(bankField, 2, 20)) return "은행명을 입력하세요.";
  if (useDeposit && depositField.Text().isEmpty()) return "예금주를 입력하세요.";
  // With a fixed code the field may stay empty, since PressOK fills it in before sending.
  if (defaultCode.isEmpty() && !HasLength(codeField, 2, 20)) return "코드를 입력하세요.";
  return {};
}

void WindowRegisterUser::PressDuplicated_ID() {
  if (const QString complaint = IdComplaint(); !complaint.isEmpty()) return Alert(complaint);
  StartRoutine(AskWhetherFree(Check::Id));
}

void WindowRegisterUser::PressDuplicated_NICK() {
  // The request carries the id along with the nickname, so the id may not be empty here. Its form
  // is left to the other checks.
  if (idField.Text().isEmpty()) return Alert("아이디를 입력해 주세요.");
  if (const QString complaint = NickComplaint(); !complaint.isEmpty()) return Alert(complaint);
  StartRoutine(AskWhetherFree(Check::Nick));
}

Routine WindowRegisterUser::AskWhetherFree(Check check) {
  Page page("Registeruser.aspx");
  page.With("id", idField.Text()).With("nick", nickField.Text()).With("action", static_cast<int>(check));
  const HttpReply reply = co_await page.Get();

  const bool ofId = check == Check::Id;
  const QHash<QString, QString> answers = {
      {"1", ofId ? "사용가능한 아이디 입니다." : "사용가능한 닉네임 입니다."},
      {"-1", ofId ? "중복된 아이디입니다." : kNickTaken},
      {"-2", kNickTaken},
      {"-1-2", kBothTaken}};
  // An answer outside the table shows nothing and leaves duplicated as it was.
  if (!answers.contains(reply.text)) co_return;
  duplicated = reply.text == "1";
  Alert(answers[reply.text]);
}

void WindowRegisterUser::PressOK() {
  if (press) return;
  const QString unchecked = duplicated ? "" : "중복확인을 눌러주세요.";
  // The first non-empty complaint wins, so malformed names are reported before a missing duplicate
  // check, and that before the password.
  for (const QString& complaint :
       {IdComplaint(), NickComplaint(), unchecked, PasswordComplaint(), DetailComplaint()}) {
    if (!complaint.isEmpty()) return Alert(complaint);
  }
  // RegisterUser reads the fields themselves, so the fixed code and the copied password have to be
  // in them before it starts.
  if (!defaultCode.isEmpty()) codeField.SetText(defaultCode);
  if (!useOutcomePassword) hPassField.SetText(passField.Text());
  StartRoutine(RegisterUser());
}

Routine WindowRegisterUser::RegisterUser() {
  // Lives as long as the coroutine, across the wait for the reply, so that another press of OK
  // meanwhile returns at once.
  const auto busy = press.Hold();
  Page page("Registeruser.aspx");
  // An id typed as "Anna" is registered as "anna".
  page.With("id", idField.Text().trimmed().toLower()).With("nick", nickField.Text().trimmed().toLower());
  page.With("pass", passField.Text()).With("pass2", hPassField.Text()).With("phone", phoneField.Text());
  page.With("bank", bankField.Text())
      .With("account", accountField.Text())
      .With("deposit", depositField.Text());
  page.With("codestr", codeField.Text()).With("hpass", hPassField.Text());
  page.With("email", "111").With("action", 10).With("freecharge", 1);
  const HttpReply reply = co_await page.Get();

  duplicated = false;
  // Replies 3, 4 and 5 leave the window open for a correction. Success and unknown replies close
  // it.
  if (reply.text == "1") {
    PressNo();
    Alert("회원 가입이 성공적입니다.");
  } else if (reply.text == "3") {
    Alert("코드 입력이 잘못되었습니다.");
    // Brings back the fixed code, or empties the field for a new entry when there is none.
    codeField.SetText(defaultCode);
  } else if (reply.text == "4") {
    Alert(kBothTaken);
  } else if (reply.text == "5") {
    Alert("회원 가입 후 30분 이후에 다시 가입가능합니다.");
  } else {
    Log::Warning("회원가입 실패 에러: " + reply.error);
    PressNo();
    Alert("회원가입에 실패했습니다.다시 작성해주세요.");
  }
}
