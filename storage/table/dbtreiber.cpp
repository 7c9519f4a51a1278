/*
 * Passes each table operation to the drivers a pair holds and turns their results into one answer.
 * Most operations go through answerOf with one lambda per driver: the ISAM lambda makes its call
 * and then reads the shell's global error class, the SQLite lambda returns what the driver
 * answers. Because that error class belongs to the last shell call, it has to be read before
 * another one is made. The ISAM driver is fetched through isam(), which drops a driver that is no
 * longer registered. Operations that exist only for SQLite test SqLiteTreiber themselves and do
 * nothing, or answer false, without it.
 */
#include "storage/table/dbtreiber.h"

#include "storage/isam/ifdriver.h"

namespace {

// The answer of the ISAM call just made.
bool isamDone() { return IFDErrorClass == 0; }

// An ISAM key: the parts of a key follow each other without a separator.
QString isamKeyOf(const qy::KeyParts& parts) { return parts.join(QString()); }

// The general rule of the pair: the ISAM driver is asked first, then the
// SQLite driver, whose answer replaces the ISAM one; none without either.
template <class T, class IsamCall, class SqliteCall>
T answerOf(TdbTreiber& pair, T none, IsamCall isamCall, SqliteCall sqliteCall) {
  // With both drivers present both calls run, but only the SQLite result survives: ISAM true and
  // SQLite false gives false.
  T answer = none;
  // Asking isam() instead of reading the member keeps the lambda from being handed a driver that
  // another pair has released.
  if (IFDriver* d = pair.isam()) answer = isamCall(*d);
  if (TSqLiteDriver* s = pair.sqlite()) answer = sqliteCall(*s);
  return answer;
}

// A key step of the ISAM driver from (Ref, KS); KS and Ref take the key
// reached.
template <class Step>
bool isamKeyStep(int& Ref, QString& KS, Step step) {
  // The step works on local copies in the shell's own types. They are copied back only after
  // success, so a failed step, such as one past the last key, leaves the caller's Ref and KS as
  // they were.
  IFDKeyStr key = KeyStrOf(KS);
  std::int32_t ref = Ref;
  step(ref, key);
  if (!isamDone()) return false;
  Ref = ref;
  KS = QString::fromLatin1(key);
  return true;
}

}  // namespace

// The stored pointer may outlive the registration of its driver, so it is checked at each request.
// A stale one is cleared along with its record buffer, and the caller gets null.
IFDriver* TdbTreiber::isam() {
  if (IsamTreiber && !IFDIsValid(IsamTreiber)) forgetIsam();
  return IsamTreiber;
}

// Replaces all four ISAM members together, since IsamRec points into the work buffer of d and must
// not be combined with another driver.
void TdbTreiber::setIsam(IFDriver* d, std::shared_ptr<IFDriver> hold, void* rec, int size) {
  IsamTreiber = d;
  IsamDrv = std::move(hold);
  IsamRec = rec;
  IsamSize = size;
}

// Drops this pair's references only; it neither closes the driver nor lowers its use count.
// Resetting IsamDrv destroys the driver object if this was its last owner.
void TdbTreiber::forgetIsam() {
  IsamTreiber = nullptr;
  IsamDrv.reset();
  IsamRec = nullptr;
  IsamSize = 0;
}

// The limit reaches SQLite as two flags: eDBLimit1 gives true and false, eDBLimitCache false and
// true, any other value false twice. The ISAM call uses neither the limit nor SQLZusatz.
bool TdbTreiber::trErste(int index, enumDBLimitTyp dbLimit, const qy::SqlFragment& SQLZusatz) {
  return answerOf(
      *this, false,
      [&](IFDriver& d) {
        d.IFDFirstRec(std::uint16_t(index));
        return isamDone();
      },
      [&](TSqLiteDriver& s) {
        return s.Erste(index, dbLimit == eDBLimit1, dbLimit == eDBLimitCache, SQLZusatz);
      });
}

bool TdbTreiber::trLetzte(int index, enumDBLimitTyp dbLimit) {
  return answerOf(
      *this, false,
      [&](IFDriver& d) {
        d.IFDLastRec(std::uint16_t(index));
        return isamDone();
      },
      [&](TSqLiteDriver& s) {
        return s.Letzte(index, dbLimit == eDBLimit1, dbLimit == eDBLimitCache);
      });
}

bool TdbTreiber::trFinde(int index, const QString& was, enumDBLimitTyp dbLimit,
                         const qy::SqlFragment& SQLZusatz) {
  return answerOf(
      *this, false,
      [&](IFDriver& d) {
        d.IFDFindRec(std::uint16_t(index), KeyStrOf(was));
        return isamDone();
      },
      [&](TSqLiteDriver& s) {
        return s.Finde(index, was, dbLimit == eDBLimit1, dbLimit == eDBLimitAll, SQLZusatz);
      });
}

