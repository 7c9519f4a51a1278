// The one-time conversion of a legacy ISAM table into its new, still empty
// SQLite table, and the copy itself (ToDatBase::Konvertiere).
//
// The legacy files are only ever read: they are opened read-only and
// without net use, and nothing of theirs is created, rebuilt or deleted.
// When they need a rebuild, a copy of them in a temporary folder is rebuilt
// and converted instead. Only a copy that reached the end of the source is
// kept; the files then move into the subfolder "QYOLD" (under a free name),
// otherwise the copy is rolled back, reported, and tried again at the next
// open.

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>

#include "foundation/files/file_in_folder.h"
#include "foundation/progress_window.h"
#include "foundation/trace/language.h"
#include "storage/database/error_report.h"
#include "storage/isam/file_manager.h"
#include "storage/isam/ifdriver.h"
#include "storage/isam/isam_file.h"
#include "storage/isam/shell_errors.h"
#include "storage/table/conversion_object.h"
#include "storage/table/datbase.h"
#include "storage/table/table_transaction.h"

namespace {

constexpr int kProgressShownAbove = 100;
constexpr int kProgressStep = 100;
constexpr int kProgressWrap = 5000;
constexpr long kMostRecords = 10'000'000;
const QStringList kLegacyExtensions{QStringLiteral(".DAT"), QStringLiteral(".IX"),
                                    QStringLiteral(".DIA")};

// The number of the worst error of the last shell call.
std::int32_t lastShellError() {
  ErrorEntry e;
  IFDDebugStack->GetErrorEntry(IFDDebugStack->GetMaxErrorIndex(), e);
  return e.Error;
}

// Errors of a legacy table that a rebuild of its index repairs.
bool repairedByRebuild(std::int32_t nr) {
  return nr == 10010 || nr == 10070 || (nr >= 10120 && nr <= 10122) || nr == 24653 || nr == 16478 ||
         nr == 10440;
}

// The record object being filled is the project holder's for the copy.
class ConversionObjectScope {
 public:
  explicit ConversionObjectScope(TdbBase* object) {
    qy::Hook<qy::ConversionObject>::get().setIsamProject(object);
  }
  ~ConversionObjectScope() { qy::Hook<qy::ConversionObject>::get().setIsamProject(nullptr); }
  ConversionObjectScope(const ConversionObjectScope&) = delete;
  ConversionObjectScope& operator=(const ConversionObjectScope&) = delete;
};

// What converting from one set of legacy files came to.
enum class CopyOutcome { Complete, NeedsRebuild, Failed };

// The definition of the legacy table as the binder gives it.
struct LegacyTable {
  QString name;
  int sizeRec = 0;
  int sizeVarRec = 0;
  int keyCount = 0;
  FuncBuildKey keyFunc = nullptr;
  const ToKeys* keys = nullptr;
};

// A driver on a legacy table in a pair of its own, released at the end.
class LegacySource {
 public:
  ~LegacySource() {
    if (!driver_) return;
    try {
      if (IFDIsValid(driver_.get())) driver_->Destroy();
    } catch (const EDBError& e) {
      qy::reportDatabaseError(e.Message());
    }
  }

  // The driver of base (without creating anything); false with the shell's
  // error when it could not be made.
  bool make(const LegacyTable& t, const QString& base) {
    driver_ = std::make_shared<IFDriver>();
    if (!driver_->Init(driver_.get(), t.name, base, false, false, t.sizeRec != t.sizeVarRec, false,
                       std::uint16_t(t.sizeVarRec), std::uint16_t(t.keyCount), nullptr,
                       std::uint16_t(t.sizeRec), t.keyFunc, 0))
      return false;
    for (int k = 1; k <= t.keyCount && IFDErrorClass == 0; ++k)
      driver_->IFDDefineKey(std::uint16_t(k), t.keys->get(k).len, t.keys->get(k).dup);
    pair.setIsam(driver_.get(), driver_, driver_->WorkBuffer, t.sizeRec);
    return IFDErrorClass == 0;
  }

  IFDriver& driver() { return *driver_; }
  TdbTreiber pair;

