#pragma once
// Reads the text of an area of the X screen, as a person would read it:
// through optical character recognition (Debian's tesseract-ocr) of the
// screen's picture, not through the program.

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

namespace qy::test::desktop {

// The text tesseract reads in the picture, enlarged first (the words most
// readings at several enlargements agree on); empty with a
// note in error when tesseract cannot run.
QString readScreenText(const QImage& picture, QString* error = nullptr);

// The same, for a picture whose text the caller knows a test for: when
// that reading fails it, the first reading at a single enlargement that
// passes (a still picture is read again so, as tesseract now and then
// reads a figure wrong at the enlargements the agreement took: "53976"
// for "5976"); the agreed reading when none does.
QString readScreenText(const QImage& picture, const std::function<bool(const QString&)>& shows,
                       QString* error = nullptr);

// Where a word stands in the picture (the first one that starts with the
// text given), in the picture's pixels; empty when it is not read there.
QRect findScreenWord(const QImage& picture, const QString& start, QString* error = nullptr);

// Whether the text read off the screen holds the word, letters the
// screen's font and tesseract confuse taken as one: 0, O, a slashed zero
// (as the call field writes it) and @; 1, I, l and |; 5 and S.
bool screenShows(const QString& text, const QString& word);

// The whole number that stands before the word, in any case and with at
// most one stray letter between two of its letters, in the text ("12 QSO",
// "12 Qso", "12 QSsO"), or -1 when none does.
long long numberBefore(const QString& text, const QString& word);

}  // namespace qy::test::desktop