bool TdbTreiber::trFinde(int index, const qy::KeyParts& was, enumDBLimitTyp dbLimit,
                         const qy::SqlFragment& SQLZusatz) {
  return answerOf(
      *this, false,
      [&](IFDriver& d) {
        // ISAM gets one joined key while SQLite gets the separate parts. "AB" and "12" become
        // "AB12", but so do "A" and "B12", so the parts need their full key widths for an
        // unambiguous ISAM search.
        d.IFDFindRec(std::uint16_t(index), KeyStrOf(isamKeyOf(was)));
        return isamDone();
      },
      [&](TSqLiteDriver& s) {
        return s.Finde(index, was, dbLimit == eDBLimit1, dbLimit == eDBLimitAll, SQLZusatz);
      });
}

bool TdbTreiber::trSearch(int index, const QString& was, enumDBLimitTyp dbLimit, enumDBSearch,
                          const qy::SqlFragment& SQLZusatz) {
  return answerOf(
      *this, false,
      [&](IFDriver& d) {
        d.IFDSearchRec(std::uint16_t(index), KeyStrOf(was));
        return isamDone();
      },
      [&](TSqLiteDriver& s) {
        // The second flag is set by eDBLimitAllErzwingen alone. With eDBLimitAll, which does set
        // it in trFinde, both flags are false here.
        return s.Search(index, was, dbLimit == eDBLimit1, dbLimit == eDBLimitAllErzwingen,
                        SQLZusatz);
      });
}

bool TdbTreiber::trSearch(int index, const qy::KeyParts& was, enumDBLimitTyp dbLimit, enumDBSearch,
                          const qy::SqlFragment& SQLZusatz) {
  return answerOf(
      *this, false,
      [&](IFDriver& d) {
        d.IFDSearchRec(std::uint16_t(index), KeyStrOf(isamKeyOf(was)));
        return isamDone();
      },
      [&](TSqLiteDriver& s) {
        return s.Search(index, was, dbLimit == eDBLimit1, dbLimit == eDBLimitAllErzwingen,
                        SQLZusatz);
      });
}

// Bypasses answerOf because grouping has no ISAM counterpart here; a pair with only an ISAM driver
// answers false. The grouping is set on the driver before Erste is asked for the first row.
bool TdbTreiber::trGroupBy(int index, const qy::SqlFragment& SQLZusatz,
                           const QString& GroupByZusatz) {
  if (!SqLiteTreiber) return false;
  SqLiteTreiber->setGroupBy(true, GroupByZusatz);
  return SqLiteTreiber->Erste(index, false, false, SQLZusatz);
}

bool TdbTreiber::trNaechste(int index) {
  return answerOf(
      *this, false,
      [&](IFDriver& d) {
        d.IFDNextRec(std::uint16_t(index));
        return isamDone();
      },
      [&](TSqLiteDriver& s) { return s.Naechste(index); });
}

bool TdbTreiber::trVorige(int index) {
  return answerOf(
      *this, false,
      [&](IFDriver& d) {
        d.IFDPrevRec(std::uint16_t(index));
        return isamDone();
      },
      [&](TSqLiteDriver& s) { return s.Vorige(index); });
}

bool TdbTreiber::trFindByRef(int Ref) {
  return answerOf(
      *this, false,
      [&](IFDriver& d) {
        d.IFDGetRecByRefNr(Ref);
        return isamDone();
      },
      [&](TSqLiteDriver& s) { return s.getrecbyrefnr(Ref); });
}

bool TdbTreiber::trNextKey(int Keynr, int& Ref, QString& KS) {
  return answerOf(
      *this, false,
      [&](IFDriver& d) {
        return isamKeyStep(Ref, KS, [&](std::int32_t& ref, IFDKeyStr& key) {
          d.IFDNextKey(std::uint16_t(Keynr), ref, key);
        });
      },
      [&](TSqLiteDriver& s) { return s.NextKey(Keynr, Ref, KS); });
}

bool TdbTreiber::trPrevKey(int Keynr, int& Ref, QString& KS) {
  return answerOf(
      *this, false,
      [&](IFDriver& d) {
        return isamKeyStep(Ref, KS, [&](std::int32_t& ref, IFDKeyStr& key) {
          d.IFDPrevKey(std::uint16_t(Keynr), ref, key);
        });
      },
      [&](TSqLiteDriver& s) { return s.PrevKey(Keynr, Ref, KS); });
}

