/*
 * Turns RTF bytes into formatted text in a QTextDocument, in one pass from start to end. A stack
 * holds one state per open group, so bold, italic and skipping end with the group that set them.
 * Plain characters collect in text_ as Windows-1252 bytes and flush() inserts them with the
 * state's format; text_ must therefore be flushed before a format changes or anything is inserted
 * directly.
 */
#include "output/tools/rtf_reader.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <vector>

#include "foundation/text/cp1252.h"

namespace qy {
namespace {

constexpr int kMaxTiefe = 256;  // groups deeper than this end reading

struct Zustand {
  bool fett = false;
  bool kursiv = false;
  bool ueberspringen = false;  // a destination whose text is not shown
  int ucSkip = 1;              // characters that stand in for a "\u" character
};

bool istBuchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

class RtfLeser {
 public:
  RtfLeser(const QByteArray& bytes, QTextDocument& document) : b_(bytes), cursor_(&document) {}

  void lies() {
    std::vector<Zustand> stapel{Zustand()};
    while (i_ < b_.size()) {
      const char c = b_[i_];
      if (c == '{') {
        // The stack starts with one base state, so 256 groups may be open and the 257th ends
        // reading.
        if (int(stapel.size()) > kMaxTiefe) return;
        flush(stapel.back());
        // A group starts with a copy of the surrounding state; closing it brings the old one back.
        stapel.push_back(stapel.back());
        ++i_;
        // "{\*" opens a destination that readers may ignore.
        if (b_.mid(i_, 2) == "\\*") stapel.back().ueberspringen = true;
      } else if (c == '}') {
        flush(stapel.back());
        // The base state stays even with surplus closing braces, so back() is valid throughout.
        if (stapel.size() > 1) stapel.pop_back();
        ++i_;
      } else if (c == '\\') {
        steuerung(stapel.back());
      } else if (c == '\r' || c == '\n') {
        // Raw line breaks are not text in RTF; paragraphs come from "\par".
        ++i_;
      } else {
        if (!stapel.back().ueberspringen) text_.append(c);
        ++i_;
      }
    }
    flush(stapel.back());
  }

 private:
  void steuerung(Zustand& z) {
    ++i_;  // the backslash
    if (i_ >= b_.size()) return;
    const char c = b_[i_];
    if (c == '\\' || c == '{' || c == '}') {
      if (!z.ueberspringen) text_.append(c);
      ++i_;
      return;
    }
    if (c == '\'') {
      bool ok = false;
      const int wert = b_.mid(i_ + 1, 2).toInt(&ok, 16);
      // Skips the quote and two hex digits: "\'e4" appends byte 0xE4, an "ä" in Windows-1252.
      i_ += 3;
      if (ok && !z.ueberspringen) text_.append(char(wert));
      return;
    }
    if (!istBuchstabe(c)) {  // a control symbol: "\~" is a fixed blank
      if (c == '~' && !z.ueberspringen) text_.append(' ');
      ++i_;
      return;
    }
    const qsizetype start = i_;
    while (i_ < b_.size() && istBuchstabe(b_[i_])) ++i_;
    const QByteArray wort = b_.mid(start, i_ - start);
    qsizetype zahlStart = i_;
    if (i_ < b_.size() && b_[i_] == '-') ++i_;
    while (i_ < b_.size() && b_[i_] >= '0' && b_[i_] <= '9') ++i_;
    // A lone "-" is no number.
    const bool mitZahl = i_ > zahlStart && b_[i_ - 1] != '-';
    const long zahl = mitZahl ? b_.mid(zahlStart, i_ - zahlStart).toLong() : 0;
    if (i_ < b_.size() && b_[i_] == ' ') ++i_;  // the delimiter belongs to the word
    wortAnwenden(wort, mitZahl, zahl, z);
  }

  void wortAnwenden(const QByteArray& wort, bool mitZahl, long zahl, Zustand& z) {
    if (wort == "fonttbl" || wort == "colortbl" || wort == "stylesheet" || wort == "info" || wort == "pict" ||
        wort == "header" || wort == "footer" || wort == "listtable" || wort == "listoverridetable") {
      z.ueberspringen = true;
      return;
    }
    if (z.ueberspringen) return;
    if (wort == "b" || wort == "i") {
      // Text collected so far keeps the old format. "\b" and "\b1" switch on, "\b0" off.
      flush(z);
      (wort == "b" ? z.fett : z.kursiv) = !mitZahl || zahl != 0;
    } else if (wort == "plain") {
      flush(z);
      z.fett = z.kursiv = false;
    } else if (wort == "par" || wort == "line") {
      flush(z);
      wort == "par" ? cursor_.insertBlock() : cursor_.insertText(QString(QChar::LineSeparator));
    } else if (wort == "tab") {
      text_.append('\t');
    } else if (wort == "uc") {
      z.ucSkip = int(std::clamp(zahl, 0L, 8L));
    } else if (wort == "u" && mitZahl) {
      flush(z);
      cursor_.insertText(QString(QChar(char16_t(zahl < 0 ? zahl + 65536 : zahl))), format(z));
      // The stand-in characters that follow are dropped.
      for (int k = 0; k < z.ucSkip && i_ < b_.size(); ++k) i_ += b_.mid(i_, 2) == "\\'" ? 4 : 1;
    }
  }

  QTextCharFormat format(const Zustand& z) const {
    QTextCharFormat f;
    f.setFontWeight(z.fett ? QFont::Bold : QFont::Normal);
    f.setFontItalic(z.kursiv);
    return f;
  }

  void flush(const Zustand& z) {
    if (text_.isEmpty()) return;
    cursor_.insertText(cp1252::decode(text_), format(z));
    text_.clear();
  }

  // A reference: the bytes must outlive the reader.
  const QByteArray& b_;
  qsizetype i_ = 0;
  QTextCursor cursor_;
  QByteArray text_;
};

}  // namespace

bool isRtf(const QByteArray& bytes) { return bytes.startsWith("{\\rtf"); }

void readRtf(const QByteArray& bytes, QTextDocument& document) {
  document.clear();
  RtfLeser(bytes, document).lies();
}

}  // namespace qy
