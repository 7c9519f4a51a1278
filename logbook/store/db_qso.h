#pragma once
// TdbQSO, the record object through which the suite's log books are read
// and written: one object over one log-book table of one project, created
// for a table kind or for a record purpose (which of the project's lists it
// serves). It writes under its own flush mode, keeps the project's record
// counters, turns named search keys into key numbers of the table, reads
// and writes any field as text by its global field number (with the side
// effects some fields have), copies records between tables, searches the
// log book (qso_searches.cpp) and keeps its QSL marks (qsl_marks.cpp).
//
// Counters: the purpose chooses the project's counter that adds, deletes
// and counts change: LogbuchAnzahl for the log purposes (eLbLog, eLbExpLog,
// eLbLog2, eLbLogLCS, eLbQsoEing, eLbLabelLog), QSOAnzahl for the QSO lists
// (eLbQSO, eLbExpQSO, eLbLabelQSO, eLbFiGesamt ... eLbFiGesperrt), none for
// eLbQSO2, eLbExpQSO2, eLbDXAW and eLbUndo. Only the tagged kinds and the
// column table count.

#include <QString>

#include "logbook/store/db_qso_base.h"
#include "refdata/prefix/contact_fields.h"
#include "settings/projects/field_options.h"
#include "settings/projects/project_tables.h"

class TdbCall;

// The named search keys of the log books.
enum enumSchluessel : std::uint8_t {
  eKAll,
  eKDatum,
  eKCall,
  eKDOK,
  eKDXCC,
  eKWAE,
  eKState,
  eKLoc,
  eKCounty,
  eKCQZ,
  eKCont,
  eKIOTA,
  eKDxccQSLrBCMCDatum,
  eKDxccQSLrMCBCDatum,
  eKSpecial,
  eKLDK,
  eKITU,
  eKLog1,
  eKLog2,
  eKLog3,
  eKLog4,
  eKLog5,
  eKLog6,
  eKLog7,
  eKLog8,
  eKLog9,
  eKLog10,
  eKDatumESC,
  eKSelQTH,
};

class TdbQSO : public TdbQSOBase, public qy::ContactFields {
 public:
  // An object over the table kind aTyp.
  TdbQSO(TdbProject* dbProjectFest, enumQSO aTyp, enumDBFlushMode flush, const QString& DName,
         enumTreiberTyp TreiberTyp, bool keinTest);
  // An object for a record purpose; a temporary project serves eLbQSO.
  TdbQSO(TdbProject* dbProjectFest, enumLbWas eLbWas, enumDBFlushMode flush,
         const QString& DName, enumTreiberTyp TreiberTyp, bool keinTest);

  // ---- Writes under the object's flush mode, with the counters ----
  bool Add(enumDBAddTyp Fast, bool MitProjectChange);
  bool Change(enumDBChangeTyp Fast) override;
  bool Loesche() override;
  bool LoescheSchnell();
  bool LeereTabelle(bool loeschen) override;
  // With a condition the count only; without one it also becomes the
  // counter and is stored.
  int Zaehle(const qy::SqlFragment& sqlzusatz, const QString& distinct) override;

  int getAnzQSO();
  enumProject getProjectTyp();
  enumLbWas getLbWas() const { return eLbWas; }
  void setFlush(enumDBFlushMode e) { flush = e; }
  enumDBFlushMode getFlush() const { return flush; }

  // ---- Keys and navigation ----
  // The key number of a named key; 0 when the log book has none. For a
  // foreign layout a missing key column is added to the key list and the
  // table opened again; with all 52 places taken the answer is 0.
  std::uint8_t Schluessel2key(enumSchluessel eSchluessel);
  using TdbBase::Erste;
  using TdbBase::Letzte;
  bool Erste(enumSchluessel eSchluessel, enumDBLimitTyp dbLimit,
             const qy::SqlFragment& SQLZusatz = {});
  bool Letzte(enumSchluessel eSchluessel, enumDBLimitTyp dbLimit);
  bool Search_(enumSchluessel eSchluessel, const qy::KeyParts& Wert, enumDBLimitTyp dbLimit,
               enumDBSearch gleich, const qy::SqlFragment& sqlzusatz);
  bool Search2_(enumSchluessel eSchluessel, const qy::KeyParts& Wert, enumDBLimitTyp dbLimit,
                enumDBSearch gleich, const qy::SqlFragment& sqlzusatz);

