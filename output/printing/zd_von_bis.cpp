/*
 * Walks the records of a print range and decides for each whether it is printed. Erste must come
 * first: it makes the log-book table when PVBConst is set, fixes the key number GKN and puts the
 * walk on the first marked row, the first record or the lower bound. Check then judges the current
 * record, fills its row and, for a skipped one, moves the walk on itself. The caller therefore
 * calls Naechste only after a printed record.
 */
#include "output/printing/zd_von_bis.h"

#include "controls/panels/vqbrow.h"
#include "foundation/dates/vqdates.h"
#include "foundation/strings/vqstrings.h"
#include "logbook/store/db_qso.h"

using namespace Qt::StringLiterals;

TZDVonBis::TZDVonBis(TvqBrow* brow_, TdbProject* dbProject_, TdbBase* dbObject_, const QString& header)
    : dbProject(dbProject_), dbObject(dbObject_), brow(brow_), browheader(header) {}

TZDVonBis::~TZDVonBis() {
  if (brow) brow->UpdateBrowserScreen();
}

QString TZDVonBis::GetVonBisString(int) { return QString(); }

int TZDVonBis::GetVonBisLong(int) { return 0; }

int TZDVonBis::GetVonBisDate(int) { return 0; }

// The log-book table takes precedence once Erste has made it; the result is null when the list has
// no table object either.
TdbBase* TZDVonBis::walked() const { return dbQSO ? static_cast<TdbBase*>(dbQSO.get()) : dbObject; }

void TZDVonBis::followMarkedRow() {
  if (!brow->internselect_getDBFeld() || !brow->dbFeld) return;
  const int ref = brow->dbFeld->getWorkRefNr();
  // A dbObject that is the list's own dbFeld already stands on the row, so only a separate object
  // has to be searched.
  if (dbObject && dbObject != brow->dbFeld) dbObject->FindByRef(ref);
  if (dbQSO) dbQSO->FindByRef(ref);
}

bool TZDVonBis::Erste() {
  if (PVBConst != 0 && !dbQSO)
    dbQSO = std::make_unique<TdbQSO>(dbProject, eLbLog, eDBFlushNein, QString(), eTreiberSQLite, false);
  if (MitSelect) {
    if (!brow->internselect_erste()) return false;
    followMarkedRow();
    return true;
  }
  GKN = brow->GetCurrentKeyNr();
  // GKN serves the search here and the key reading in Check, so it has to be replaced before
  // either uses it.
  if (GKN == 19 && PVBConst == 59) GKN = 1;
  TdbBase* t = walked();
  if (!t) return false;
  // The condition of the program's own goes to the log book alone.
  const bool found = dbQSO ? dbQSO->Erste(GKN, eDBLimitAll, sqlzusatz) : t->Erste(GKN, eDBLimitAll);
  // The jump is tried only after a first record was found, and its own result then replaces found.
  return found && VonSprung ? springe() : found;
}

bool TZDVonBis::springe() {
  TdbBase* t = walked();
  const QString lkey = oStrings->KeyStr2Str(LKey);
  const QString sep = t->sqlTrenner();
  const bool isam = t->getTreiberTyp() == eTreiberIsam;
  const QString prefix = lkey.isEmpty() ? QString() : lkey + sep;
  QString bound;
  switch (VBTyp) {
    case eVonBisString:
      if (lkey.isEmpty() && VStr.isEmpty()) return true;
      // Laenge covers prefix and bound together, so both are fitted as one text and the prefix is
      // taken off again: a prefix of 3 characters and a Laenge of 10 leave 7 for the bound.
      bound = oStrings->PadCut(prefix + VStr, Laenge, true).mid(prefix.size());
      break;
    case eVonBisLong:
      if (Vlong == 0 && lkey.isEmpty()) return true;
      bound = oStrings->int2link(Vlong, isam);
      break;
    case eVonBisDate:
      if (VDate <= 0 && lkey.isEmpty()) return true;
      bound = !isam && lkey.isEmpty() ? oDates->DateToDateString(VDate, u"yyyymmdd"_s)
                                      : oDates->DateToSortString(VDate, isam);
      break;
    case eVonBisNone:
      return true;
  }
  // The typed bound travels as a value of the key, never as key text that
  // could hold the separator.
  qy::KeyParts parts;
  if (!lkey.isEmpty()) parts = sep.isEmpty() ? qy::KeyParts{lkey} : lkey.split(sep);
  // Without a separator the key is one text and the bound is glued to its end. LKey "AB" and bound
  // "C" give the single part "ABC", with a separator the parts "AB" and "C".
  if (sep.isEmpty() && !parts.isEmpty())
    parts.back() += bound;
  else
    parts.append(bound);
  return t->SearchPrim(parts, GKN, eDBLimitAll, eDBSearchAlle);
}

