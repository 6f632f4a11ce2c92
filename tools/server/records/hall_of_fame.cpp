/*
 * Answers one web page with four rankings, chosen by the number in "what". The winners list has a
 * row for each completed edition; the other three add up figures by name and then rank the sums.
 * The reply is the rows, a '#', then the page number and the count of rows over all pages.
 */
#include "server/boards/board_text.h"
#include "server/packed_text.h"
#include "server/tournament/tournament.h"

namespace server {
namespace {

// The request's "what" carries these values, so their order is part of what the page promises its
// callers.
enum List { kWinners, kTotalPrize, kTotalWins, kMonthly };

// A nickname may hold this page's record mark.
QString Row(const QVariantList& fields) { return Fields(',', fields).replace(':', u'：') + ':'; }

// The greatest total first; equal totals share a rank.
QStringList RankRows(const std::map<QString, Money>& totals) {
  std::vector<std::pair<QString, Money>> ranked(totals.begin(), totals.end());
  std::ranges::stable_sort(ranked, std::greater(), &std::pair<QString, Money>::second);
  QStringList rows;
  qsizetype rank = 0;
  Money above = 0;
  for (const auto& [name, total] : ranked) {
    if (total == 0) break;
    // Totals of 500, 300, 300 and 100 get ranks 1, 2, 2 and 4. With above starting at zero the
    // first row takes rank 1, since a zero total has already ended the loop.
    if (total != std::exchange(above, total)) rank = rows.size() + 1;
    rows.append(Row({rank, total, name}));
  }
  return rows;
}

// The rankings over the finished tournaments that the server still knows.
class HallOfFame {
 public:
  explicit HallOfFame(Server& server) : tournament_(server.Get<Tournament>()) {
    server.pages.Add("TournaHallOfFame.aspx", std::bind_front(&HallOfFame::Answer, this));
  }

 private:
  PageReply Answer(const PageRequest& request) const {
    const qint64 list = request.Number("what");
    if (list < kWinners || list > kMonthly) return "-1";
    const QStringList rows = list == kWinners ? WinnerRows() : RankRows(Totals(request));
    // Pages count from 1; a missing, zero or negative number means the first.
    const qint64 page = std::max<qint64>(request.Number("page"), 1);

    QString shown;
    for (const QString& row : OnPage(rows, page - 1)) shown += row;
    // The client pages the monthly list itself.
    return (list == kMonthly ? rows.join("") : shown) + '#' + Fields('_', {page, rows.size()});
  }

  QStringList WinnerRows() const {
    QStringList rows;
    for (const Tournament::Edition& edition : tournament_.Editions()) {
      if (edition.Done())
        rows.append(Row({edition.seq, edition.ranking.front().name, edition.ranking.front().prize}));
    }
    return rows;
  }

  std::map<QString, Money> Totals(const PageRequest& request) const {
    const qint64 list = request.Number("what");
    // For kTotalWins a first place counts 1 and any other 0, so places 1, 3 and 1 total 2.
    // RankRows drops the names left at zero.
    std::map<QString, Money> totals;
    for (const Tournament::Edition& edition : tournament_.Editions()) {
      const QDate day = edition.closes.date();
      const bool in_month = day.year() == request.Number("year") && day.month() == request.Number("month");
      if (list == kMonthly && !in_month) continue;
      for (const auto& [place, name, prize] : edition.ranking)
        totals[name] += list == kTotalWins ? place == 1 : prize;
    }
    return totals;
  }

  const Tournament& tournament_;
};

const bool kRegistered = Server::Register<HallOfFame>();

}  // namespace
}  // namespace server
