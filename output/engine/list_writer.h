#pragma once
// The writers of the QSO list, one per format: the list driver walks the
// log and hands head, lines and end to the writer of the run's target,
// which writes them through the engine's methods of its format
// (formats/). listWriter is the one place that picks the writer.

#include <QChar>
#include <QString>

#include "output/engine/alle_rout.h"

class TdbContest;
struct TContestRec;
struct TEdiStationTexts;

namespace qy {

// What the writers of one list run share.
struct ListContext {
  TAlleRout& e;
  const TContestRec& rec;
  TdbContest* kopf;
  TdbContest* kopfZus;
  TdbContest* qso;  // the contact of the current line
  const TEdiStationTexts& edi;
  bool schweiz = false;        // VHF CSV: a station in Switzerland
  bool reportsAsked = false;   // ADIF: the question below was asked
  bool nurRST = true;          // ADIF: the report fields take only the report
  bool mitdok = false;         // EDI: the lines carry the DOK
  int lfdnr = 0;               // the running number of the current line
};

struct ListWriter {
  // The head of a list of band (the character 0 for the whole log).
  void (*head)(ListContext& c, QChar band);
  // The line of the current contact (c.qso).
  QString (*line)(ListContext& c);
  // After the last line of a list; nullptr: nothing.
  void (*end)(ListContext& c) = nullptr;
  // Before the lines of a list; nullptr: nothing.
  void (*beforeLines)(ListContext& c) = nullptr;
  // The lines have columns sized over the whole log.
  bool sizesColumns = true;
};

// The writer of a target; the fixed-column text list for paper, E-Log and
// CSV.
const ListWriter& listWriter(enumPrinterContest target);

// The writers of the formats.
extern const ListWriter textListWriter;
extern const ListWriter stfListWriter;
extern const ListWriter adifListWriter;
extern const ListWriter cabrilloListWriter;
extern const ListWriter ediListWriter;
extern const ListWriter vhfCsvListWriter;

}  // namespace qy
