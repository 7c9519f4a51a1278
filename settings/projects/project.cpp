/*
 * Stores, finds, annotates, copies and repairs project, evaluation and label records on top of
 * TdbProjectBase. Edits go into the object's record buffer and reach the table through Add or
 * Change; these two and Loesche run under the object's own flush mode, which a scope object puts
 * back afterwards. Notes are separate records, opened through a second TdbProject and linked by
 * RefNotiz. The methods that fill in defaults or column numbers call neither Add nor Change, so
 * the caller has to store the record, whereas Korrektur stores what it alters while it walks the
 * table.
 */
#include "settings/projects/project.h"

#include <cstring>

#include "foundation/services/window_services.h"
#include "foundation/strings/vqstrings.h"
#include "settings/projects/current_projects.h"
#include "settings/setups.h"

namespace {

// Sets the driver's flush mode for one write and puts the old one back.
class FlushFor {
 public:
  // The old mode is read in the initializer list, before the body sets the new one. Read any
  // later, saved_ would hold the new mode and the destructor would restore nothing.
  FlushFor(TdbBase& object, TdbTreiber* driver, enumDBFlushMode mode)
      : object_(object), driver_(driver), saved_(object.getFlushPrim(driver)) {
    object_.setFlushPrim(driver_, mode);
  }
  // Runs when the scope is left, after the return expression with the base write has been
  // evaluated, and also when that write throws.
  ~FlushFor() { object_.setFlushPrim(driver_, saved_); }
  // A copy would put the old mode back a second time, at the end of its own life and possibly in
  // the middle of a later write.
  FlushFor(const FlushFor&) = delete;
  FlushFor& operator=(const FlushFor&) = delete;

 private:
  // Neither the object nor the driver is owned; both must outlive the guard, which holds here
  // because it is a local of the object's own methods.
  TdbBase& object_;
  TdbTreiber* driver_;
  enumDBFlushMode saved_;
};

// The note kind of an owner kind; eProjectProject for kinds without notes.
enumProject noteKindOf(enumProject owner) {
  // Both template kinds share one note kind. The default result doubles as the "no notes" answer,
  // which getNotiz and setNotiz test before they open anything; a new kind with notes has to be
  // entered here.
  switch (owner) {
    case eProjectAuswertung:
      return eProjectAuswertungNotiz;
    case eProjectLabel:
      return eProjectLabelNotiz;
    case eProjectLabelVorlage:
    case eProjectLabelVorlage2:
      return eProjectVorlageNotiz;
    default:
      return eProjectProject;
  }
}

// Evaluations are not counted as projects, so copyFrom_ refuses them.
bool isProjectKind(enumProject k) {
  return k == eProjectProject || k == eProjectProjectQy2 || k == eProjectProjectTemp;
}
// A range test on the enum order: the label kinds must stay contiguous from eProjectLabel to
// eProjectLabelTemp, and a kind inserted between them counts as a label at once.
bool isLabelKind(enumProject k) { return k >= eProjectLabel && k <= eProjectLabelTemp; }

const QString kProgramOld = QStringLiteral("QUILLORY");
const QString kProgram6 = QStringLiteral("QUILLORY6");

// The generation of the program that wrote a log: 0 older layout
// ("QUILLORY"), 3 to 7 the global numbering ("QUILLORY3" ... "QUILLORY7"),
// -1 another program.
int programGeneration(const QString& program) {
  // Whole names are compared, not prefixes: "QUILLORY5" gives 5, while "QUILLORY8" or a name with
  // a trailing blank gives -1 and is treated as another program.
  if (program == kProgramOld) return 0;
  for (int g = 3; g <= 7; ++g)
    if (program == kProgramOld + QString::number(g)) return g;
  return -1;
}

}  // namespace

