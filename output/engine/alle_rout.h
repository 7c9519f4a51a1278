#pragma once
// The output engine (oAlleRout): every output of a contest log runs through
// it, on paper or into one text file. One output command is one run: the
// run is started for a job kind (InitDrucker), which fixes the target; the
// target is prepared (print dialog and document, or file dialog and file:
// InitDatei; the window side answers both through output_paper.h); the
// writers emit their lines through StrOut and FS; the run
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
#include <array>
#include <cstdint>
#include <memory>

#include "contest/records/output_items.h"
#include "contest/score/contest_score.h"
#include "output/engine/output_paper.h"
#include "output/engine/run_state.h"

class QSaveFile;
class TdbContest;
class TdbPrefix;
struct TContestRec;
namespace qy {
class KeptQsos;
struct EdiStation;
}

// The scoring period of a run: up to four periods, each a start and end
// time (seconds since midnight) and a start and end date (day numbers); 0
// means not given. Period n is zv<n>, zb<n>, dv<n>, db<n>.
struct TZeitraumVonBis {
  std::int32_t zv1 = 0, zv2 = 0, zv3 = 0, zv4 = 0;
  std::int32_t zb1 = 0, zb2 = 0, zb3 = 0, zb4 = 0;
  std::int32_t dv1 = 0, dv2 = 0, dv3 = 0, dv4 = 0;
  std::int32_t db1 = 0, db2 = 0, db3 = 0, db4 = 0;
};

