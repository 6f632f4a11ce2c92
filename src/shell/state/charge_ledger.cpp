/*
 * Keeps each user's ledger as one line of text in the preferences. Nothing stays in memory between
 * calls: each change loads the ledger, alters that copy and saves it whole, under the user id of
 * the moment. An entry's standing moves forward only, from uncredited through `Settle` to since
 * sign-in, and from there through `SignedIn` to held by the server's figure.
 */
#include "shell/state/charge_ledger.h"

#include <QList>
#include <algorithm>

#include "platform/clock.h"
#include "platform/prefs.h"
#include "shell/state/my_info.h"
#include "shell/web/parse.h"

namespace ChargeLedger {
namespace {

// The stored text is "yyyy-MM,server figure,floor,id:amount:standing,...". A figure that does not read as
// one is 0, and an entry that does not is left out.
constexpr char kEntryMark = ',';
constexpr char kFieldMark = ':';
constexpr int kEntryFields = 3;
// Standings are stored as their numbers, 0 to 2, so reordering the enumerators would change what
// stored entries mean.
constexpr int kStandings = static_cast<int>(Standing::InServerFigure) + 1;
constexpr char kChargePrefix[] = "c";
const QString kMonthFormat = "yyyy-MM";

struct Entry {
  QString id;
  qint64 amount = 0;
  Standing standing = Standing::Uncredited;
};

struct Ledger {
  qint64 server = 0;
  // What the figure was before the last sign-in, with each count since.
  qint64 floor = 0;
  QList<Entry> entries;

  bool Holds(const QString& id) const {
    return std::ranges::any_of(entries, [&](const Entry& entry) { return entry.id == id; });
  }

  // With a server figure of 1000, a floor of 0, an entry of 300 that the server holds and one of
  // 200 that it does not, `counted` is 500 and `beyondServer` 1200, so the result is 1200.
  qint64 Figure() const {
    qint64 counted = 0;
    qint64 beyondServer = server;
    for (const Entry& entry : entries) {
      counted += entry.amount;
      if (entry.standing != Standing::InServerFigure) beyondServer += entry.amount;
    }
    return std::max({counted, beyondServer, floor});
  }
};

QString Key() { return "ChargeLedger_" + MyInfo::Instance()->userID; }
QString ThisMonth() { return Clock::LocalTime().toString(kMonthFormat); }

std::optional<int> ParseAmount(const QString& text) {
  const std::optional<int> amount = ParseInt(text);
  return amount && *amount >= 0 ? amount : std::nullopt;
}

std::optional<Entry> ParseEntry(const QString& text) {
  const QStringList fields = text.split(kFieldMark);
  if (fields.size() != kEntryFields || fields[0].isEmpty()) return std::nullopt;
  const std::optional<int> amount = ParseAmount(fields[1]);
  const std::optional<int> standing = ParseIndex(fields[2], kStandings);
  if (!amount || !standing) return std::nullopt;
  return Entry{fields[0], *amount, static_cast<Standing>(*standing)};
}

Ledger Load() {
  const QStringList texts = Prefs::GetString(Key()).split(kEntryMark);
  Ledger ledger;
  // Also the way out when nothing is stored, since an empty text splits into a single field. Last
  // month's text stays in the preferences until the next save replaces it.
  if (texts.size() < 3 || texts[0] != ThisMonth()) return ledger;
  ledger.server = ParseAmount(texts[1]).value_or(0);
  ledger.floor = ParseAmount(texts[2]).value_or(0);
  for (const QString& text : texts.mid(3)) {
    const std::optional<Entry> entry = ParseEntry(text);
    if (entry && !ledger.Holds(entry->id)) ledger.entries.append(*entry);
  }
  return ledger;
}

void Save(const Ledger& ledger) {
  QStringList texts = {ThisMonth(), QString::number(ledger.server), QString::number(ledger.floor)};
  for (const Entry& entry : ledger.entries) {
    const QString standing = QString::number(static_cast<int>(entry.standing));
    texts << QStringList{entry.id, QString::number(entry.amount), standing}.join(kFieldMark);
  }
  Prefs::SetString(Key(), texts.join(kEntryMark));
}

// Ids hold neither mark, so that the stored text reads back as it was written.
bool IsSoundId(const QString& id) {
  return !id.isEmpty() && !id.contains(kEntryMark) && !id.contains(kFieldMark);
}

// Amounts are stored as the numbers that they are read back as.
constexpr qint64 kLargestAmount = std::numeric_limits<int>::max();

// Adds an entry to `ledger` unless one with this id is there already.
void Add(Ledger& ledger, const QString& id, qint64 amount, Standing standing) {
  if (!IsSoundId(id) || ledger.Holds(id)) return;
  amount = std::clamp<qint64>(amount, 0, kLargestAmount);
  // The floor must rise before the entry is appended, or `Figure()` would already hold the amount
  // and it would count twice. A figure of 1200 and an amount of 300 make the floor 1500.
  ledger.floor = std::min(ledger.Figure() + amount, kLargestAmount);
  ledger.entries.append({id, amount, standing});
}

}  // namespace

void Count(const QString& id, qint64 amount, Standing standing) {
  Ledger ledger = Load();
  Add(ledger, id, amount, standing);
  Save(ledger);
}

void Settle(const QString& id) {
  Ledger ledger = Load();
  for (Entry& entry : ledger.entries) {
    // An entry that the server's figure already holds keeps its standing; moving it back would add
    // it on top of that figure again.
    if (entry.id == id && entry.standing == Standing::Uncredited) entry.standing = Standing::SinceSignIn;
  }
  Save(ledger);
}

void Remove(const QString& id) {
  Ledger ledger = Load();
  for (const Entry& entry : ledger.entries) {
    // The floor took in this amount when the entry was added, so it must give it up too, or the
    // figure would not fall. This needs the entry, and so comes before the removal below.
    if (entry.id == id) ledger.floor = std::max<qint64>(ledger.floor - entry.amount, 0);
  }
  ledger.entries.removeIf([&](const Entry& entry) { return entry.id == id; });
  Save(ledger);
}

QString CountCharge(qint64 amount) {
  Ledger ledger = Load();
  int last = 0;
  for (const Entry& entry : ledger.entries) {
    // One above the highest number, not the number of entries: with c1 and c3 left, a count would
    // give c3 again and `Add` would ignore the new charge.
    if (entry.id.startsWith(kChargePrefix)) last = std::max(last, ParseInt(entry.id.mid(1)).value_or(0));
  }
  const QString id = kChargePrefix + QString::number(last + 1);
  Add(ledger, id, amount, Standing::SinceSignIn);
  Save(ledger);
  return id;
}

void SignedIn(qint64 serverFigure) {
  Ledger ledger = Load();
  // Taken before the server's figure and the standings change, so that a lower figure from the
  // server cannot lower the total.
  ledger.floor = ledger.Figure();
  ledger.server = std::clamp<qint64>(serverFigure, 0, kLargestAmount);
  for (Entry& entry : ledger.entries) {
    if (entry.standing == Standing::SinceSignIn) entry.standing = Standing::InServerFigure;
  }
  Save(ledger);
}

qint64 Figure() { return Load().Figure(); }

}  // namespace ChargeLedger
