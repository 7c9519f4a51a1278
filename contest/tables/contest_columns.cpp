#include "contest/tables/contest_columns.h"

#include <QByteArrayView>

#include "contest/records/contest_kopf.h"
#include "contest/records/contest_kopf_zus.h"
#include "contest/tables/tag_numbers.h"
#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/text/cp1252.h"

namespace {

const QString datePicture = QStringLiteral("dd.mm.yyyy");
const QString timePicture = QStringLiteral("hh:mm");

QString number(std::int32_t n) { return QString::number(n); }

QString charText(char c) { return c == 0 ? QString() : QString(qy::cp1252::decodeChar(c)); }

char firstChar(const QString& text) {
  return text.isEmpty() ? char(0) : qy::cp1252::encodeChar(text.front());
}

using qy::contest::numberOf;

// The day of the column "DatumS" for a record whose day is 0; BadDate when
// the column holds no valid date.
std::int32_t dayOfDatumS(const TSqliteFelder& felder) {
  const QString text = felder.getWert(QStringLiteral("DatumS"));
  return text.isEmpty() ? BadDate : oDates->DateStringToDate(text, datePicture);
}

// The columns that the fixed and the import QSO record fill alike.
template <class Rec>
void setCommonQSOColumns(const Rec& r, TSqliteFelder& f) {
  f.SetWert(QStringLiteral("Datum"), number(r.Datum));
  f.SetWert(QStringLiteral("Zeit"), number(r.Zeit));
  f.SetWert(QStringLiteral("Nummer"), number(r.Nummer));
  f.SetWert(QStringLiteral("wagBandNr"), number(r.NrAufBand));
  f.SetWert(QStringLiteral("wagNummer"), number(r.lfdNummer));
  f.SetWert(QStringLiteral("Call"), qy::shortText(r.CALL));
  f.SetWert(QStringLiteral("DXCC"), qy::shortText(r.DXCC));
  f.SetWert(QStringLiteral("Mode"), qy::shortText(r.Mode));
  f.SetWert(QStringLiteral("DOK1"), qy::shortText(r.DOK1));
  f.SetWert(QStringLiteral("DOK2"), qy::shortText(r.DOK2));
  f.SetWert(QStringLiteral("Call2"), qy::shortText(r.Call2));
  f.SetWert(QStringLiteral("Prefix"), qy::shortText(r.Prefix));
  f.SetWert(QStringLiteral("Bandcode"), charText(r.Bandcode));
  f.SetWert(QStringLiteral("District"), charText(r.District));
  f.SetWert(QStringLiteral("SDOK"), charText(r.SDOK));
  f.SetWert(QStringLiteral("sel"), r.selektiert == 1 ? QStringLiteral("1") : QStringLiteral(" "));
  f.SetWert(QStringLiteral("SD"), charText(qy::sdCharacter(r.District, r.SDOK)));
}

// The record's number tag as it is written: ten digits, zero-filled.
QString nummerText(std::int32_t n) {
  if (n < 0) return oStrings->NullStr(n, 10);
  char digits[10];
  for (int i = 9; i >= 0; --i, n /= 10) digits[i] = char('0' + n % 10);
  return QString::fromLatin1(digits, 10);
}

// Whether the stored number tag is the text nummerText(n) makes.
bool holdsNummer(QByteArrayView stored, std::int32_t n) {
  if (n < 0) return stored == nummerText(n).toLatin1();
  if (stored.size() != 10) return false;
  qint64 value = 0;
  for (const char c : stored) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value == n;
}

template <class Rec>
void readNummer(Rec& r, const TSqliteFelder& f) {
  r.Nummer = numberOf(f.getWert(QStringLiteral("Nummer")));
}

}  // namespace

namespace qy {

char sdCharacter(char district, char sdok) {
  return district == 0 && sdok != 0 && sdok != ' ' ? sdok : district;
}

}  // namespace qy

