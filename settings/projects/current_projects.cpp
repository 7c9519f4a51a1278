/*
 * Keeps one open project object for the current log and one for the current label, creating each
 * on demand and moving it between records on request. Every switch goes through the held object:
 * Change is called on it first where storing is wanted, then it is moved by number or by group and
 * name. Searches and lists over all logs run on temporary objects instead, so they do not move the
 * current record. The default field table is separate from this and is filled once in the
 * constructor.
 */
#include "settings/projects/current_projects.h"

#include <cstring>

#include "settings/setups.h"

ToProjecte* oProjecte = nullptr;

namespace {

// One default definition; FeldName is cut to 15 characters, Bemerkung to 25.
struct DefaultField {
  // Wert is the global column number under which the field catalogue looks a definition up: 2 is
  // Call, 44 is UTC. It is not the position in the table, which runs 1..56.
  std::uint8_t Wert, benutzt, keylen, keylenempfohlen;
  const char16_t* FeldName;
  const char16_t* Bemerkung;
  // GlobCNr2Feldname returns no caption for a definition whose intern is 1, so such a field gets
  // no heading from its FeldName.
  std::uint8_t Fest, FeldLaenge, stat, intern;
};

// Definitions 1..56; 48..50 in the form of an award evaluation.
constexpr DefaultField kDefaultFields[56] = {
    {2, 1, 14, 14, u"Call", u"Rufzeichen Gegenstation", 1, 14, 0, 0},
    {1, 1, 8, 8, u"Datum", u"Datum des QSO", 1, 10, 0, 0},
    {44, 1, 0, 8, u"UTC", u"Startzeit des QSO (UTC)", 1, 8, 0, 0},
    {37, 1, 0, 8, u"End", u"Endzeit des QSO (UTC)", 0, 8, 0, 0},
    {16, 1, 0, 6, u"Mode", u"Mode", 0, 6, 0, 0},
    {18, 1, 0, 12, u"Freq1", u"Frequenz 1", 1, 12, 0, 0},
    {41, 1, 0, 12, u"Freq2", u"Frequenz 2", 0, 12, 0, 0},
    {6, 1, 6, 6, u"Locator", u"Locator der Gegenstation", 1, 6, 1, 0},
    {30, 1, 0, 3, u"RSTs", u"RST gesendet", 0, 10, 0, 0},
    {31, 1, 0, 3, u"RSTr", u"RST empfangen", 0, 10, 0, 0},
    {19, 1, 0, 5, u"Name", u"Name des QSO-Partners", 0, 255, 0, 0},
    {20, 1, 0, 5, u"QTH", u"QTH des QSO-Partners", 0, 255, 0, 0},
    {13, 1, 0, 1, u"QSLs", u"QSL senden", 0, 1, 0, 0},
    {12, 1, 0, 1, u"QSLr", u"QSL empfangen", 0, 1, 0, 0},
    {3, 1, 6, 6, u"DXCC", u"DXCC-Prefix QSO-Partner", 0, 6, 1, 0},
    {7, 1, 8, 8, u"DOK", u"DOK / Gebiete 1", 1, 8, 0, 0},
    {10, 1, 6, 6, u"IOTA", u"IOTA-Nummer", 0, 6, 1, 0},
    {4, 1, 2, 2, u"WAZ", u"CQ-Zone QSO-Partner", 0, 2, 1, 0},
    {21, 1, 2, 2, u"ITU", u"ITU-Zone QSO-Partner", 0, 2, 1, 0},
    {5, 1, 2, 2, u"Kontinent", u"Kontinent QSO-Partner", 0, 2, 1, 0},
    {8, 1, 2, 2, u"US-State", u"US-Staat QSO-Partner", 0, 2, 1, 0},
    {9, 1, 10, 10, u"US-County", u"US-County QSO-Partner", 0, 27, 1, 0},
    {11, 1, 6, 6, u"WAE", u"WAE QSO-Partner", 0, 6, 1, 0},
    {35, 1, 6, 6, u"SAT", u"Satellit", 0, 255, 0, 0},
    {36, 1, 7, 7, u"QSLvia", u"QSL via", 0, 14, 0, 0},
    {59, 1, 8, 8, u"Nummer", u"Nummer des QSO", 1, 8, 0, 0},
    {29, 1, 0, 10, u"Remarks", u"Anmerkungen zum QSO", 0, 255, 0, 0},
    {66, 1, 0, 10, u"Lognotiz", u"weitere QSO-Notizen", 0, 255, 0, 0},
    {48, 1, 0, 3, u"RST WKD", u"RST 2.QSO-Partner (SWL)", 0, 10, 0, 0},
    {45, 1, 14, 14, u"WKD", u"Call 2.QSO-Partner (SWL)", 0, 14, 0, 0},
    {42, 1, 0, 6, u"Eig.Loc", u"eigene Locator", 0, 6, 0, 0},
    {32, 1, 0, 10, u"Eig.PWR", u"Eigene Power (Watt)", 0, 10, 0, 0},
    {33, 1, 0, 10, u"Eig.Ant", u"Eigene Antenne", 0, 255, 0, 0},
    {34, 1, 0, 10, u"Eig.TRX", u"Eigene Station", 0, 255, 0, 0},
    {38, 1, 6, 8, u"Special", u"keine Inhaltsvorgabe", 0, 255, 1, 0},
    {60, 1, 6, 10, u"L 1", u"keine Inhaltsvorgabe", 0, 255, 0, 0},
    {61, 1, 6, 10, u"L 2", u"keine Inhaltsvorgabe", 0, 255, 0, 0},
    {62, 1, 6, 10, u"L 3", u"keine Inhaltsvorgabe", 0, 255, 0, 0},
    {63, 1, 6, 10, u"L 4", u"keine Inhaltsvorgabe", 0, 255, 0, 0},
    {64, 1, 6, 10, u"L 5", u"keine Inhaltsvorgabe", 0, 255, 0, 0},
    {65, 1, 6, 10, u"L 6", u"keine Inhaltsvorgabe", 0, 255, 0, 0},
    {69, 1, 6, 10, u"LDK", u"LDK / Gebiete 2", 0, 10, 0, 0},
    {68, 1, 6, 6, u"KM", u"Entfernung", 0, 255, 0, 0},
    {46, 1, 6, 6, u"LCZus", u"Feld wird intern genutzt.", 1, 6, 0, 1},
    {49, 1, 0, 0, u"LocPref", u"Feld wird intern genutzt.", 1, 6, 0, 1},
    {47, 1, 1, 1, u"Selektiert", u"Feld wird intern genutzt", 1, 1, 0, 1},
    {22, 1, 0, 1, u"FESTDXCC", u"Feld wird intern genutzt", 1, 1, 0, 1},
    {70, 1, 8, 8, u"Eingreicht", u"Diplomverwaltung", 0, 10, 0, 0},
    {71, 1, 8, 8, u"Bestätigt", u"Diplomverwaltung", 0, 10, 0, 0},
    {72, 1, 8, 8, u"Gesperrt", u"Diplomverwaltung", 0, 10, 0, 0},
    {75, 1, 6, 10, u"L 7", u"keine Inhaltsvorgabe", 0, 255, 0, 0},
    {76, 1, 6, 10, u"L 8", u"keine Inhaltsvorgabe", 0, 255, 0, 0},
    {77, 1, 6, 10, u"L 9", u"keine Inhaltsvorgabe", 0, 255, 0, 0},
    {78, 1, 6, 10, u"L 10", u"keine Inhaltsvorgabe", 0, 255, 0, 0},
    {83, 1, 8, 8, u"Datum ESC", u"Datum des QSO", 1, 10, 0, 0},
    {87, 1, 0, 0, u"res", u"Erweiterung Notiz", 1, 0, 0, 1},
};

// Definitions 48..50 of every kind but the award evaluation.
constexpr DefaultField kReservedField{0, 0, 0, 0, u"res", u"reserviert", 1, 0, 0, 1};

// Sets just these ten members; whatever else a TLBFeld holds keeps its value, so the target should
// be initialised beforehand, as the constructor does with memset.
void writeDefault(TLBFeld& feld, const DefaultField& d) {
  feld.Wert = d.Wert;
  feld.benutzt = d.benutzt;
  feld.keylen = d.keylen;
  feld.keylenempfohlen = d.keylenempfohlen;
  qy::setShortText(feld.FeldName, QString::fromUtf16(d.FeldName));
  qy::setShortText(feld.Bemerkung, QString::fromUtf16(d.Bemerkung));
  feld.Fest = d.Fest;
  feld.FeldLaenge = d.FeldLaenge;
  feld.stat = d.stat;
  feld.intern = d.intern;
}

}  // namespace