namespace qy {

// A temporary object is opened on the label kind for the length of the pass. Its mode eDBFlushNein
// applies to every tagged Change and to each Loesche that Korrektur makes.
void LabelRepair::repair(enumProject kind, std::uint8_t pass, enumTreiberTyp TreiberTyp) const {
  TdbProject labels(kind, 0, eDBFlushNein, TreiberTyp);
  labels.Korrektur(pass);
}

}  // namespace qy

// The mode is merely remembered here; it is read at each write, so setFlush takes effect from the
// next one.
TdbProject::TdbProject(enumProject Typ, int Nr, enumDBFlushMode mode, enumTreiberTyp TreiberTyp)
    : TdbProjectBase(Typ, Nr, TreiberTyp), flush(mode) {}

// The caller tag is accepted but not used. An Add() without a tag, visible through the
// using-declaration in the class, does not pass through this flush handling.
bool TdbProject::Add(const QString&) {
  TdbTreiber* driver = getDB();
  if (!driver) return false;
  // The guard needs a name: an unnamed temporary would die at the end of this statement and
  // restore the old mode before the write.
  const FlushFor mode(*this, driver, flush);
  return TdbProjectBase::Add();
}

bool TdbProject::Change(enumDBChangeTyp Fast, const QString&) {
  TdbTreiber* driver = getDB();
  if (!driver) return false;
  const FlushFor mode(*this, driver, flush);
  return TdbProjectBase::Change(Fast);
}

bool TdbProject::Loesche() {
  TdbTreiber* driver = getDB();
  if (!driver) return false;
  const FlushFor mode(*this, driver, flush);
  return TdbProjectBase::Loesche();
}

// The copy kept by SaveLogIndexe is left alone, so ResetLogIndexe can still bring the positions
// back after a Clear.
void TdbProject::Clear() {
  TdbProjectBase::Clear();
  itemIndexes_.fill(0);
}

// List positions belong to the record they were set for, so a successful step drops them; a failed
// step leaves them as they were.
bool TdbProject::Naechste(bool mitFindeIntern, bool mitFuelleRec) {
  const bool moved = TdbProjectBase::Naechste(mitFindeIntern, mitFuelleRec);
  if (moved) itemIndexes_.fill(0);
  return moved;
}

bool TdbProject::FindeNr(int i) {
  switch (Typ) {
    case eProjectProject:
    case eProjectAuswertung:
    case eProjectLabelNotiz:
    case eProjectVorlageNotiz:
    case eProjectAuswertungNotiz:
    case eProjectProjectTemp:
      // The key text depends on the driver, since the ISAM form differs from the SQL one. Kinds
      // not listed above return false without a search.
      return Finde(oStrings->link2KeyStr(i, getTreiberTyp() == eTreiberIsam), 1, true, eDBLimit1);
    default:
      return false;
  }
}

bool TdbProject::FindeGruppeName(const QString& Gruppe, const QString& Name, int lfdNummer) {
  if (!isLabel()) return false;
  const bool isam = getTreiberTyp() == eTreiberIsam;
  // The ISAM key is one string of fixed widths: 10 characters of group, 20 of name, then the
  // number. A group such as "E-Mail" must be padded from 6 to 10, otherwise the name would start
  // in the wrong column.
  if (isam)
    return Finde(oStrings->PadCut(Gruppe, 10, true) + oStrings->PadCut(Name, 20, true) +
                     oStrings->int2link(lfdNummer, true),
                 1, true, eDBLimit1);
  // Group and name are the operator's texts: they travel as key parts.
  return Finde(qy::KeyParts{Gruppe, Name, oStrings->int2link(lfdNummer, false)}, 1, true,
               eDBLimit1);
}

QString TdbProject::getNotiz() {
  const enumProject noteKind = noteKindOf(Typ);
  // A reference below 1 means that no note was ever linked. A reference whose record is not found
  // also ends in an empty text.
  if (noteKind == eProjectProject || RefNotiz() < 1) return {};
  TdbProject note(noteKind, 0, eDBFlushNein, eTreiberSQLite);
  return note.FindeNr(RefNotiz()) ? note.SNotiz() : QString();
}

