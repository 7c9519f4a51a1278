#pragma once
// TdbContestBase, the access object of one contest table: the headers, the
// header extras, the QSO table of one log (fixed or tagged), the temporary
// QSO table or an import table. It keeps the current record twice: a read
// copy (as last read or written, iRec...) and an edited copy (neuRec...),
// which the field accessors read and write and which Add and Change store.
// Only the pair of the object's own layout is used.
//
// The QSO accessors (cl... to read, setcl... to write) work on all three
// QSO layouts: the fixed TContLog (eContestQSO, eContestQSOTemp), the import
// record TContLog99 (eContestQSO99) and the tags of the tagged TContLogVar
// (eContestQSOVar, eContestQSOVarTemp). Where the object is no QSO table or
// its layout lacks the field, a getter answers empty text, 0, the character
// 0 or false, and a setter changes nothing. A value too long for its field
// is cut; a tagged value that no longer fits into the tagged area is not
// stored.
//
// The object opens its kind's table through oDatContest when it has no pair
// yet (with SQLite it always gets one of its own) and closes what it opened
// when it is destroyed. TdbContest adds the searches.

#include <QChar>
#include <QString>
#include <cstdint>

#include "contest/records/cont_log.h"
#include "contest/records/cont_log99.h"
#include "contest/records/cont_log_var.h"
#include "contest/records/contest_kopf.h"
#include "contest/records/contest_kopf_zus.h"
#include "contest/records/enum_contest.h"
#include "storage/table/dbbase.h"

namespace qy {

// A code character of a record (band code, district, ...) as text: the
// null character as the empty text.
inline QString codeCharText(QChar c) { return c.isNull() ? QString() : QString(c); }

}  // namespace qy

class TdbContestBase : public TdbBase {
 public:
  // Typ and the log number Nr of a QSO or import table (0 for headers and
  // extras).
  TdbContestBase(enumContest Typ, int Nr, enumTreiberTyp TreiberTyp = eTreiberSQLite);
  ~TdbContestBase() override;

  TdbTreiber* getDB() override;
  // The driver's current record into the read copy of the object's layout,
  // and with updateNeuRec into the edited copy too; updateIRec is not
  // consulted. Nothing when there is no current record.
  void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
  // The record number of the read copy as a link key (tag 1 for tagged
  // QSOs).
  QString getHauptKeyStr() override;
  // 3 for headers, 4 for the QSOs and imports of a log, 1 for header
  // extras and the temporary tables.
  std::uint8_t getHauptKeyNr() override;

  // Writes the edited copy over the current record; on success the read
  // copy equals it. A tagged record is written with its used part.
  bool Change(enumDBChangeTyp Fast = eDBChangeStd);
  // Stores the edited copy as a new record. On success headers, extras,
  // fixed QSOs and imports take the number the table assigned into the
  // edited copy, and a header's edited copy gets QSOStruktur 1; then the
  // read copy equals it. A tagged QSO gets its number (tag 1) when the row
  // is next read.
  bool Add(enumDBAddTyp Fast = eDBAddStd);
  // Clears the driver's work record and both copies; a header's edited copy
  // gets QSOStruktur 1 (a new log stores its QSOs tagged).
  void Clear();

  enumContest GetTyp() const { return Typ; }
  int GetLogNummer() const { return LogNummer; }

  // The edited copy of the object's layout.
  TContestKopf getRecKopf() const { return neuRecContestKopf; }
  TContestKopfZus getRecKopfZus() const { return neuRecContestKopfZus; }
  TContLog getRecQSO__() const { return neuRecContestQSO; }
  TContLogVar getRecQSOVar__() const { return neuRecContestQSOVar; }
  TContLog99 getRecQSO99_() const { return neuRecContestQSO99; }
  // Both copies, when the record is of the object's layout.
  void setRec(const TContestKopf& T);
  void setRec(const TContestKopfZus& T);
  void setRec__(const TContLog& T);
  void setRec__(const TContLogVar& T);
  void setRec_(const TContLog99& T);

  // ---- QSO fields ----