void FelderZuordnenKopf(void* Rec, TSqliteFelder* f, bool InBuffer, TSqLiteDriver*) {
  auto& r = *static_cast<TContestKopf*>(Rec);
  if (InBuffer) {
    readNummer(r, *f);
    return;
  }
  f->SetWert(QStringLiteral("Nummer"), number(r.Nummer));
  f->SetWert(QStringLiteral("DatumVon"), number(r.DatumVon));
  f->SetWert(QStringLiteral("Typ"),
             r.typ == 0 && r.Nummer != 0 ? QStringLiteral("0") : charText(r.typ));
  f->SetWert(QStringLiteral("_InArbeit"), number(r._InArbeit));
  f->SetWert(QStringLiteral("Name"), qy::shortText(r.Name));
}

void FelderZuordnenKopfZus(void* Rec, TSqliteFelder* f, bool InBuffer, TSqLiteDriver*) {
  auto& r = *static_cast<TContestKopfZus*>(Rec);
  if (InBuffer)
    readNummer(r, *f);
  else
    f->SetWert(QStringLiteral("Nummer"), number(r.Nummer));
}

void FelderZuordnenContLog(void* Rec, TSqliteFelder* f, bool InBuffer, TSqLiteDriver*) {
  auto& r = *static_cast<TContLog*>(Rec);
  if (InBuffer) {
    if (r.Datum == 0) {
      const std::int32_t day = dayOfDatumS(*f);
      if (day != BadDate) r.Datum = day;
    }
    readNummer(r, *f);
    return;
  }
  setCommonQSOColumns(r, *f);
  f->SetWert(QStringLiteral("wagBandNrIntern"), number(r.wagBandNrIntern_alt));
  f->SetWert(QStringLiteral("ModeNr"), number(r.NrAufMode));
  f->SetWert(QStringLiteral("Loc"), qy::shortText(r.LOC_));
  f->SetWert(QStringLiteral("CMulti"), qy::shortText(r.CMulti));
  f->SetWert(QStringLiteral("WAZ_USStaat"), qy::shortText(r.WAZ_USStaat));
  f->SetWert(QStringLiteral("DatumS"), oDates->DateToDateString(r.Datum, datePicture));
  f->SetWert(QStringLiteral("ZeitS"), oDates->TimeToTimeString(r.Zeit, timePicture));
  f->SetWert(QStringLiteral("RSTr"), qy::shortText(r.RSTr));
  f->SetWert(QStringLiteral("RSTs"), qy::shortText(r.RSTs));
  f->SetWert(QStringLiteral("DOK"), qy::shortText(r.DOK1) + qy::shortText(r.DOK2));
}

