#pragma once

#include <QDateTime>
#include <QStringList>
#include <ranges>

namespace server {

// One record of a board's reply. Signs in a field that could be read as a separator become their wide forms.
inline QString BoardRecord(QStringList fields) {
  for (QString& field : fields) {
    field.replace('$', u'＄');
    if (field.startsWith('%')) field[0] = u'％';
  }
  return fields.join("#$") + "$%";
}

inline QString BoardDate(const QDateTime& time) { return time.toString("yyyy-MM-dd"); }

// The entries on a page (from 0) of a list of ten to a page.
auto OnPage(std::ranges::viewable_range auto&& entries, qint64 page) {
  constexpr qint64 kPerPage = 10;
  constexpr qint64 kLastPage = 1'000'000;
  return std::forward<decltype(entries)>(entries) |
         std::views::drop(std::clamp<qint64>(page, 0, kLastPage) * kPerPage) | std::views::take(kPerPage);
}

}  // namespace server
