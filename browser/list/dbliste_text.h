#pragma once
// Text rules of the SQL list view's painting: dates and numbers that do not
// fit their column, the columns of a short-list header and the widths of
// the fields of the first list layout. Widths come from a measuring
// function, so that the rules hold for any font.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace qy::browser {

using TextWidthFn = std::function<int(const QString&)>;

// "dd.mm.yyyy" that is wider than w loses the century.
QString shortenDate(const QString& s, int w, const TextWidthFn& width);

// A right-aligned number with "." or "," that is wider than w: up to three
// trailing "0" go first, then a trailing separator, then the decimals from
// a separator standing last or second-last; a trailing separator goes last.
QString shortenNumber(const QString& s, int w, const TextWidthFn& width);

// A text wider than w ends in "…" within w (blanks before the "…" go); a
// column without room for the "…" shows nothing.
QString elideText(const QString& s, int w, const TextWidthFn& width);

// Words of the search marking (upper case, blank-separated) that occur in s.
bool hasSearchWord(const QString& s, const QString& marking);

// One column of a short-list header "Caption[n]/Caption": its caption and
// its width.
struct HeaderColumn {
  QString caption;
  int width = 0;
};
// Parts with [n] are as wide as n "X" and at most 4n % of the panel; the
// others take the panel width less the left margin.
std::vector<HeaderColumn> shortListHeader(const QString& text, int panelWidth, int leftMargin,
                                          const TextWidthFn& width);

// The first list layout's header is only a header when it begins with a
// blank.
bool isListLayoutHeader(const QString& text);

// The sort arrow after a column's caption.
QString sortArrow(bool currentKey);

// A field of the first list layout, in characters and pixels. captionwidth
// is the room its heading needs, spacing included.
struct ListField {
  int minZeichen = 0;
  int optzeichen = 0;
  int minwidth = 0;
  int optwidth = 0;
  int aktwidth = 0;
  int durchgang = 0;
  int captionwidth = 0;
};
// Shrinks the fields until they fit the panel: the last one first, by a
// tenth of its optimal-minus-minimum width a pass, never below its
// minimum, which holds its heading. Returns the spacing between the
// columns, never less than minAbstand; fields that do not fit at their
// minimum run past the panel's right edge.
int fitListFields(std::vector<ListField>& fields, int panelWidth, int fixedStart, int zw, int minAbstand);

}  // namespace qy::browser