void FelderZuordnenContLogVar(void* Rec, TSqliteFelder* f, bool InBuffer, TSqLiteDriver* driver) {
  auto& r = *static_cast<TContLogVar*>(Rec);
  const auto tag = [&r](std::uint8_t t) { return getVarFeld(t, r); };
  if (InBuffer) {
    bool ok = false;
    const int stored = f->getWert(QStringLiteral("RecSize")).toInt(&ok);
    // The stored bytes stand in the record buffer already: they are checked
    // and completed in place.
    const bool read = ok && stored >= 0 && stored <= int(sizeof r) &&
                      qy::tagged::readStoredBytes(QByteArrayView(static_cast<const char*>(Rec), stored),
                                                  reinterpret_cast<unsigned char*>(&r));
    if (!read) zeroRecord(r);
    if (numberOf(getVarFeldBytes(qy::tagDatum, r)) == 0) {
      const std::int32_t day = dayOfDatumS(*f);
      if (day != BadDate && day != 0) setVarFeld(qy::tagDatum, number(day), r);
    }
    // The row's number into the record; a record that holds it already
    // (as every record written by this program does) is left as it is.
    const std::int32_t row = numberOf(f->getWert(QStringLiteral("Nummer")));
    if (!holdsNummer(getVarFeldBytes(qy::tagNummer, r), row)) setVarFeld(qy::tagNummer, nummerText(row), r);
    return;
  }
  // A change that writes the record alone (a recount of the points) uses
  // no other column: only the record's stored length is brought up to date.
  if (driver && driver->SchreibtNurSatz()) {
    f->SetWert(QStringLiteral("RecSize"), number(qy::tagged::storedSize(r)));
    return;
  }
  // Number tags are written as numbers (a missing tag as 0), so that they
  // sort as numbers beside the rows of the fixed layout.
  const auto numberTag = [&](std::uint8_t t) { return number(numberOf(getVarFeldBytes(t, r))); };
  const std::int32_t datum = numberOf(getVarFeldBytes(qy::tagDatum, r));
  const std::int32_t zeit = numberOf(getVarFeldBytes(qy::tagZeit, r));
  const QString dok = tag(qy::tagDOK);
  const QString distrikt = tag(qy::tagDistrikt);
  const QString sdok = tag(qy::tagSDOK);
  f->SetWert(QStringLiteral("Datum"), number(datum));
  f->SetWert(QStringLiteral("Zeit"), number(zeit));
  f->SetWert(QStringLiteral("Nummer"), numberTag(qy::tagNummer));
  f->SetWert(QStringLiteral("wagBandNrIntern"), numberTag(qy::tagwagBandNrIntern_alt));
  f->SetWert(QStringLiteral("wagBandNr"), numberTag(qy::tagNrAufBand));
  f->SetWert(QStringLiteral("wagNummer"), numberTag(qy::taglfdNummer));
  f->SetWert(QStringLiteral("ModeNr"), numberTag(qy::tagNrAufMode));
  f->SetWert(QStringLiteral("Call"), tag(qy::tagCALL));
  f->SetWert(QStringLiteral("Loc"), tag(qy::tagLOC));
  f->SetWert(QStringLiteral("DXCC"), tag(qy::tagDXCC));
  f->SetWert(QStringLiteral("Mode"), tag(qy::tagMode));
  // DOK1 and DOK2 split as in the fixed layout, so that the DOK searches
  // compare both parts alike in either layout.
  f->SetWert(QStringLiteral("DOK1"), dok.left(6));
  f->SetWert(QStringLiteral("DOK2"), dok.mid(6));
  f->SetWert(QStringLiteral("CMulti"), tag(qy::tagMulti));
  f->SetWert(QStringLiteral("Call2"), tag(qy::tagCall2));
  f->SetWert(QStringLiteral("Prefix"), tag(qy::tagPrefix));
  f->SetWert(QStringLiteral("WAZ_USStaat"), tag(qy::tagWAZ));
  f->SetWert(QStringLiteral("Bandcode"), tag(qy::tagBandcode));
  f->SetWert(QStringLiteral("District"), distrikt);
  f->SetWert(QStringLiteral("SDOK"), sdok);
  f->SetWert(QStringLiteral("sel"), tag(qy::tagselektiert));
  f->SetWert(QStringLiteral("SD"),
             charText(qy::sdCharacter(firstChar(distrikt), firstChar(sdok))));
  f->SetWert(QStringLiteral("DatumS"), oDates->DateToDateString(datum, datePicture));
  f->SetWert(QStringLiteral("ZeitS"), oDates->TimeToTimeString(zeit, timePicture));
  f->SetWert(QStringLiteral("RSTr"), tag(qy::tagRSTr));
  f->SetWert(QStringLiteral("RSTs"), tag(qy::tagRSTs));
  f->SetWert(QStringLiteral("DOK"), dok);
  f->SetWert(QStringLiteral("RecSize"), number(qy::tagged::storedSize(r)));
}

void FelderZuordnenContLog99(void* Rec, TSqliteFelder* f, bool InBuffer, TSqLiteDriver*) {
  auto& r = *static_cast<TContLog99*>(Rec);
  if (InBuffer) {
    readNummer(r, *f);
    return;
  }
  setCommonQSOColumns(r, *f);
  f->SetWert(QStringLiteral("wagBandNrIntern"), number(r.wagBandNrIntern));
  f->SetWert(QStringLiteral("Loc"), qy::shortText(r.LOC));
  f->SetWert(QStringLiteral("WAZ_USStaat"), qy::shortText(r.WAZ));
}
