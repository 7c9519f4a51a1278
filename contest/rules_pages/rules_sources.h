#pragma once
// Where the rules of a contest type can be read: an organiser's web page,
// a PDF document in the contest folder, or a rules text file in the
// contest folder. A contest may have none of these.

#include <QChar>
#include <QString>
#include <cstdint>

namespace qy {

// The web address (http or https) of the contest's rules page; the DIG
// party (type 55) has one page per group of participation kinds, the
// build's own contest (102) its page on the maker's web site. Empty when
// there is none: for the contests whose rules come as a document (23, 109,
// 121), for 50, 51, 73, 103 and 110, and for codes without rules.
QString contestRulesAddress(QChar contesttyp, std::uint8_t teilnahmeart);

// The name of the contest's rules document (a PDF in the contest folder)
// for the contests whose rules come only as a document; empty otherwise.
QString contestRulesDocumentName(QChar contesttyp);

// The name of the contest's rules text file in the contest folder; empty
// when the contest has none.
QString contestRulesFileName(QChar contesttyp);

// What shows a contest's rules: its address; else its document, else its
// rules file, each only when it lies in the contest folder.
struct ContestRulesSource {
  enum Kind { None, WebPage, Document, TextFile };
  Kind kind = None;
  QString target;  // the address or the file's path
};

ContestRulesSource contestRulesSource(QChar contesttyp, std::uint8_t teilnahmeart);

}  // namespace qy