  std::int32_t clNummer() const;
  void setclNummer(std::int32_t v);
  QString clCALL() const;
  void setclCALL(const QString& s);
  QString clLOC() const;
  // A "0" at position 1, 2, 5 or 6 becomes "O", an "O" at position 3 or 4
  // becomes "0".
  void setclLOC(const QString& s);
  std::int32_t clDatum() const;
  void setclDatum(std::int32_t v);
  std::int32_t clZeit() const;
  void setclZeit(std::int32_t v);
  QString clMode() const;
  void setclMode(const QString& s);
  // The sent exchange: at most 20 characters in the fixed layout, 16 in the
  // import layout, one tag in the tagged layout.
  QString clRSTs() const;
  void setclRSTs(const QString& s);
  // The received exchange: at most 24 characters in the fixed layout.
  QString clRSTr() const;
  void setclRSTr(const QString& s);
  QString clmulti2() const;
  void setclmulti2(const QString& s);
  std::int32_t clkm() const;
  void setclkm(std::int32_t v);
  QString clPrefix() const;
  void setclPrefix(const QString& s);
  QString clDXCC() const;
  void setclDXCC(const QString& s);
  // Name and QTH share the fixed field NameQTH as name, ";", QTH.
  QString clName() const;
  void setclName(const QString& s);
  QString clQTH() const;
  void setclQTH(const QString& s);
  std::uint8_t clselektiert() const;
  void setclselektiert(std::uint8_t v);
  QString clWAZ() const;
  void setclWAZ(const QString& s);
  QString clUSStaat() const;
  void setclUSStaat(const QString& s);
  QString clITU() const;
  void setclITU(const QString& s);
  QString clCont() const;
  void setclCont(const QString& s);
  // The DOK (at most 8 characters). setclDOK also sets the district to
  // distrikt, unless distrikt is the character "1".
  QString clDOK() const;
  void setclDOK(const QString& s, QChar distrikt);
  QString clLDK() const;
  void setclLDK(const QString& s);
  QChar clBandcode() const;
  void setclBandcode(QChar c);
  std::int32_t clNrAufBand() const;
  void setclNrAufBand(std::int32_t v);
  std::uint16_t clPkt() const;
  void setclPkt(std::uint16_t v);
  QChar clQSLr() const;
  void setclQSLr(QChar c);
  QString clMulti3() const;
  void setclMulti3(const QString& s);
  QString clCall2() const;
  void setclCall2(const QString& s);
  QString clMulti() const;
  void setclMulti(const QString& s);
  std::int32_t clwagBandNrIntern_alt() const;
  void setclwagBandNrIntern_alt(std::int32_t v);
  bool clDXCCfest() const;
  void setclDXCCfest(bool b);
  QChar clZuBand_alt() const;
  void setclZuBand_alt(QChar c);
  std::int32_t cllfdNummer() const;
  void setcllfdNummer(std::int32_t v);
  QChar clDistrikt() const;
  void setclDistrikt(QChar c);
  QChar clSDOK() const;
  void setclSDOK(QChar c);
  bool clWAE() const;
  void setclWAE(bool b);
  QChar clqsls() const;
  void setclqsls(QChar c);
  // MHz. The tagged layout keeps seven decimals with a decimal comma, cut to
  // the decimals of the further settings (AnzNachkomma) when they are set.
  double clfreq() const;
  void setclfreq(double f);
  std::uint16_t clNrAufMode() const;
  void setclNrAufMode(std::uint16_t v);
  bool clistdoppelt() const;
  void setclistdoppelt(bool b);

  // Read copies and edited copies; only the pair of the object's layout is
  // used.
  TContestKopf iRecContestKopf, neuRecContestKopf;
  TContestKopfZus iRecContestKopfZus, neuRecContestKopfZus;
  TContLog iRecContestQSO, neuRecContestQSO;
  TContLogVar iRecContestQSOVar, neuRecContestQSOVar;
  TContLog99 iRecContestQSO99, neuRecContestQSO99;

  enumContest Typ;
  bool mitopendb = false;  // this object opened the table and closes it
  int LogNummer = 0;

 private:
  RecordCopies copies();
};