bool TdbTreiber::trFindKeyAndRef(int Keynr, int& Ref, QString& KS, int NFSD) {
  return answerOf(
      *this, false,
      [&](IFDriver& d) {
        return isamKeyStep(Ref, KS, [&](std::int32_t& ref, IFDKeyStr& key) {
          d.IFDFindKeyandRef(std::uint16_t(Keynr), ref, key, NFSD);
        });
      },
      [&](TSqLiteDriver& s) { return s.FindKeyAndRef(Keynr, Ref, KS, NFSD); });
}

// Uses only the ISAM driver. Keynr, RelPos and Scale are narrowed to 16 bits, so they must stay
// within 0 to 65535: 70000 would arrive as 4464. The shell call takes key before ref, the reverse
// of the other key steps.
bool TdbTreiber::trGetApprKeyAndRef(int Keynr, int RelPos, int Scale, int& Ref, QString& KS) {
  IFDriver* d = isam();
  if (!d) return false;
  return isamKeyStep(Ref, KS, [&](std::int32_t& ref, IFDKeyStr& key) {
    d->IFDGetApprKeyAndRef(std::uint16_t(Keynr), std::uint16_t(RelPos), std::uint16_t(Scale), key, ref);
  });
}

bool TdbTreiber::trChange(enumDBChangeTyp Fast, int worklen) {
  return answerOf(
      *this, false,
      [&](IFDriver& d) {
        // The length has to be set before the record is written. With 0 or less the driver's own
        // setting stays in force; SQLite receives worklen unchanged.
        if (worklen > 0) d.IFDSetWriteWorkLen(std::uint16_t(worklen));
        d.IFDChangeRec();
        return isamDone();
      },
      [&](TSqLiteDriver& s) { return s.Change(worklen, Fast == eDBChangeFastChecked); });
}

bool TdbTreiber::trAdd(enumDBAddTyp, int worklen) {
  return answerOf(
      *this, false,
      [&](IFDriver& d) {
        if (worklen > 0) d.IFDSetWriteWorkLen(std::uint16_t(worklen));
        d.IFDAddRec();
        return isamDone();
      },
      [&](TSqLiteDriver& s) { return s.Add(worklen, false); });
}

// Clears the buffer of each driver present. The conversion calls this before it copies a record
// in, so that bytes beyond the copied size do not carry over from the previous row.
void TdbTreiber::trClear() {
  if (IFDriver* d = isam()) d->IFDClearWorkBuffer();
  if (SqLiteTreiber) SqLiteTreiber->Clear();
}

bool TdbTreiber::trLoesche(bool naechste, int index, const qy::SqlFragment& SQLZusatz) {
  return answerOf(
      *this, false,
      [&](IFDriver& d) {
        // A condition selects rows of an SQLite table only.
        if (!SQLZusatz.isEmpty()) return false;
        // naechste decides whether the driver moves on to the next record after deleting. The
        // index is not passed on, unlike in the SQLite call.
        d.IFDDeleteRec(naechste ? IPNextRec : IPNone);
        return isamDone();
      },
      [&](TSqLiteDriver& s) {
        return SQLZusatz.isEmpty() ? s.Loesche(naechste, index) : s.LoescheSQL(SQLZusatz);
      });
}

bool TdbTreiber::trLeereTabelle(bool loeschen) {
  return answerOf(
      *this, false,
      [&](IFDriver& d) {
        d.IFDDeleteFile();
        return isamDone();
      },
      [&](TSqLiteDriver& s) { return s.Leeretabelle(loeschen); });
}

// Must be paired with trEndcache, which releases the ISAM lock or ends the SQLite cache.
// schluesselsicher matters to SQLite only.
bool TdbTreiber::trStartCache(bool schluesselsicher) {
  return answerOf(
      *this, false,
      [&](IFDriver& d) {
        d.IFDReadLockFileBlock();
        return isamDone();
      },
      [&](TSqLiteDriver& s) { return s.StartCache(schluesselsicher); });
}

bool TdbTreiber::trEndcache(bool) {
  return answerOf(
      *this, false,
      [&](IFDriver& d) {
        d.IFDUnLockFileBlock();
        return isamDone();
      },
      [&](TSqLiteDriver& s) { return s.EndCache(); });
}

void* TdbTreiber::trGetPRec(bool erzwingen) {
  // The cast makes T a void*, which a bare nullptr would not. The ISAM buffer is the one given to
  // setIsam; if an SQLite driver is present too, its pointer replaces that, even when null.
  return answerOf(
      *this, static_cast<void*>(nullptr), [&](IFDriver&) { return IsamRec; },
      [&](TSqLiteDriver& s) { return s.getPRec(erzwingen); });
}

