/*
 * Moves values between the log-book records and the SQLite columns of their tables.
 * qsoColumnFiller picks one function per table kind, and that function works in both directions:
 * with InBuffer set it fills the record from the columns, otherwise the columns from the record.
 * For the log, working list, award and undo tables the columns are mostly derived texts for
 * sorting and searching, and reading back uses the stored bytes with RecSize and autore alone. The
 * older log, QSL route and note tables carry a few record members directly.
 */
#include "logbook/tables/qso_columns.h"

#include <exception>

#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "logbook/records/foreign_fields.h"
#include "logbook/fields/qso_text.h"
#include "refdata/modes/modi.h"
#include "refdata/prefix/call_analyser.h"
#include "settings/projects/project.h"
#include "storage/database/sql_names.h"

namespace qy::logbook {
namespace {

// Null when there is no driver or when the object attached to it is not a project; the write
// direction then sets no columns.
TdbProject* projectOf(TSqLiteDriver* driver) {
  return driver ? dynamic_cast<TdbProject*>(driver->zusatzObject()) : nullptr;
}

QString number(qint64 v) { return QString::number(v); }

// The text that sorts later QSOs first; empty for a date or time that is
// no number.
QString descendingDate(const QString& date, const QString& time) {
  try {
    return oDates->GetDatumESC(date, time);
  } catch (const std::exception&) {
    return {};
  }
}

// Works on its own copy: "12:34" becomes "1234".
QString withoutColons(QString s) { return s.remove(u':'); }

// Sets a column of the project's SQL name of global column n, when it is
// a plain name.
void setColumn(TSqliteFelder& f, TdbProject* p, int n, const QString& value) {
  // A project may have no usable column name for n. The check below then skips the value, so
  // callers can pass whole ranges of numbers.
  const QString name = p->GlobCNr2Feldname(n, true, sqlNames, true, true).trimmed();
  if (isSqlName(name)) f.SetWert(name, value);
}

// Reading back: the record from the bytes stored of it, its number from
// the auto-key column.
void readBack(TLogbuchHl& r, TSqliteFelder& f) {
  bool ok = false;
  const int stored = f.getWert(QStringLiteral("RecSize")).toInt(&ok);
  // Without a readable RecSize only the head length is taken.
  fromStoredBytes(r, ok ? stored : LBHeadBytes);
  // Set after the bytes are restored, so the column decides the number whatever the bytes held.
  r.autore = f.getWert(QStringLiteral("autore")).toInt();
}

// The file type decides which columns exist. A type outside the three branches gets only RecSize
// and autore, which readBack needs for every type.
void fillMainColumns(TLogbuchHl& r, TSqliteFelder& f, TdbProject* p, enumLbWas was) {
  const QsoRead read{p, nullptr, &r, nullptr, nullptr, was};
  const auto text = [&](int n) { return GetQSOStrGlob(read, n); };
  const TLLogbuch LL = p->getLL_();
  int recSize = storedLength(r, LL.DateiTyp);
  if (LL.DateiTyp == 9) {
    QStringList names;
    p->getSortItems(names, nullptr, false, sqlNames, false);
    for (int i = 0; i < names.size(); ++i) {
      // The number must belong to the name at the same index, so both calls have to describe the
      // same sort list.
      const int n = p->SortlistIndex2GlobCNr_(i, sqlNames, false, false);
      QString value = text(n);
      if (n == 1)
        value = oDates->DMY2YMD(value);
      else if (n == 2)
        value = oPrefix ? oPrefix->CallAusCall(value, false, nullptr) : value;
      else if (n == 28 || n == 44)
        value = withoutColons(value);
      const QString name = names[i].trimmed();
      if (isSqlName(name)) f.SetWert(name, value);
    }
    const QString time = withoutColons(text(28));
    // This runs after the loop, so it replaces a value the loop may have set for field 28. An
    // empty time reads "::00", which is "00" without colons and is stored as empty, whereas
    // "00:00:00" gives "000000" and stays.
    setColumn(f, p, 28, time == u"00" ? QString() : time);
    for (int n : {12, 19, 18, 16, 13, 29, 15, 14}) setColumn(f, p, n, text(n));
    setColumn(f, p, 47, text(20));
    const QString start = text(28);
    // The start time is compared with its colons here, so the empty form is "::00". If the date or
    // time cannot be converted, the column becomes empty instead of the write failing.
    setColumn(f, p, 83, descendingDate(text(1), start == u"::00" ? QString() : start));
  } else if (LL.DateiTyp == 6) {
    // The columns are numbered from 1: with LBIndexe at 3 they are Fe1, Fe2 and Fe3.
    for (int i = 1; i <= LL.LBIndexe; ++i) {
      bool date = false;
      int day = 0;
      QString value = GetQSOStr(read, p->GlobCNr2Feldindex(i), date, day);
      // Dates are recognised by shape alone: "31.12.1999" has 10 characters with points at
      // positions 2 and 5 and is turned round, while "1.2.1999" has 8 and stays as it is.
      if (value.size() == 10 && value[2] == u'.' && value[5] == u'.') value = oDates->DMY2YMD(value);
      f.SetWert(QStringLiteral("Fe") + QString::number(i), value);
    }
  } else if (LL.DateiTyp == 7 || (LL.DateiTyp >= 14 && LL.DateiTyp <= 16)) {
    for (int n = 1; n <= 52; ++n) setColumn(f, p, n, text(n));
  }
  f.SetWert(QStringLiteral("RecSize"), number(recSize));
  f.SetWert(QStringLiteral("autore"), number(r.autore));
}

void fillAwardColumns(TLogbuchHl& r, TSqliteFelder& f, TdbProject* p, enumLbWas was) {
  const QsoRead read{p, nullptr, &r, nullptr, nullptr, was};
  const auto text = [&](int n) { return GetQSOStrGlob(read, n); };
  const QString qslr = text(12);
  const QString confirming = p->DXCCSetupQSLr();
  bool confirmed = false;
  // One matching character is enough. If the project accepts "LC", a field of "L" gives "J"; an
  // empty field leaves the column empty.
  for (QChar c : qslr) confirmed = confirmed || confirming.contains(c);
  f.SetWert(QStringLiteral("QSLc"), confirmed ? QStringLiteral("J") : QString());
  f.SetWert(QStringLiteral("QSL_RCVD"), qslr);
  f.SetWert(QStringLiteral("QSO_DATE"), text(1));
  f.SetWert(QStringLiteral("DXCC_PFX"), text(3));
  f.SetWert(QStringLiteral("DOK"), text(7));
  f.SetWert(QStringLiteral("MODEc"), QString(awardModeChar(text(16), true)));
  f.SetWert(QStringLiteral("BC"), text(15));
  f.SetWert(QStringLiteral("MODE"), text(16));
  // The length is taken for file type 9 whatever type the project's log has.
  f.SetWert(QStringLiteral("RecSize"), number(storedLength(r, 9)));
  f.SetWert(QStringLiteral("autore"), number(r.autore));
}

// The purpose and the award switch are template arguments because the result is used as a plain
// function pointer, which cannot carry them along.
template <enumLbWas was, bool award>
void FelderZuordnenTagged(void* Rec, TSqliteFelder* f, bool InBuffer, TSqLiteDriver* driver) {
  auto& r = *static_cast<TLogbuchHl*>(Rec);
  // Reading back comes before the project lookup, so it works without a project.
  if (InBuffer) {
    readBack(r, *f);
    return;
  }
  TdbProject* p = projectOf(driver);
  if (!p) return;
  if (award)
    fillAwardColumns(r, *f, p, was);
  else
    fillMainColumns(r, *f, p, was);
}

// Only these two members pass through columns; the rest of the record is left untouched in both
// directions.
void FelderZuordnenY2000(void* Rec, TSqliteFelder* f, bool InBuffer, TSqLiteDriver*) {
  auto& r = *static_cast<TLogBuchY2000*>(Rec);
  if (InBuffer) {
    r.amDatum = f->getWert(QStringLiteral("amDatum")).toInt();
    r.amUTCf = f->getWert(QStringLiteral("amUTCf")).toInt();
    return;
  }
  f->SetWert(QStringLiteral("amDatum"), number(r.amDatum));
  f->SetWert(QStringLiteral("amUTCf"), number(r.amUTCf));
}

// The call is a short text and needs the conversion helpers in both directions, unlike the plain
// numbers beside it.
void FelderZuordnenQSLvia(void* Rec, TSqliteFelder* f, bool InBuffer, TSqLiteDriver*) {
  auto& r = *static_cast<TQSLvia*>(Rec);
  if (InBuffer) {
    r.qvDatum = f->getWert(QStringLiteral("qvDatum")).toInt();
    r.qvZeit = f->getWert(QStringLiteral("qvZeit")).toInt();
    qy::setShortText(r.qvCall, f->getWert(QStringLiteral("qvCall")));
    return;
  }
  f->SetWert(QStringLiteral("qvDatum"), number(r.qvDatum));
  f->SetWert(QStringLiteral("qvZeit"), number(r.qvZeit));
  f->SetWert(QStringLiteral("qvCall"), qy::shortText(r.qvCall));
}

void FelderZuordnenLogNotiz(void* Rec, TSqliteFelder* f, bool InBuffer, TSqLiteDriver*) {
  auto& r = *static_cast<TLogNotiz*>(Rec);
  if (InBuffer) {
    r.lnDate = f->getWert(QStringLiteral("lnDate")).toInt();
    r.lnTime = f->getWert(QStringLiteral("lnTime")).toInt();
    r.lnLogB = f->getWert(QStringLiteral("lnLogB")).toInt();
    // At most 14 characters are taken from the column; a text of 16 loses its last two.
    qy::setShortText(r.lnCall, f->getWert(QStringLiteral("lnCall")).left(14));
    return;
  }
  f->SetWert(QStringLiteral("lnDate"), number(r.lnDate));
  f->SetWert(QStringLiteral("lnTime"), number(r.lnTime));
  f->SetWert(QStringLiteral("lnLogB"), number(r.lnLogB));
  f->SetWert(QStringLiteral("lnCall"), qy::shortText(r.lnCall));
}

}  // namespace

QChar awardModeChar(const QString& mode, bool DXCC_DLD) {
  // Without the mode table the answer is '0', so the MODEc column still gets one character.
  return oModi ? oModi->DXAwMode2Char(oModi->GetModeCodeAward(mode, DXCC_DLD)) : QChar(u'0');
}

// Both log paths share one filler, and so do the two older tables. Null tells the caller that the
// kind has no columns to fill.
FelderZuordnenProc qsoColumnFiller(enumQSO kind) {
  switch (kind) {
    case eQSOLQY3:
    case eQSOLQy3_2:
      return &FelderZuordnenTagged<eLbLog, false>;
    case eQSOQQY3:
      return &FelderZuordnenTagged<eLbQSO, false>;
    case eQSOQQy3_2:
      return &FelderZuordnenTagged<eLbQSO2, false>;
    case eQSOLDXAW:
      return &FelderZuordnenTagged<eLbDXAW, true>;
    case eQSOLUndo:
      return &FelderZuordnenTagged<eLbUndo, true>;
    case eQSOLY2000:
    case eQSOQY2000:
      return &FelderZuordnenY2000;
    case eQSOQSLviaQy2:
      return &FelderZuordnenQSLvia;
    case eQSOLogNotiz:
      return &FelderZuordnenLogNotiz;
    default:
      return nullptr;
  }
}

}  // namespace qy::logbook