// Per-band counts of the cover sheet, indexed by the code of a band
// character.
using TInt255 = std::array<std::int32_t, 256>;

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
  // For file targets: the hint (German runs), the file dialog (in the folder
  // the last file of the job kind went to) and the new file. False when
  // cancelled or when the file cannot be created.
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
  // in E-Log files; STF and Cabrillo lines upper-cased). Control characters
  // are written as blanks, so whatever a contact holds stays on its line.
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
  // On paper: a new page; nothing in a file.
  void newPage();
  // On paper: "Page :" and the page number, for the title lines; empty in
  // a file.
  QString pageMark() const;

  // ---- QSO lists on paper, as E-Log and as CSV (formats/)

  // The column widths over the whole log; with keep, the walked contacts
  // are kept there for the walk that writes the lines.
  void Liste_GetSpaltenbreiten(const TContestRec& contestRec, TdbContest* dbContestQSO,
                               qy::KeptQsos* keep = nullptr);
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

  // ---- Cover sheet head (cover_sheet_head.cpp)

  void Deckblatt_Drucke_Adresse(TdbContest* dbContestKopf);
  void Deckblatt_Drucke_Titel(const TContestRec& contestRec, TdbContest* dbContestKopf);
  void Deckblatt_Drucke_Nummern(const TContestRec& contestRec, TdbContest* dbContestKopf);
  // steilnahmeart replaces the chosen category's name when not empty.
  void Deckblatt_Drucke_Teilnahmeart(const QString& steilnahmeart, const TContestRec& contestRec,
                                     TdbContest* dbContestKopf);
  void Deckblatt_Drucke_KopfWeitere(const TContestRec& contestRec, TdbContest* dbContestKopf);
  void Deckblatt_DruckeWertungszeitraum(const TZeitraumVonBis& zvb);

  // ---- Cover sheet totals and counts (cover_sheet_counts.cpp)

  // The totals of the log from the header's per-band counters; the points
  // of a log that scores the distance worked from what its header keeps of
  // that distance.
  void Deckblatt_ZaehleGesamt(const TContestRec& contestRec, TdbContest* dbContestKopf,
                              TdbContest* dbContestKopfZus);
  // pktges: the points of the contacts inside the scoring period.
  void Deckblatt_ZaehlePunkte_im_Wertungszeitraum(const TZeitraumVonBis& zvb, TdbContest* dbContestQSO);
  // The totals as a score is made of; for a contest scored band by band
  // with the bands of the header's extra record, for a log scored by the
  // locator fields worked with those of its contacts. A log that scores
  // the distance worked makes it of what its header keeps of that distance.
  qy::ScoreCounts scoreCounts(const TContestRec& contestRec, TdbContest* dbContestKopf,
                              TdbContest* dbContestKopfZus) const;
  // Best contact by points ("call;locator;points"), distinct locator
  // fields and distinct DXCC prefixes of the log.
  void Deckblatt_Get_GesODX_Loc_DXCC(std::int32_t& gesodx, std::int32_t& gesloc, std::int32_t& gesdxcc,
                                     QString& gesodxs, TdbContest* dbContestKopf, TdbContest* dbContestQSO);
  void Deckblatt_Vorbereitung_VFDBTage(QString& sdokk, TdbContest* dbContestKopf, TdbContest* dbContestQSO);
  void Deckblatt_Vorbereitung_Naval(TInt255& arrqsoanz, TInt255& arrmulti, TInt255& arrpts,
                                    TdbContest* dbContestKopf, TdbContest* dbContestQSO);

  // ---- Cover sheet band table, final score and declaration
  // (cover_sheet_table.cpp, cover_sheet_end.cpp)

  void Deckblatt_DruckeTabelle_Titelzeile(const TContestRec& contestRec, TdbContest* dbContestKopf);
  void Deckblatt_DruckeTabelle_Bandzeile(int i, const TContestRec& contestRec, const TInt255& arrqsoanz,
                                         const TInt255& arrpts, const TInt255& arrmulti,
                                         TdbContest* dbContestKopf, TdbContest* dbContestKopfZus);
  void Deckblatt_DruckeLinie(const TContestRec& contestRec, TdbContest* dbContestKopf);
  void Deckblatt_DruckeSummenzeile(const TContestRec& contestRec, TdbContest* dbContestKopf);
  void Deckblatt_DruckeEndergebnis(const TContestRec& contestRec, TdbContest* dbContestKopf,
                                   TdbContest* dbContestKopfZus, TdbContest* dbContestQSO);
  void Deckblatt_DruckeZusatz(const TContestRec& contestRec, std::int32_t gesdxcc, std::int32_t gesloc,
                              const QString& gesodxs, const QString& sdokk, TdbContest* dbContestKopf);
  void Deckblatt_DruckeErklaerung(const TContestRec& contestRec, TdbContest* dbContestKopf);

  // ---- Scoring period

  // Whether a contact at time azeit on day adatum lies inside the period.
  static bool inzeit(std::int32_t azeit, std::int32_t adatum, const TZeitraumVonBis& zvb);

  // ---- Files for contest organisers (formats/)

  // Cabrillo 3.0; steilnahmeart is not used.
  void Liste_DruckeKopf_Cabrillo(const QString& steilnahmeart, const TContestRec& contestRec,
                                 TdbContest* dbContestKopf, TdbContest* dbContestKopfZus, TdbContest* dbContestQSO);
  QString Liste_GetZeile_Cabrillo(const TContestRec& contestRec, TdbContest* dbContestKopf, TdbContest* dbContestQSO);
  void Liste_DruckeEnde_Cabrillo();
  // STF1; a non-empty steilnahmeart replaces the category text.
  void Liste_DruckeKopf_STF(const QString& steilnahmeart, const TContestRec& contestRec, TdbContest* dbContestKopf,
                            TdbContest* dbContestKopfZus);
  QString Liste_GetZeile_STF(const TContestRec& contestRec, TdbContest* dbContestKopf, TdbContest* dbContestQSO);
  void Liste_DruckeEnde_STF();
  // ADIF; _vollrst: the report fields take only the report, the rest of the
  // exchange goes into the serial fields.
  void Liste_DruckeKopf_ADIF(const TContestRec& contestRec);
  QString Liste_GetZeile_ADIF(bool _vollrst, const TContestRec& contestRec, TdbContest* dbContestKopf,
                              TdbContest* dbContestQSO);
  // EDI (REG1TEST): the station data form (formats/edi_station.h), the head
  // and the section lines for the contacts of bandlogband (all bands for
  // the character 0); sets mitdok when the operator asks for the DOK in the
  // file.
  void Liste_DruckeKopf_EDI(const TContestRec& contestRec, TdbContest* dbContestKopf, const QString& edoktext,
                            const QString& ebandtext, const QString& epwrtext, const QString& etrxtext,
                            const QString& eanttext, std::uint8_t eeinmannitemindex, QChar bandlogband,
                            bool& mitdok);
  // The head and the section lines from station as it stands, without a
  // form: what Liste_DruckeKopf_EDI writes once the operator has checked
  // the station.
  void writeEdiHead(const TContestRec& contestRec, TdbContest* dbContestKopf, const qy::EdiStation& station,
                    QChar bandlogband);
  QString Liste_GetZeile_EDI(const TContestRec& contestRec, TdbContest* dbContestKopf, TdbContest* dbContestQSO,
                             bool mitDOK);

  // ---- State of the current run

  RunTarget& target() { return target_; }
  const RunTarget& target() const { return target_; }
  PrintPosition& position() { return position_; }
  const PrintPosition& position() const { return position_; }
  CoverTotals& totals() { return totals_; }
  const CoverTotals& totals() const { return totals_; }
  ListColumnWidths& widths() { return widths_; }
  const ListColumnWidths& widths() const { return widths_; }

 private:
  RunTarget target_;
  PrintPosition position_;
  CoverTotals totals_;
  ListColumnWidths widths_;

  // The paper of a printer run; nullptr in a file run.
  qy::OutputPaper* paper() const;
  void setStyle(qy::OutputPaper::Style style);
  bool separated() const;
  void writeLine(const QString& s);
  // The band column of the lists: the band's name without its last
  // character, four wide, a "c" of centimetres dropped.
  QString bandColumn(QChar band);

  // The prefix table of an ADIF run, opened for its first record.
  std::unique_ptr<TdbPrefix> adifPrefix_;

  // Where the save dialog starts: the folder the last file of the same job
  // kind went to while the program runs, else that of the last file of any
  // kind.
  QString startFolder(enumDruckContest job) const;
  std::array<QString, eDruckContest_CSV_UKW + 1> lastFolders_;
  QString lastFolder_;

  std::unique_ptr<QSaveFile> Datei;
  bool storeFailed_ = false;  // the file of this run could not be stored
};

// Created by the output folder's service layer; nullptr outside it.
extern TAlleRout* oAlleRout;
