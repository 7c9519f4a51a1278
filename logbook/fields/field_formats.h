#pragma once
// The conversions of a log-book field text on its way out and in: dates and
// times of logs taken over from other programs (dBase dates, day.month.year
// texts in many layouts, times without a colon), the layout a reader asks
// for with a format text (a band instead of a frequency, a distance
// instead of a locator, a part of the text, a number picture), and a typed
// text turned into the form of a foreign column.
//
// Format texts F of a read:
//   "BAND"         the band name of a frequency
//   "9", ",", "."  only these: a number picture ("9" a digit place, the
//                  last "," or "." the decimal comma)
//   "QRB" + loc    the distance in km from the six-character locator loc
//   "-N"           the text from character N on
//   "N-"           the first N characters ("x-N" too)
//   "-N-"          character N alone ("x-N-y" too)
//   "hhmm", ...    a text without blanks: cut to the length of F ("hhmm"
//                  drops the first ":", "hhmmss" the first two)
//   "xx xx", ...   a text with blanks: the characters laid into F, each
//                  blank of F giving a blank

#include <QString>

#include "settings/projects/log_descriptor.h"

namespace qy::logbook {

// One read of a field in progress.
struct FieldRead {
  int dateiTyp = 9;
  int index = 0;                  // the field index n in the log's layout
  QString format;                 // F; a conversion may give it a default
  const DBFeld* column = nullptr;  // the foreign column (file types other than 9)
  bool istDatum = false;          // the field turned out to be a date ...
  int istDatumWert = 0;           // ... of this day number
};

// The field text T converted as its kind asks (dates and times) and laid
// out by the read's format.
QString KonvertiereQSOStr(const QString& T, FieldRead& read);

// T laid out by the format text F.
QString FormatiereQSOStr(const QString& T, const QString& F);

// X laid out by F under the rules of the previous generation's record:
// "-N" the text from character N on, "x-N" the first N characters, "x-N-y"
// character N alone, "hhmm" drops the first ":"; otherwise as
// FormatiereQSOStr.
QString formatOlderField(const QString& X, const QString& F);

// A typed text (dates as dd.mm.yyyy, times as hh:mm) in the form of the
// foreign column.
QString KonvertiereSetQSOStr(const QString& T, const DBFeld& column);

// The distance in km from the locator L to T, right-aligned in 5
// characters; empty unless both are six-character locators.
QString qrbText(const QString& L, const QString& T);

// T laid into a picture of blanks and placeholders.
QString layIntoPicture(const QString& T, const QString& F);

}  // namespace qy::logbook