// An existing note is overwritten in place. Otherwise an empty record is added first to obtain its
// number, and the text follows with a Change.
int TdbProject::setNotiz(const QString& s, bool speichern) {
  const enumProject noteKind = noteKindOf(Typ);
  if (noteKind == eProjectProject) return 0;
  TdbProject note(noteKind, 0, eDBFlushNein, eTreiberSQLite);
  if (note.FindeNr(RefNotiz())) {
    note.setSNotiz(s);
    note.Change(eDBChangeFast, QString());
  } else {
    note.Clear();
    if (note.Add(QString())) {
      note.setSNotiz(s);
      note.Change(eDBChangeFast, QString());
    }
    setRefNotiz(note.autore());
    // Without speichern the new reference exists only in this object's buffer. The caller must
    // then store the record, or the link is lost and the next call on a reloaded record creates
    // another note.
    if (speichern) Change(eDBChangeFast, QString());
  }
  return note.autore();
}

bool TdbProject::copyFrom_(TdbBase* d, enumDBcopyWie wie, const QString& vonwo) {
  // The cast gives null both for a null d and for an object that is no project record, so either
  // case ends in false.
  auto* from = dynamic_cast<TdbProjectBase*>(d);
  if (!from) return false;
  const bool projects = isProjectKind(Typ) && isProjectKind(from->Typ);
  const bool labels = isLabelKind(Typ) && isLabelKind(from->Typ);
  if (!projects && !labels) return false;
  // Clear has to come before the assignment, as it would otherwise wipe the record just copied. It
  // also resets the list positions for the new record.
  if (wie == eDBcopyAdd) Clear();
  if (projects)
    neuRecProject = from->neuRecProject;
  else
    neuRecLabel = from->neuRecLabel;
  if (wie == eDBcopyAdd) return Add(vonwo);
  if (wie == eDBcopyChange) return Change(eDBChangeStd, vonwo);
  // Any other mode leaves the copy in the buffer, unsaved, and still reports success.
  return true;
}

void TdbProject::getRecLabel(TRecLabel& trec) {
  if (isLabel()) trec = neuRecLabel;
}

void TdbProject::setRecLabel(const TRecLabel& trec) {
  if (isLabel()) neuRecLabel = trec;
}

enumLEFelderLayout TdbProject::GetLEFelderLayout() {
  const TLogVorgabe* defaults = getLogVorgabeP();
  const std::uint8_t stored = defaults ? defaults->LogEditorLayout_b : 0;
  // A stored value above eLEFelderLayoutTabs is reported as eLEFelderLayoutMax instead of being
  // cast to a layout that does not exist. The setter turns such a value into 0.
  return stored <= eLEFelderLayoutTabs ? enumLEFelderLayout(stored) : eLEFelderLayoutMax;
}

void TdbProject::SetLEFelderLayout(enumLEFelderLayout e) {
  if (TLogVorgabe* defaults = getLogVorgabeP())
    defaults->LogEditorLayout_b = e <= eLEFelderLayoutTabs ? e : 0;
}

void TdbProject::InitProjectQY3() {
  if (!isProject() && Typ != eProjectAuswertung) return;
  // The field definitions are worked on in a local array, so they must be handed back with
  // setLBFelder. Without oProjecte they go back as they were read.
  std::array<TLBFeld, 100> felder = getLBFelder(false);
  if (oProjecte) oProjecte->InitProjectQY3(0, felder.data(), Typ);
  setLBFelder(felder.data());
}

