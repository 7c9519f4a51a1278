#pragma once
// TdbQSOBase, the record object over one log-book table of one project:
// which kind of table it is, a read copy and an edited copy of the current
// record for each record layout a log-book table can hold, the opening and
// closing through oDatQSO, the main key of each kind, and Change, Add and
// Clear.
//
//   group        kinds                                           record
//   tagged       eQSOLQY3, eQSOQQY3, eQSOLQy3_2, eQSOLDXAW,      TLogbuchHl
//                eQSOLUndo, eQSOQQy3_2
//   older        eQSOLY2000, eQSOQY2000                           TLogBuchY2000
//   QSL via      eQSOQSLviaQy2                                    TQSLvia
//   log note     eQSOLogNotiz                                     TLogNotiz
//   column table eQSOLB6: TLogbuchHl copies, cleared but never loaded or written
//   import       eQSOImportY98: no record
//
// A tagged record is written with its head and LBLaenge bytes of its field
// area. An object on the ISAM driver of the log can be bound to that
// driver's record buffer (LockDB) and then reads and writes it in place.

#include <QString>
#include <memory>

#include "logbook/records/logbook_records.h"
#include "storage/table/dbbase.h"

class TdbProject;

class TdbQSOBase : public TdbBase {
 public:
  // Opens the table of the kind through oDatQSO unless a pair is there
  // already; the object then closes it when destroyed.
  TdbQSOBase(TdbProject* dbProjectFest, enumQSO Typ, const QString& DName,
             enumTreiberTyp TreiberTyp, bool keinTest);
  ~TdbQSOBase() override;

  TdbTreiber* getDB() override;
  void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
  // autore as a link key for the tagged kinds; call, date and time for the
  // older and QSL-via kinds, joined by sqlTrenner; the log note's project,
  // call, date and time.
  QString getHauptKeyStr() override;
  std::uint8_t getHauptKeyNr() override;

  // Store the edited copy over the current record / as a new record; on
  // success the read copy equals it, and Add gives a tagged record its
  // number. False for the column table and the import kind.
  virtual bool Change(enumDBChangeTyp Fast);
  virtual bool Add(enumDBAddTyp Fast);
  virtual void Clear();

  // Binds an object on the ISAM driver to the log's driver and its buffer.
  void LockDB(bool lock);
  PLogbuchHl GetDBRec();
  enumQSO GetTyp() const { return Typ; }

  char Abgleich();
  void setAbgleich(char c);
  // The current tagged record: the edited copy, or on a bound object the
  // driver's buffer.
  TLogbuchHl getRecQy3();
  void setRec(const TLogbuchHl& r);
  TLogBuchY2000 getRecY2000() const { return neuRecY2000; }
  void setRec(const TLogBuchY2000& r);
  TQSLvia getRecQSLviaQy2() const { return neuRecQSLviaQy2; }
  int getAutore();
  TdbProject* getdbProjectFest() const { return dbProjectFest; }
  // The note of the edited log note, up to the first byte 0 or 26.
  QString getLogNotiz() const;

 protected:
  // The record the field texts read and write.
  TLogbuchHl& getAktRec();
  // The bytes a tagged record is written with.
  int writeLength(const TLogbuchHl& r);

  TdbProject* dbProjectFest;
  TdbTreiber* LockedDrv = nullptr;
  PLogbuchHl LockedRec = nullptr;

 private:
  enum class Group { Tagged, Older, QSLvia, LogNote, ColumnTable, Import };
  Group group() const;
  // The read and edited copies of the group and their size; none for the
  // import kind.
  struct Copies {
    void* read = nullptr;
    void* edit = nullptr;
    std::size_t size = 0;
  };
  Copies copies();
  PLogbuchHl getAktRecPrim();
  bool writeBound(bool add, int fast);

  const enumQSO Typ;
  // The records, kept on the heap (some 17 kB).
  struct Records {
    TLogbuchHl iRecQy3, neuRecQy3;
    TLogBuchY2000 iRecY2000, neuRecY2000;
    TQSLvia iRecQSLviaQy2, neuRecQSLviaQy2;
    TLogNotiz iRecLognotiz, neuRecLognotiz;
  };
  std::unique_ptr<Records> records_;

 protected:
  TLogbuchHl& iRecQy3;
  TLogbuchHl& neuRecQy3;
  TLogBuchY2000& iRecY2000;
  TLogBuchY2000& neuRecY2000;
  TQSLvia& iRecQSLviaQy2;
  TQSLvia& neuRecQSLviaQy2;
  TLogNotiz& iRecLognotiz;
  TLogNotiz& neuRecLognotiz;

 private:
  bool mitopendb = false;
  bool ohnegetDBMeldung = false;
  bool keintest = false;
};
