#pragma once
// The shapes of the values other loggers write into a record's exchange,
// without a contest's rules: serial numbers, locators, a report with the
// exchange written after it.

#include <QString>

namespace qy {

// Digits alone (a serial number); an empty text is one too.
bool adifIsNumber(const QString& value);
// A locator of four or six characters, its letters and digits in their
// ranges.
bool adifIsLocator(const QString& value);
// A locator of eight or ten characters, as microwave stations give theirs.
bool adifIsLongLocator(const QString& value);
// Whether two locators name one place: the shorter, of four characters
// at least, begins the longer, one of eight or ten counting by its first
// six ("JO62" and "JO62QM48").
bool adifSamePlace(const QString& a, const QString& b);
// A locator's shape, whether or not its letters lie in their ranges: two
// letters and two digits, then perhaps two letters, two digits and two
// letters more (4, 6, 8 or 10 characters).
bool adifIsLocatorShaped(const QString& value);

// A received or sent report as other loggers write it, with the exchange
// after it or without: its report and the rest. A value of three
// characters at most is the report alone; a longer one ends its report at
// the first blank ("599 001", "59 B36"), or else after its leading sign
// and digits, three characters at most ("599001/B36", "599NN"), or, where
// it begins with none, after three characters.
struct AdifReport {
  QString report, rest;
};
AdifReport adifReport(const QString& value);

// The digits of a report as other loggers write it at the head of an
// exchange: readability 3 to 5 and strength 3 to 9 (59, 57), with the
// tone 9 (599, 579), where a nine may be written in its cut letter N
// (5NN, 5N9); or decibels with their sign (-12, +05). Empty where the
// word is no report: a number of another shape ("14", "123", "598") is
// taken for a zone, serial or member number rather than a report, which
// contest stations hardly ever give so.
QString adifReportDigits(const QString& word);
// Whether two reports' digits say the same: readability and strength
// alike, a tone given by one alone ("59" and "599"); decibels alike.
bool adifSameReport(const QString& a, const QString& b);

// A number with "." or "," as decimal mark (a frequency); 0 when it is
// none.
double StrZuZahl(const QString& text);

}  // namespace qy