void TdbProject::InitProjectVonNull() {
  // Small screens hide the rarer columns of the statistics tables.
  const bool screen = qy::Hook<qy::WindowServices>::get().screenHeight() < 700;
  setExportart(0);
  setStab0p6c(false);
  set_stab1p2c(false);
  // True hides a column here, as the height test above shows: a height of 600 sets screen to true,
  // 1080 sets it to false. This group starts hidden on any screen, the next one starts visible.
  for (auto set : {&TdbProject::setStabn3c, &TdbProject::setStabn6c, &TdbProject::setStabn9c,
                   &TdbProject::setStabn13c, &TdbProject::setStabn23c, &TdbProject::setStabn2189m,
                   &TdbProject::setStabn60m, &TdbProject::setStabn630m, &TdbProject::setStabnwae,
                   &TdbProject::setStabncq, &TdbProject::setStabnstate})
    (this->*set)(true);
  for (auto set :
       {&TdbProject::setStabn33c, &TdbProject::setStabn70c_, &TdbProject::setStabn1p25m,
        &TdbProject::setStabn2m, &TdbProject::setStabn6m, &TdbProject::setStabn10m,
        &TdbProject::setStabn12m, &TdbProject::setStabn15m, &TdbProject::setStabn17m,
        &TdbProject::setStabn20m, &TdbProject::setStabn30m, &TdbProject::setStabn40m,
        &TdbProject::setStabn80m, &TdbProject::setStabn160m, &TdbProject::setStabncw,
        &TdbProject::setStabnssb, &TdbProject::setStabnfm, &TdbProject::setStabnrtty,
        &TdbProject::setStabnpsk, &TdbProject::setStabnpacket, &TdbProject::setStabndxcc,
        &TdbProject::setStabnDOK, &TdbProject::setStabniota, &TdbProject::setStabnloc})
    (this->*set)(false);
  for (auto set : {&TdbProject::setStabnam, &TdbProject::setStabnamtor, &TdbProject::setStabnpactor,
                   &TdbProject::setStabnfax, &TdbProject::setStabnatv, &TdbProject::setStabnsstv,
                   &TdbProject::setStabnsonstige})
    (this->*set)(screen);
  setStab2page(0);

  // The second statistics table.
  setStabcl1p2c(false);
  // This table has its own grouping: RTTY, for instance, is visible in the first table but hidden
  // here, and the WAE, DOK, CQ zone, state and locator columns depend on the screen height.
  for (auto set :
       {&TdbProject::setStabcln3c, &TdbProject::setStabcln6c, &TdbProject::setStabcln9c,
        &TdbProject::setStabcln13c, &TdbProject::setStabcln23c, &TdbProject::setStabcln2189m,
        &TdbProject::setStabcln630m, &TdbProject::setStabcln60m, &TdbProject::setStabclnam,
        &TdbProject::setStabclnrtty, &TdbProject::setStabclnamtor, &TdbProject::setStabclnpactor,
        &TdbProject::setStabclnfax, &TdbProject::setStabclnatv, &TdbProject::setStabclnsstv,
        &TdbProject::setStabclnsonstige})
    (this->*set)(true);
  for (auto set :
       {&TdbProject::setStabcln33c, &TdbProject::setStabcln70c_, &TdbProject::setStabcln1p25m,
        &TdbProject::setStabcln2m, &TdbProject::setStabcln6m, &TdbProject::setStabcln10m,
        &TdbProject::setStabcln12m, &TdbProject::setStabcln15m, &TdbProject::setStabcln17m,
        &TdbProject::setStabcln20m, &TdbProject::setStabcln30m, &TdbProject::setStabcln40m,
        &TdbProject::setStabcln80m, &TdbProject::setStabcln160m, &TdbProject::setStabclncw,
        &TdbProject::setStabclnssb, &TdbProject::setStabclnfm, &TdbProject::setStabclnpsk,
        &TdbProject::setStabclnpacket, &TdbProject::setStabclndxcc, &TdbProject::setStabclniota})
    (this->*set)(false);
  for (auto set : {&TdbProject::setStabclnwae, &TdbProject::setStabclnDOK, &TdbProject::setStabclncq,
                   &TdbProject::setStabclnstate, &TdbProject::setStabclnloc})
    (this->*set)(screen);

  // Presets of a new QSO entry: no QSL marks, the own locator.
  TLogVorgabe defaults = getLogVorgabe_();
  defaults.L_.amQSL_w = ' ';
  defaults.L_.amQSL_r = ' ';
  // Six characters of the locator are kept, so "JO62QM11" becomes "JO62QM"; without oSetups the
  // preset is empty.
  qy::setShortText(defaults.L_.amEigLoc,
                   oSetups ? oSetups->getEigDaten()->EigLoc.left(6) : QString());
  setLogVorgabe(defaults);

  setAbgleichnachimport(true);
  InitProjectQY3();
}