ToProjecte::ToProjecte() {
  // InitProjectQY3 fills entries 1..56 only, so the clearing is what gives 57..100 a defined,
  // all-zero content. sizeof covers all 100 entries because QY3LBFelder is an array member, not a
  // pointer.
  std::memset(static_cast<void*>(QY3LBFelder), 0, sizeof QY3LBFelder);
  InitProjectQY3(0, QY3LBFelder, eProjectLabel);
}

ToProjecte::~ToProjecte() { EntferneTreiber(); }

std::unique_ptr<TdbProject> ToProjecte::newObject(enumProject kind) {
  return std::make_unique<TdbProject>(kind, 0, eDBFlushNein, eTreiberSQLite);
}

TdbProject* ToProjecte::getAktProject() {
  if (!aktProject_) {
    aktProject_ = newObject(eProjectProject);
    // The result is ignored: the caller gets an object even when no record was found, so a
    // non-null pointer does not prove that a project is loaded.
    aktProject_->Erste(0, eDBLimit1);
  }
  return aktProject_.get();
}

TdbProject* ToProjecte::getAktLabel() {
  if (!aktLabel_) {
    aktLabel_ = newObject(eProjectLabel);
    aktLabel_->Erste(0, eDBLimit1);
  }
  return aktLabel_.get();
}