 private:
  std::shared_ptr<IFDriver> driver_;
};

// Converts from base (read-only); Konvertiere does the copy.
CopyOutcome convertFrom(ToDatBase& binder, const LegacyTable& t, const QString& base,
                        bool rebuildFirst, enumDBKonvertTyp Konverttyp, TdbTreiber& target,
                        TdbBase* Zusatzobject) {
  LegacySource source;
  try {
    if (!source.make(t, base)) return CopyOutcome::Failed;
    if (rebuildFirst) {
      // The copy alone is rebuilt: the other tables keep their files open.
      source.driver().biRebuild();
      if (!IsamSuccess) return CopyOutcome::Failed;
    }
    source.driver().IFDSetReadOnlyMode(true, false);
    source.driver().IFDOpenFile();
    if (IFDErrorClass > 0)
      return repairedByRebuild(lastShellError()) ? CopyOutcome::NeedsRebuild : CopyOutcome::Failed;
    const ConversionObjectScope project(Zusatzobject);
    if (source.pair.trUsedRecs() == 0 ||
        binder.Konvertiere(source.pair, target, Konverttyp, t.sizeRec))
      return CopyOutcome::Complete;
  } catch (const EDBError&) {
    // Reported below with the error the stack keeps.
  }
  return repairedByRebuild(lastShellError()) ? CopyOutcome::NeedsRebuild : CopyOutcome::Failed;
}

// Copies the legacy files of name (found in any case) from folder into
// copyFolder; the dialog file stays behind: the copy is used alone.
bool copyLegacyFiles(const QString& folder, const QString& name, const QString& copyFolder) {
  for (const QString& ext : {QStringLiteral(".DAT"), QStringLiteral(".IX")}) {
    const QString file = qy::fileInFolder(folder, name + ext);
    if (!file.isEmpty() && !qy::isam::copyFile(file, copyFolder + name + ext, false)) return false;
  }
  return true;
}

// Moves the legacy files of name into folder + "QYOLD", under the first
// name there that no file of the set has yet.
void moveToOldFolder(const QString& folder, const QString& name) {
  const QString old = folder + QStringLiteral("QYOLD/");
  if (!QDir().mkpath(old)) return;
  auto taken = [&](const QString& target) {
    return std::any_of(kLegacyExtensions.begin(), kLegacyExtensions.end(), [&](const QString& ext) {
      return !qy::fileInFolder(old, target + ext).isEmpty();
    });
  };
  QString target = name;
  for (int i = 1; taken(target); ++i) target = name + u'_' + QString::number(i);
  for (const QString& ext : kLegacyExtensions) {
    const QString file = qy::fileInFolder(folder, name + ext);
    if (!file.isEmpty()) qy::isam::renameFile(file, old + target + ext);
  }
  ClearEngineError();
}

// Copies every row of Quelle into Ziel, counting the rows Ziel refused
// in skipped; true when the walk reached the end of the source.
bool copyRows(TdbTreiber& Quelle, TdbTreiber& Ziel, int SizeRec, qy::ProgressWindow* window,
              long& skipped) {
  const QString name = Ziel.sqlite()->tableName();
  long n = 0;
  try {
    for (bool found = Quelle.trErste(1, eDBLimitAll); found && n <= kMostRecords;
         found = Quelle.trNaechste(1)) {
      ++n;
      Ziel.trClear();
      std::memcpy(Ziel.trGetPRec(false), Quelle.trGetPRec(false), std::size_t(SizeRec));
      const bool added = Ziel.trAdd(eDBAddFast, 0);
      // A hard error (a full disk, a broken file) ends the transaction in
      // the database itself: what follows would no longer be one copy.
      if (!Ziel.sqlite()->isCached()) return false;
      if (!added) ++skipped;
      if (n % kProgressStep == 0 && window) {
        bool cancel = false;
        window->UpdateAnzeige(name + QStringLiteral(" (") + QString::number(n) + u')',
                              int(n % kProgressWrap), cancel, 0);
      }
    }
    // The walk ended at the end of the source's key.
    return n <= kMostRecords && IFDErrorClass == 1 && lastShellError() == qy::isam::shell::kEndOfKey;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void ToDatBase::convertLegacyFile(const QString& DateiName, int SizeRec, int SizeVarRec, int AnzKey,
                                  FuncBuildKey KeyFunc, enumDBKonvertTyp Konverttyp,
                                  TdbTreiber& TrLocal, TdbBase* Zusatzobject, const ToKeys* keys) {
  const qsizetype slash = DateiName.lastIndexOf(u'/');
  const QString folder = DateiName.left(slash + 1);
  const QString name = DateiName.mid(slash + 1);
  if (name == u"QY6IOTA") {
    const QString previous = qy::fileInFolder(folder, QStringLiteral("QY5IOTA.DAT"));
    if (!previous.isEmpty() && qy::fileInFolder(folder, QStringLiteral("QY6IOTA.DAT")).isEmpty())
      qy::isam::renameFile(previous, folder + QStringLiteral("QY6IOTA.DAT"));
  }
  if (qy::fileInFolder(folder, name + QStringLiteral(".DAT")).isEmpty()) {
    TrLocal.wurdekonvertiert = 2;
    return;
  }
  // Without the ISAM shell, or while the table is open as ISAM elsewhere,
  // the old files wait for a later open (and the new table keeps its rows).
  if (!IFDFileManagerIsActive() || IFDFindDriver(name)) return;
  if (Konverttyp == eTreiberKonvertImmer) TrLocal.trLeereTabelle(false);
  const LegacyTable table{name,    SizeRec, SizeVarRec, std::min(AnzKey, keys ? keys->getLen() : 0),
                          KeyFunc, keys};
  CopyOutcome outcome =
      convertFrom(*this, table, DateiName, false, Konverttyp, TrLocal, Zusatzobject);
  if (outcome == CopyOutcome::NeedsRebuild) {
    QTemporaryDir copy;
    const QString copyFolder = copy.path() + u'/';
    outcome =
        copy.isValid() && copyLegacyFiles(folder, name, copyFolder)
            ? convertFrom(*this, table, copyFolder + name, true, Konverttyp, TrLocal, Zusatzobject)
            : CopyOutcome::Failed;
  }
  if (outcome == CopyOutcome::Complete) {
    TrLocal.wurdekonvertiert = 1;
    moveToOldFolder(folder, name);
    return;
  }
  const std::int32_t error = lastShellError();
  qy::reportDatabaseError(
      name + u' ' +
      TextDeutschEnglisch(QStringLiteral("Die alten Daten konnten nicht übernommen werden."),
                          QStringLiteral("The old data could not be taken over.")) +
      (error != 0 ? QStringLiteral(" (") + QString::number(error) + u')' : QString()));
}

bool ToDatBase::Konvertiere(TdbTreiber& Quelle, TdbTreiber& Ziel, enumDBKonvertTyp Konverttyp,
                            int SizeRec) {
  const QString name = Ziel.sqlite() ? Ziel.sqlite()->tableName() : QString();
  if (Konverttyp == eTreiberKonvertAutokey) Ziel.trLoescheIndexe();
  std::unique_ptr<qy::ProgressWindow> window;
  if (Quelle.trUsedRecs() > kProgressShownAbove) {
    window = qy::Hook<qy::ProgressWindows>::get().Init(
        {QStringLiteral("Konvertiere ") + name, name, kProgressWrap, false, false, false});
    window->Execute();
  }
  long skipped = 0;
  bool complete = false;
  {
    // The copy is one transaction: it is kept whole or not at all.
    qy::TableTransaction transaction(Ziel);
    if (transaction.failed()) {
      qy::reportDatabaseError(transaction.failure());
    } else {
      complete = copyRows(Quelle, Ziel, SizeRec, window.get(), skipped);
      if (complete && !transaction.commit()) {
        qy::reportDatabaseError(transaction.failure());
        complete = false;
      }
    }
  }
  // The table was empty before the copy; rows a lost transaction let
  // through go too.
  if (!complete) Ziel.trLeereTabelle(false);
  if (Konverttyp == eTreiberKonvertAutokey) Ziel.trErstelleIndexe();
  if (skipped > 0 && Ziel.sqlite())
    Ziel.sqlite()->SQLMonitorZeile(QStringLiteral("konvertiere"),
                                        name + QStringLiteral(": ") + QString::number(skipped) +
                                            QStringLiteral(" Sätze übersprungen"));
  return complete;
}
