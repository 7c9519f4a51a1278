#pragma once
// The process-wide rule object of the contest folder, oContestFkt: it fills
// the rule record of the current contest from its type code and the log's
// header.

#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "contest/records/contest_rec.h"

class TdbContest;

struct TContLog;

class TContestFkt {
 public:
  // Fills contestrec for contesttyp from the header on which dbContestKopf
  // stands (see qy::fillContestRec; wie 0 switches the header's NutzeZus
  // on), then hands the header copy, with what the rules changed in it,
  // back to dbContestKopf as its current header. With mitchange the header
  // table is first positioned on the copy's Nummer and the header stored
  // there; a header without a number, or whose number is not found, is not
  // stored (storing after a failed positioning would overwrite another
  // log's header). Shows no message; a failed store leaves the record
  // filled and the header object carrying the copy.
  void InitContestRec(TContestRec& contestrec, TdbContest& dbContestKopf, QChar contesttyp,
                      bool mitchange, std::uint8_t wie);

  // The contest list's texts of a contest type: its caption (the contest's
  // name, mostly in double quotes), its picture file with the contest
  // folder of the settings, and the name of its organiser's picture in the
  // image collection; all three empty for a code without a row (48 and the
  // codes without rules). mitbild does not change the answer.
  void GetListeCaptionLinksImg(QChar contesttyp, QString& caption, QString& img, QString& imgqy7, bool mitbild);
  // Every organiser picture name of the contest list, each once, in the
  // order of the list: the pictures the image collection must hold.
  static QStringList ListeBildNamen();
  // The contest type this build is made for (102, the Brisvale contest),
  // with the main window's caption and the maker's credit line.
  void InitTypCaptionTitelImg(QChar& contesttyp, QString& caption, QString& lcopyrightcaption);

  // ---- Exchange texts of the fixed QSO record (exchange_text_fields.cpp)
  // The sent text lives in four fields (positions 1-9, 10-11, 12-13,
  // 14-20), the received one in five (the fifth 21-24). Joining appends
  // the fields as stored; splitting drops what lies beyond the last field.
  QString GetRSTs(const TContLog& aQSO) const;
  QString GetRSTr(const TContLog& aQSO) const;
  void SetRSTs(const QString& s, TContLog& aQSO) const;
  void SetRSTr(const QString& s, TContLog& aQSO) const;

  // ---- Services around a contest log (contest/deletion, contest/notes,
  // contest/rules_pages, contest/hints, contest/checks) ----

  // Makes sure the header extra of the header Ref (for Ref 0 or less the
  // header object's current header) exists; false when it is missing and
  // cannot be added.
  bool TestKopfZus(int Ref, TdbContest& dbContestKopf, TdbContest& dbContestKopfZus);
  // Asks twice (default No) and then deletes the contest log of header Ref:
  // its QSOs (the table stays), its header extra and the header; leaves the
  // header object on its first header. True when deleted; false for an
  // unknown Ref, a No, or a failed step (reported by the table layer; the
  // steps after it are not taken, so the header stays while its data does).
  bool LoescheContest(TdbContest& dbContestKopf, TdbContest& dbContestKopfZus, int Ref);
  // Adds the stamp line for the current QSO's call at the top of the log's
  // note file Dateiname (in the data folder) and opens it in the notes
  // editor; the header then keeps where the editor was left.
  void ZeigeContestNotiz(const QString& Dateiname, TdbContest& dbContestKopf, TdbContest& dbContestQSO);
  // With nurdatei, where the rules of contesttyp are (address or file path,
  // empty when there are none); without, shows them and answers empty.
  QString ZeigeContestRegeln(QChar contesttyp, std::uint8_t teilnahmeart, bool nurdatei);
  // Whether the log's own station is a German participant.
  bool DLTeilnehmer(TdbContest& dbContestKopf);
  // The caption of the district field for the country of call.
  QString getDOKBezeichnung(const QString& call);
  void HinweisLfdNrAuto();
  void HinweisWebAbfrage();
  void HinweisDirektAbfrage();
  // The window of the maker's other programs, and the maker's web site.
  void InfoFensterProgramme();
  void AufrufInternet();
};

// Created by the contest layer; nullptr outside it.
extern TContestFkt* oContestFkt;
