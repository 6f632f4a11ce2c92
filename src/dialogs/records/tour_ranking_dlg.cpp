/*
 * Shows the ranking of one tournament, chosen by `seq`; each opening with a `seq` abandons the
 * former load and empties the list before asking again.
 */
#include "dialogs/records/tour_ranking_dlg.h"

#include "dialogs/records/record_rows.h"
#include "shell/web/page.h"

void TourRankingDlg::WindowOpen(const QString& seq) {
  WindowOpen();
  Clear();
  load_.Start(this, ReadTourUserRanking(seq));
}

void TourRankingDlg::PressClose() {
  Panel().SetActive(false);
  Clear();
}

void TourRankingDlg::Clear() {
  load_.Abandon();
  delList.Clear();
}

Routine TourRankingDlg::ReadTourUserRanking(QString seq) {
  Page page("TournaTabInfo.aspx");
  Log::Info(page.Address());
  const HttpReply reply = co_await page.With("seq", seq).Get();
  const QList<QStringList> places = ParseList(reply.text, "#", ",");
  delList.Show(itemPref, root, places.size(), [&](const SceneObject& row, int i) {
    const QStringList& place = places[i];
    row["TextSeq"].SetText(place[0]);
    row["TextMoey"].SetText(AmountText(place.value(1)));
    row["TextName"].SetText(place.value(2));
    // The rank is written anew from its number, as SetRankingMark compares text; a field without a
    // number becomes "0", which has no mark.
    SetRankingMark(row, QString::number(ParseInt(place[0]).value_or(0)));
  });
}