int TdbTreiber::trZaehle(int eindeutigerindex, const qy::SqlFragment& sqlzusatz,
                         const QString& distinct) {
  return answerOf(
      *this, 0,
      [&](IFDriver& d) {
        // ISAM counts by walking the whole index, ignoring sqlzusatz and distinct, so the time
        // grows with the table and the driver's position moves. With three records, the first and
        // two next steps succeed, the third next step fails, and n is 3. The index needs exactly
        // one key per record for a true count.
        const auto key = std::uint16_t(eindeutigerindex);
        int n = 0;
        for (d.IFDFirstRec(key); isamDone(); d.IFDNextRec(key)) ++n;
        return n;
      },
      [&](TSqLiteDriver& s) { return s.zaehle(sqlzusatz, distinct); });
}

int TdbTreiber::trUsedRecs() {
  // A negative result from the shell is reported as 0, so callers can compare the count without a
  // special case. SQLite counts all rows with "*" and no condition.
  return answerOf(
      *this, 0, [&](IFDriver& d) { return std::max(d.IFDUsedRecs(), 0); },
      [&](TSqLiteDriver& s) { return s.zaehle({}, QStringLiteral("*")); });
}

int TdbTreiber::trRecordCount() {
  return answerOf(
      *this, 0, [&](IFDriver& d) { return std::max(d.IFDUsedRecs(), 0); },
      [&](TSqLiteDriver& s) { return s.RecordCount(); });
}

int TdbTreiber::trGetWorkRefNr() {
  return answerOf(
      *this, 0, [&](IFDriver& d) { return int(d.IFDGetWorkRefNr()); },
      [&](TSqLiteDriver& s) { return s.GetWorkRefNr(); });
}

int TdbTreiber::trUsedKeys(int keynr) {
  return answerOf(
      *this, 0, [&](IFDriver& d) { return std::max(d.IFDUsedKeys(std::uint16_t(keynr)), 0); },
      [&](TSqLiteDriver& s) { return s.UsedKeys(keynr); });
}

QString TdbTreiber::trBuildkeywithnumber(int KeyNr) {
  return answerOf(
      *this, QString(),
      [&](IFDriver& d) {
        return QString::fromLatin1(d.IFDBuildKeyWithNumber(std::uint16_t(KeyNr)));
      },
      [&](TSqLiteDriver& s) { return s.BuildKeyWithNumber(KeyNr); });
}

bool TdbTreiber::trCheckTreiberTyp(enumTreiberTyp TreiberTyp) const {
  switch (TreiberTyp) {
    case eTreiberIsam:
      // Being const, this method cannot call isam(), which may clear members. It checks the
      // registration itself, so a released driver answers false but stays stored, and hasIsam()
      // still says true.
      return IsamTreiber && IFDIsValid(IsamTreiber);
    case eTreiberSQLite:
      return SqLiteTreiber != nullptr;
    case eTreiberStr:
      break;
  }
  return false;
}

void TdbTreiber::trSetCacheLimit(int i) {
  if (SqLiteTreiber) SqLiteTreiber->setCacheLimit(i, 0);
}

void TdbTreiber::trUnterdrueckeSQLMonitor(bool b) {
  if (SqLiteTreiber) SqLiteTreiber->suppressSqlMonitor(b);
}

bool TdbTreiber::trFeldVorhanden(const qy::SqlQuery* DataSet, const QString& Feldname) {
  // False means either that the field is absent or that the pair has no SQLite driver; sqlite()
  // tells the two apart.
  return SqLiteTreiber && SqLiteTreiber->FeldVorhanden(DataSet, Feldname);
}

void TdbTreiber::trLinkTable(qy::SqlQuery* DataSet) {
  if (SqLiteTreiber) SqLiteTreiber->LinkTable(DataSet);
}

void TdbTreiber::trUnLinkTable() {
  if (SqLiteTreiber) SqLiteTreiber->UnLinkTable();
}

bool TdbTreiber::trResetDatenbank() { return SqLiteTreiber && SqLiteTreiber->ResetDatenbank(); }

// Konvertiere calls this after an eTreiberKonvertAutokey copy, whether or not the copy was
// complete, to undo the trLoescheIndexe it made before copying.
bool TdbTreiber::trErstelleIndexe() {
  return SqLiteTreiber && SqLiteTreiber->ResetIndexeFuerTabelle(QString(), QString(), QString());
}

bool TdbTreiber::trLoescheIndexe() {
  return SqLiteTreiber && SqLiteTreiber->LoescheIndexeVonTabelle(QString(), QString(), QString());
}