bool TZDVonBis::Naechste() {
  if (MitSelect) {
    if (!brow->internselect_naechste()) return false;
    followMarkedRow();
    return true;
  }
  TdbBase* t = walked();
  return t && t->Naechste(true, true);
}

std::uint8_t TZDVonBis::Check(RowRec& RR) {
  // The record of the row: the walked table's, or the list's for rows
  // marked outside the table.
  TdbBase* t = walked();
  const bool vonListe = MitSelect && (!brow->internselect_getDBFeld() || !t);
  TdbBase* satz = vonListe || !t ? brow->dbFeld : t;
  const int ref = satz ? satz->getWorkRefNr() : 0;
  bool in = true;
  bool stop = false;
  // Marked rows skip all bounds; the operator's marks alone decide.
  if (!MitSelect && t) {
    const QString key = t->getCurrentKeyStr(std::uint8_t(GKN));
    const QString hkey = oStrings->KeyStr2Str(HKey);
    // The key is cut to the length of HKey, so with HKey "DL" the key "DL1" still belongs to the
    // range and "DM" ends it. RR is not filled on this way out.
    if (!hkey.isEmpty() && key.left(hkey.size()) > hkey) return kVonBisAbbruch;
    const QString lkey = oStrings->KeyStr2Str(LKey);
    if (!lkey.isEmpty() && key < lkey) in = false;
    switch (VBTyp) {
      case eVonBisString: {
        const QString wert =
            oStrings->trim(PVBConst != 0 ? dbQSO->LbGet(std::uint8_t(PVBConst)) : GetVonBisString(ref));
        const QString von = oStrings->trim(VStr), bis = oStrings->trim(BStr);
        if (!von.isEmpty() && wert < von) in = false;
        if (!bis.isEmpty() && wert > bis) {
          in = false;
          // Without BisAbbruch a value above the bound only skips the record, because later
          // records in key order may lie inside again.
          stop = BisAbbruch;
        }
        break;
      }
      case eVonBisLong: {
        const int wert = PVBConst != 0 ? dbQSO->getAutore() : GetVonBisLong(ref);
        if (Vlong != 0 && wert < Vlong) in = false;
        if (BLong != 0 && wert > BLong) {
          in = false;
          stop = BisAbbruch;
        }
        break;
      }
      case eVonBisDate: {
        const int wert = PVBConst != 0
                             ? oDates->DateStringToDate(dbQSO->LbGet(std::uint8_t(PVBConst)), u"dd.mm.yyyy"_s)
                             : GetVonBisDate(ref);
        if (VDate > 0 && wert < VDate) in = false;
        if (BDate > 0 && wert > BDate) {
          in = false;
          stop = BisAbbruch;
        }
        break;
      }
      case eVonBisNone:
        break;
    }
  }
  // The row is built before CheckNaechste, which may move the walk; afterwards RR would show the
  // following record.
  RR = RowRec();
  RR.Ref = ref;
  brow->BuildRow(RR);
  return CheckNaechste(in, stop, ref);
}

std::uint8_t TZDVonBis::CheckNaechste(bool invb, bool abbruch, int /*aref*/) {
  if (MitSelect || invb) return kVonBisDrucken;
  if (abbruch) return kVonBisAbbruch;
  return Naechste() ? kVonBisWeiter : kVonBisEnde;
}