bool ToProjecte::setAktProject(int Nr, bool altspeichern) {
  bool result = true;
  if (!aktProject_) {
    aktProject_ = newObject(eProjectProject);
    result = aktProject_->Erste(0, eDBLimit1);
  } else if (altspeichern) {
    // Storing happens only for an object that already existed; one created a moment ago has no
    // edits to keep.
    aktProject_->Change(eDBChangeStd, QString());
  }
  // The lookup is skipped for 0 and for the record already loaded. With record 5 loaded, Nr 5
  // needs no search, while Nr 7 calls FindeNr and a miss turns the result false.
  if (Nr != 0 && Nr != aktProject_->autore() && !aktProject_->FindeNr(Nr)) result = false;
  GlobAktProject = Nr;
  return result;
}

bool ToProjecte::setAktLabel(const QString& Gruppe, const QString& Name) {
  bool result = true;
  if (aktLabel_) {
    // The label held so far is always stored before the move; unlike setAktProject there is no
    // switch to prevent it.
    aktLabel_->Change(eDBChangeStd, QString());
  } else {
    aktLabel_ = newObject(eProjectLabel);
    result = aktLabel_->Erste(0, eDBLimit1);
  }
  if (aktLabel_->FindeGruppeName(Gruppe, Name, 0)) return result;
  // After a miss the object stays allocated but emptied, so the previous label cannot be mistaken
  // for the requested one.
  aktLabel_->Clear();
  return false;
}

void ToProjecte::reloadAktProject(int Nr) {
  if (aktProject_ && aktProject_->FindeNr(Nr)) aktProject_->reload_(true, true, false);
}