void TdbProject::setIndexe_und_Feldnummern() {
  TLLogbuch LL = getLL_();
  const int generation = programGeneration(qy::shortText(LL.Logbuchprogramm));
  // Generation 3 gets 30, generations 4 to 7 get 35; the older layout (0) and other programs (-1)
  // both get 16.
  const int indexes = generation == 3 ? 30 : generation >= 4 ? 35 : 16;
  LL.QSOIndexe = indexes;
  LL.LBIndexe = indexes;
  // Another program's log matches neither branch and keeps the column numbers it has. Numbers that
  // a branch does not assign keep their values too.
  if (generation == 0) {
    LL.RufZNr = 1, LL.DatumNr = 2, LL.UTCNr = 3, LL.FreqNr = 4, LL.ModeNr = 5, LL.BandNr = 0;
    LL.RSTsNr = 6, LL.RSTrNr = 7, LL.NameNr = 8, LL.QSLviaNr = 9, LL.SATNr = 13;
    LL.LocatorNr = 15, LL.DOKNr = 18, LL.QTHNr = 21, LL.QSLrNr = 22, LL.QSLsNr = 23;
    LL.DXCCNr = 24, LL.CountyNr = 25, LL.StateNr = 26, LL.IOTANr = 27, LL.CQNr = 29;
    LL.ITUNr = 30, LL.KontinentNr = 31, LL.WAENr = 32;
  } else if (generation >= 3) {
    // Generations 3 to 7 share these numbers. They differ from the older layout even for the first
    // columns: date is 1 and call 2 here, the reverse above.
    LL.RufZNr = 2, LL.DatumNr = 1, LL.UTCNr = 28, LL.FreqNr = 18, LL.ModeNr = 16, LL.BandNr = 17;
    LL.RSTsNr = 30, LL.RSTrNr = 31, LL.NameNr = 19, LL.QSLviaNr = 36, LL.SATNr = 35;
    LL.LocatorNr = 6, LL.DOKNr = 7, LL.QTHNr = 20, LL.QSLrNr = 12, LL.QSLsNr = 13;
    LL.DXCCNr = 3, LL.CountyNr = 9, LL.StateNr = 8, LL.IOTANr = 10, LL.CQNr = 4;
    LL.ITUNr = 21, LL.KontinentNr = 5, LL.WAENr = 11;
    LL.UTCEndNr = 37, LL.Freq2Nr = 41, LL.Band2Nr = 40, LL.NrNr = 59, LL.RemNr = 29;
    LL.RSTWKDNr = 48, LL.WKDNr = 45, LL.EigLocNr = 42, LL.MyTRXNr = 34, LL.MyAntNr = 33;
    LL.MyPWrNr = 32, LL.SpecialNr = 38;
    LL.L1Nr = 60, LL.L2Nr = 61, LL.L3Nr = 62, LL.L4Nr = 63, LL.L5Nr = 64, LL.L6Nr = 65;
    LL.L7Nr = 75, LL.L8Nr = 76, LL.L9Nr = 77, LL.L10Nr = 78, LL.LDKNr = 69;
    LL.M1Nr = 51, LL.M2Nr = 52, LL.M3Nr = 53, LL.M4Nr = 54, LL.M5Nr = 55, LL.M6Nr = 56;
    LL.M7Nr = 79, LL.M8Nr = 80, LL.M9Nr = 81, LL.M10Nr = 82;
    LL.AGCWNr = 25, LL.DIGNr = 24, LL.MFNr = 26, LL.ExCallNr = 23, LL.CallRemNr = 27;
    LL.CallNotizNr = 57, LL.LogNotizNr = 66;
  }
  // LL is a local copy, so nothing set above counts until it is written back.
  setLL(LL);
}

