#pragma once
// The output engine (oAlleRout): every output of a contest log runs through
// it, on paper or into one text file. One output command is one run: the
// run is started for a job kind (InitDrucker), which fixes the target; the
// target is prepared (print dialog and document, or file dialog and file:
// InitDatei); the writers emit their lines through StrOut and FS; the run
// is ended (Entferne_Drucker, Entferne_Datei) and, where the command asks
// for it, the operator is told that the file was written (FertigMeldung).
// Between the steps of a run the engine holds the print position, the
// running totals of the cover sheet and the column widths of the lists.
//
// Files are Windows-1252 text with CR LF line ends. They are written to a
// temporary file that replaces the chosen file only when the run ends and
// every write succeeded; a failed write is reported when the run ends, and
// a file that was there before stays as it was.

#include <QChar>
#include <QString>
#include <cstdint>
#include <memory>

#include "contest/records/output_items.h"

class QSaveFile;
class TdbContest;
struct TContestRec;

class TAlleRout {
 public:
  TAlleRout();
  ~TAlleRout();
  TAlleRout(const TAlleRout&) = delete;
  TAlleRout& operator=(const TAlleRout&) = delete;

  // ---- Run control

  // Starts a run: job kind and target, and for paper the print dialog, the
  // printer font and the document. False when the print dialog was
  // cancelled or the document could not be begun.
  bool InitDrucker(enumDruckContest wasdrucken);
  // For file targets: the hint (German runs), the file dialog and the new
  // file. False when cancelled or when the file cannot be created.
  bool InitDatei(enumDruckContest wasdrucken, TdbContest* dbContestKopf, const TContestRec& contestRec, QChar band);
  // Ends a printer run: the document goes to the printer.
  void Entferne_Drucker();
  // Ends a file run: the file is stored under its name and, for the E-Log
  // cover sheet and list, STF, Cabrillo and EDI, shown in the notes editor.
  void Entferne_Datei(const TContestRec& contestRec);
  // Tells the operator that the file was written; silent when storing it
  // failed.
  void FertigMeldung();

  // ---- Text primitives

  // One line at the print position, or one file line (five blanks in front
  // in E-Log files; STF and Cabrillo lines upper-cased).
  void StrOut(const QString& s, bool neuzeile, bool linefeed);
  // A field b characters wide; trimmed for ADIF and the CSV files.
  QString FS(const QString& s, std::uint8_t b);
  void SetTopXY();
  // On paper: a new page when the next two lines would not fit; true when
  // one was started.
  bool TestSeitenende();
  void setBold();
  void setBoldUnderline();
  void setNormal();

  // ---- QSO lists on paper, as E-Log and as CSV (formats/)

  void Liste_GetSpaltenbreiten(const TContestRec& contestRec, TdbContest* dbContestQSO);
  // Title and column head; bandlogband is the band of a band list, the
  // character 0 for the whole log.
  void Liste_DruckeKopf_Papier(const TContestRec& contestRec, TdbContest* dbContestKopf, QChar bandlogband);
  // The list line of the current contact; lfdnr counts the written lines
  // from 1.
  QString Liste_GetZeile_Papier_ELog_CSV(int lfdnr, const TContestRec& contestRec, TdbContest* dbContestKopf,
                                         TdbContest* dbContestQSO);
  // The total lines, padded on the left to MaxZeilenlaenge.
  void Liste_DruckeEnde_Papier_ELog(int MaxZeilenlaenge, const TContestRec& contestRec, TdbContest* dbContestKopf,
                                    TdbContest* dbContestKopfZus);
  // The VHF/UHF CSV file.
  void Liste_DruckeKopf_CSV_UKW(const TContestRec& contestRec, TdbContest* dbContestKopf, bool schweiz);
  QString Liste_GetZeile_CSV_UKW(const TContestRec& contestRec, TdbContest* dbContestKopf, TdbContest* dbContestQSO,
                                 bool schweiz);

  // ---- State of the current run

  std::int32_t aktpixx = 0;  // print position in printer pixels
  std::int32_t aktpixy = 0;
  std::int32_t lineheight = 0;
  double printerpixelsperinch = 0;
  std::int32_t linksrand = 0;  // left margin in printer pixels
  enumDruckContest wasdrucken = eDruckContest_PapierDeckblatt;
  QString DateiName;  // the output file of the current run
  // Totals of the cover sheet, also printed under the lists.
  std::int32_t zcmultiges = 0;
  std::int32_t zcmulti2ges = 0;
  std::int32_t zcmulti3ges = 0;
  std::int32_t multges = 0;
  std::int32_t pktges = 0;
  std::int32_t qsoges = 0;
  // Column widths of the lists.
  std::int32_t MaxRSTs = 0;
  std::int32_t MaxRSTr = 0;
  std::int32_t MaxCall = 0;
  std::int32_t MaxPkt = 0;
  std::int32_t MaxCMulti = 0;
  std::int32_t MaxCMulti2 = 0;
  std::int32_t MaxCMulti3 = 0;
  enumPrinterContest Drucker = ePrinterContest_Papier;
  bool englisch = false;  // the run's texts are English

 private:
  bool separated() const;
  void writeLine(const QString& s);

  std::unique_ptr<QSaveFile> Datei;
  bool storeFailed_ = false;  // the file of this run could not be stored
};

// Created by the output folder's service layer; nullptr outside it.
extern TAlleRout* oAlleRout;