void ToProjecte::closeAktProject() {
  if (!aktProject_) return;
  aktProject_->Change(eDBChangeStd, QStringLiteral("oProjecte.closeAktProject"));
  aktProject_.reset();
}

void ToProjecte::closeAktLabel() {
  if (!aktLabel_) return;
  // A record without a positive number, such as one that was never stored, is dropped without
  // calling Change.
  if (aktLabel_->autore() > 0) aktLabel_->Change(eDBChangeStd, QString());
  aktLabel_.reset();
}

void ToProjecte::ReopenAktLabel() {
  if (!aktLabel_) return;
  // Both texts are copied first because closeAktLabel destroys the object they come from.
  const QString group = aktLabel_->Gruppe();
  const QString name = aktLabel_->Name();
  closeAktLabel();
  // setAktLabel leaves an object in aktLabel_ even when it returns false, so the fallback to the
  // first record can use the pointer without a check.
  if (!setAktLabel(group, name)) aktLabel_->Erste(0, eDBLimit1);
}

// release() only gives up ownership: pointers handed out earlier stay valid, and the next
// getAktProject creates a fresh object.
void ToProjecte::AktProjectNil() { (void)aktProject_.release(); }

void ToProjecte::EntferneTreiber() {
  aktProject_.reset();
  aktLabel_.reset();
}

void ToProjecte::InitProjectQY3(std::uint8_t nr, TLBFeld* LBFelder, enumProject eProj) {
  if (nr > 56) return;
  // For nr 0 the loop runs 1..56; for nr 5 both bounds are 5 and a single entry is written.
  // Definition n lives at index n - 1.
  for (int n = nr == 0 ? 1 : nr; n <= (nr == 0 ? 56 : nr); ++n) {
    const bool reserved = n >= 48 && n <= 50 && eProj != eProjectAuswertung;
    writeDefault(LBFelder[n - 1], reserved ? kReservedField : kDefaultFields[n - 1]);
  }
}

QString ToProjecte::GetQYLogName(const QString& importdatei) {
  TdbProject logs(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
  for (bool found = logs.Erste(1, eDBLimitAll); found; found = logs.Naechste(false, true)) {
    const QString file = logs.ImportDatei();
    // The empty check is needed because every string contains the empty one, so a log without an
    // import file would match anything. The stored name may be part of a longer path, and the
    // first hit in key order wins.
    if (!file.isEmpty() && importdatei.contains(file)) return logs.Name();
  }
  return importdatei;
}

void ToProjecte::getListeLogs(QStringList& Liste, int& Listeindex, std::uint8_t sort) {
  Liste.clear();
  if (sort == 0 && oSetups) sort = oSetups->getWeitere()->lbwahlSortierung;
  if (sort == 0) sort = 1;
  const int current = getAktProject()->autore();
  int position = 0;
  TdbProject logs(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
  for (bool found = logs.Erste(sort, eDBLimitAll); found; found = logs.Naechste(false, true)) {
    // The size before the append is the index this entry is about to get: with two entries already
    // listed, the current log is at position 2.
    if (logs.autore() == current) position = int(Liste.size());
    Liste.append(logs.Name() + QStringLiteral("  (") + logs.ImportDatei() + u')');
  }
  Listeindex = position;
}

void ToProjecte::verkuerzeListeLogs(QStringList& Liste) {
  for (QString& entry : Liste) {
    if (!entry.contains(QStringLiteral("(LB60")) && !entry.contains(QStringLiteral("(LB70")))
      continue;
    // "Home  (LB60ABC.DAT)" becomes "Home  (ABC)". The ending is cut only in entries that carry
    // one of the two markers; other logs keep their full file name.
    entry.replace(QStringLiteral("(LB60"), QStringLiteral("("));
    entry.replace(QStringLiteral(".DAT)"), QStringLiteral(")"));
  }
}
