/*
 * Fits the texts, captions and fields of a list into the pixels at hand. The text functions return
 * a new string and leave their argument as it is. shortListHeader cuts a header text into columns,
 * while fitListFields works in place on the caller's fields: their final widths stand in aktwidth,
 * and the spacing that belongs to them is the return value. Nothing is kept between calls.
 */
#include "browser/list/dbliste_text.h"

#include <algorithm>
#include <cmath>

#include "foundation/strings/vqstrings.h"

namespace qy::browser {

QString shortenDate(const QString& s, int w, const TextWidthFn& width) {
  // "24.12.2023" becomes "24.12.23". Only the length and the dot at index 5 mark a date; other
  // text comes back unchanged.
  if (s.size() == 10 && s.at(5) == u'.' && w < width(s)) return s.left(6) + s.mid(8);
  return s;
}

QString shortenNumber(const QString& s, int w, const TextWidthFn& width) {
  if (!s.contains(u'.') && !s.contains(u',')) return s;
  const auto isSep = [](QChar c) { return c == u'.' || c == u','; };
  QString r = s;
  for (int i = 0; i < 3 && width(r) > w && r.endsWith(u'0'); ++i) r.chop(1);
  if (width(r) > w && !r.isEmpty() && isSep(r.back())) r.chop(1);
  // With room for three characters, "12,5" ends as "12", since the separator stands second-last.
  // "1,234" leaves the loop unshortened, so the result can still be wider than w.
  while (width(r) > w && r.size() >= 2) {
    const qsizetype last = r.size() - 1;
    if (isSep(r.at(last)))
      r.truncate(last);
    else if (isSep(r.at(last - 1)))
      r.truncate(last - 1);
    else
      break;
  }
  if (!r.isEmpty() && isSep(r.back())) r.chop(1);
  return r;
}

QString elideText(const QString& s, int w, const TextWidthFn& width) {
  if (width(s) <= w) return s;
  const QString ellipsis(QChar(0x2026));
  QString shown = s;
  do {
    shown.chop(1);
    while (shown.endsWith(u' ')) shown.chop(1);
  } while (!shown.isEmpty() && width(shown + ellipsis) > w);
  return width(shown + ellipsis) <= w ? shown + ellipsis : QString();
}

bool hasSearchWord(const QString& s, const QString& marking) {
  const QString upper = oStrings->AnsiUpperCase(s);
  for (const QString& word : marking.split(u' ', Qt::SkipEmptyParts))
    if (upper.contains(word)) return true;
  return false;
}

std::vector<HeaderColumn> shortListHeader(const QString& text, int panelWidth, int leftMargin,
                                          const TextWidthFn& width) {
  std::vector<HeaderColumn> columns;
  for (const QString& part : text.split(u'/').mid(0, 101)) {
    HeaderColumn c;
    const qsizetype open = part.indexOf(u'[');
    c.caption = open < 0 ? part : part.left(open);
    const int n = open < 0 ? 0 : part.mid(open + 1, part.indexOf(u']', open) - open - 1).toInt();
    // With a panel of 500 and n = 10 the cap is 200 pixels; ten "X" of 8 pixels need only 80, so
    // 80 is taken.
    if (n > 0)
      c.width = std::min(width(QString(n, u'X')), int(std::nearbyint(panelWidth * 4.0 * n / 100)));
    else
      c.width = panelWidth - leftMargin;
    columns.push_back(c);
  }
  return columns;
}

bool isListLayoutHeader(const QString& text) { return text.startsWith(u' '); }

QString sortArrow(bool currentKey) {
  return currentKey ? QStringLiteral("   ▼") : QStringLiteral("   ▽");
}

int fitListFields(std::vector<ListField>& fields, int panelWidth, int fixedStart, int zw, int minAbstand) {
  const int n = int(fields.size());
  for (ListField& f : fields) {
    if (f.optzeichen == 0) f.optzeichen = f.minZeichen;
    f.minwidth = std::max(f.minZeichen * zw, f.captionwidth - minAbstand);
    f.optwidth = std::max(f.optzeichen * zw, f.minwidth);
    f.aktwidth = f.optwidth;
    f.durchgang = 0;
  }
  int abstand = minAbstand;
  // Besides answering, this sets abstand, so the spacing returned belongs to the last call. It
  // tries 10, 8, 6, 4 and 2 characters in turn: with zw = 8 that is 80 down to 16 pixels.
  const auto fits = [&] {
    int sum = 0;
    for (const ListField& f : fields) sum += f.aktwidth;
    for (int k = 5; k >= 1 && k * 2 * zw >= minAbstand; --k) {
      if (sum + k * 2 * zw * n <= panelWidth - fixedStart) {
        abstand = k * 2 * zw;
        return true;
      }
    }
    // What is left shared out, but never less than the spacing the texts
    // need (nothing in use: a window not sized yet).
    abstand = n == 0 ? minAbstand
                     : std::max(minAbstand, int(std::nearbyint(double(panelWidth - fixedStart - sum) / n)));
    return sum + abstand * n <= panelWidth - fixedStart;
  };
  for (int pass = 1; pass <= 100 && !fits(); ++pass) {
    bool changed = false;
    for (int q = n - 1; q >= 0; --q) {
      ListField* f = nullptr;
      for (int i = n - 1; i >= 0 && !f; --i)
        if (fields[std::size_t(i)].durchgang < pass) f = &fields[std::size_t(i)];
      if (!f) break;
      f->durchgang = pass;
      // With optwidth 80 and minwidth 50 the step is 3, and the field shrinks from 80 to 53, where
      // another step is no longer allowed.
      const int step = int(std::nearbyint((f->optwidth - f->minwidth) * 10 / 100.0));
      if (f->aktwidth > f->minwidth + step) {
        f->aktwidth -= step;
        changed = true;
      }
      if (fits()) return abstand;
    }
    if (!changed) break;
  }
  return abstand;
}

}  // namespace qy::browser