void TdbProject::Korrektur(std::uint8_t Durchgang) {
  const auto walk = [this](auto&& visit) {
    // A return inside visit ends the work on the current record only; the walk goes on with the
    // next one.
    for (bool found = Erste(0, eDBLimitAll); found; found = Naechste(true, true)) visit();
  };
  if (Typ == eProjectLabel && Durchgang == 1) {
    walk([this] {
      TLLogbuch& LL = neuRecLabel.LL;
      const int generation = programGeneration(qy::shortText(LL.Logbuchprogramm));
      // Records marked 6 or 7 are skipped, so a repeated pass finds nothing left to convert.
      if (generation < 3 || generation > 5) return;
      // For generation 4 the mark is "LB40", and a file "LB400012.DAT" becomes "LB600012.DAT".
      const QString mark = QStringLiteral("LB") + QString::number(generation) + u'0';
      qy::setShortText(LL.Logbuchprogramm, kProgram6);
      const QString file = qy::shortText(LL.ImportDatei);
      if (file.toUpper().contains(mark))
        qy::setShortText(LL.ImportDatei, QString(file).replace(mark, QStringLiteral("LB60")));
      Change(eDBChangeStd, QString());
    });
  } else if (Typ == eProjectLabel && Durchgang == 2) {
    walk([this] {
      TLLogbuch& LL = neuRecLabel.LL;
      if (LL.DateiTyp != 7) return;
      bool seen = false;
      for (DBFeld& column : LL.DBBlock) {
        if (qy::shortText(column.s) != QStringLiteral("QSL_SENT")) continue;
        // The first QSL_SENT column keeps its name; a later one is renamed so that the two can be
        // told apart by name.
        if (!seen) {
          seen = true;
          continue;
        }
        qy::setShortText(column.s, QStringLiteral("QSL_SENT_"));
        Change(eDBChangeStd, QString());
      }
    });
  } else if (Typ == eProjectLabelBsp) {
    walk([this] {
      TLLogbuch& LL = neuRecLabel.LL;
      const int generation = programGeneration(qy::shortText(LL.Logbuchprogramm));
      // Generation 6 is included, unlike in pass 1, because the file name is reset as well.
      // Durchgang plays no part for this kind or for the templates.
      if (generation < 3 || generation > 6) return;
      qy::setShortText(LL.Logbuchprogramm, kProgram6);
      qy::setShortText(LL.ImportDatei, QStringLiteral("LB600000.DAT"));
      Change(eDBChangeStd, QString());
    });
  } else if (Typ == eProjectLabelVorlage) {
    // Templates of the same group and name: the first in key order stays.
    for (bool deleted = true; deleted;) {
      // After a deletion the walk starts again from the first record, until a full walk deletes
      // nothing. Three equal templates need three rounds: two that delete one each and one that
      // finds none. A failed Loesche returns false, so it cannot keep the loop running.
      deleted = false;
      QString previousName, previousGroup;
      bool first = true;
      for (bool found = Erste(0, eDBLimitAll); found && !deleted; found = Naechste(true, true)) {
        const QString name = Name(), group = Gruppe();
        // Comparing with the predecessor is enough because equal templates are neighbours in key
        // order. The flag first keeps a leading record with empty name and group from matching the
        // empty start values.
        if (!first && name == previousName && group == previousGroup)
          deleted = Loesche();
        first = false;
        previousName = name;
        previousGroup = group;
      }
    }
    walk([this] {
      if (Gruppe() != QStringLiteral("EMail")) return;
      setGruppe(QStringLiteral("E-Mail"));
      Change(eDBChangeStd, QString());
    });
  }
}