  // ---- Field texts ----
  QString LbGet(std::uint8_t Wert, TdbCall* dbCall, TdbCall* dbCallNotiz);
  QString LbGet(std::uint8_t Wert) const override;
  // Stores a field with its side effects (times, band as frequency,
  // decimal comma, distance); true when the value is stored or was there.
  bool LbSet(std::uint8_t Wert, const QString& s, TdbCall* dbCall = nullptr);
  QString Logbuch_GetQSOStr(int index, const QString& FormatString, bool& IstDatum,
                            int& IstDatumWert, TdbCall* dbCall = nullptr,
                            TdbCall* dbCallNotiz = nullptr);
  QString Logbuch_GetQSOStr(int index);
  bool Logbuch_SetQSOStr(int index, const QString& qsostr, TdbCall* dbCall = nullptr);
  // A field of a foreign layout by its column name.
  QString getADIFPrim(const QString& wert);
  // The field text of the older record by field index.
  QString getQSOY2000(int index, const QString& FormatString, bool& istdatum, int& IstDatumWert);

  // ---- Copying ----
  bool CopyFrom(TdbBase* d, enumDBcopyWie wie, bool schnell, const QString& Zusatz,
                bool MitProjectChange);
  bool CopyAddSQL(TdbQSO* db2, const QString& zusatz);

  // ---- Searches (qso_searches.cpp) ----
  bool FindeNr(int i);
  bool SearchAbNr(int nr, enumDBLimitTyp dbLimit);
  bool SearchCall_(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                   const qy::SqlFragment& sqlzusatz);
  bool SearchCall2(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                   const qy::SqlFragment& sqlzusatz);
  bool SearchDXCC(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                  const qy::SqlFragment& sqlzusatz);
  bool SearchLoc(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                 const qy::SqlFragment& sqlzusatz);
  bool SearchMLoc(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                  const qy::SqlFragment& sqlzusatz);
  bool SearchDOK(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                 const qy::SqlFragment& sqlzusatz);
  bool SearchLDK(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                 const qy::SqlFragment& sqlzusatz);
  bool SearchIOTA(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                  const qy::SqlFragment& sqlzusatz);
  bool SearchState(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                   const qy::SqlFragment& sqlzusatz);
  bool SearchCounty(const QString& s, enumDBLimitTyp dbLimit, enumDBSearch gleich,
                    const qy::SqlFragment& sqlzusatz);
  bool SearchDatum(int von, int bis, enumDBLimitTyp dbLimit, enumDBSearch gleich);
  bool SearchCallDatumUTC(const QString& call, int datum, int utc, enumDBLimitTyp dbLimit,
                          enumDBSearch gleich);
  bool SearchCallDatum(const QString& call, const QString& datum, enumDBLimitTyp dbLimit,
                       enumDBSearch gleich);
  bool FindeCallDatumUTC(const QString& call, const QString& datum, const QString& utc);
  bool FindeCallDatumUTC(const QString& call, int datum, int utc);
  bool SearchCallDatumUTCminuteModeBand_alt(const QString& call, const QString& datum,
                                            const QString& utc, const QString& mode,
                                            const QString& band, enumDBLimitTyp dbLimit);
  bool SearchCallDatumUTCminuteModeBand(const QString& call, const QString& datum,
                                        const QString& utc, const QString& mode,
                                        const QString& band, enumDBLimitTyp dbLimit,
                                        int mindiff);

  // ---- QSL marks, correction on opening (qsl_marks.cpp, log_correction.cpp) ----
  QChar getQSLRS(std::uint8_t Wert, QChar check);
  QChar getQSLRS_Prim(std::uint8_t Wert, QChar check, const TLogbuchHl* pc);
  void setQSLRS(std::uint8_t Wert, QChar csetzen, QChar cloeschen, bool EMail);
  void Korrektur();
  void PostNeueFelder();

  enumLbWas eLbWas = eLbLog;

 private:
  bool IstQSOTabelle() const;
  // Whether the purpose keeps a counter, and whether it is the log's
  // (LogbuchAnzahl) or the QSO list's (QSOAnzahl).
  bool countsIn(bool& logCounter) const;
  // The counter changed by delta (0 sets it to 0), stored when asked.
  void changeCounter(int delta, bool store, enumDBChangeTyp how, const QString& tag);
  void storeProject(enumDBChangeTyp how, const QString& tag);
  int GlobCNr2Key(int GlobCNr) const;
  // A write of the table under the object's flush mode.
  template <class Write>
  bool underFlush(Write write);
  void setDistance(const QString& own, const QString& partner);

  enumProject eProj = eProjectProject;
  enumDBFlushMode flush = eDBFlushNein;
};
