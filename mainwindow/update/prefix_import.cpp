// Replacing the prefix table and the special calls by the files of a
// prefix package.

#include "foundation/errors.h"
#include "foundation/files/file_in_folder.h"
#include "foundation/strings/vqstrings.h"
#include "mainwindow/update/update_fkt.h"
#include "platform/session_signal.h"
#include "refdata/prefix/db_prefix.h"
#include "storage/table/table_transaction.h"

namespace {

// The usable lines of a package file (column 1 not empty); false when the
// file cannot be read.
bool usableLines(const QString& path, QStringList& lines) {
  try {
    oStrings->LoadIntoStringsReadOnly(path, lines);
  } catch (const qy::ConversionError&) {
    return false;
  }
  lines.removeIf([](const QString& l) { return oStrings->FindeWertCSV(1, l, true).isEmpty(); });
  return true;
}

QChar firstChar(const QString& s) { return s.isEmpty() ? QChar(0) : s[0]; }

// One line of "ri6vuvavi.dur" into the edited record. Numbers that are no
// numbers throw qy::ConversionError.
void fillPrefix(TdbPrefix& t, const QString& line) {
  const auto col = [&](int n) { return oStrings->FindeWertCSV(n, line, true); };
  const auto number = [&](int n) { return oStrings->StrToInt(col(n)); };
  t.Clear();
  t.SetPrefix(col(1));
  t.SetDXCC(col(2));
  t.SetMenue(col(3));
  t.SetWAZ(col(4));
  t.SetITU(col(5));
  t.SetContinent(col(6));
  t.SetCountry(col(7));
  t.SetQSLBureau(col(8));
  t.SetLoc(col(9));
  t.neuRecPrefix.globusx = std::uint8_t(number(10));
  t.neuRecPrefix.globusy = std::uint8_t(number(11));
  t.SetSeit(number(12));
  t.SetBis(number(13));
  t.SetDXCC2Bis(number(14));
  t.neuRecPrefix.gLaenge = float(oStrings->StrToFloat(col(15)));
  t.SetDXCC2(col(16));
  t.neuRecPrefix.Breite = float(oStrings->StrToFloat(col(17)));
  if (!col(18).isEmpty()) t.SetVonChar(firstChar(col(18)));
  t.SetADIFNr(number(19));
  t.SetwiePref(col(20));
  t.SetInOff(col(21) == u"+");
  t.neuRecPrefix.ZeitZ = std::int16_t(number(22));
  t.SetBemerk(col(23));
  t.SetDXCC3Bis(number(24));
  t.SetDXCC3(col(25));
  t.SetWAE(col(26));
  if (!col(27).isEmpty()) t.SetSel(firstChar(col(27)));
  if (!col(28).isEmpty()) t.SetIstPref(firstChar(col(28)));
}

// One line of "qy6prefixs.csv" into the edited record.
void fillSpecial(TdbPrefix& t, const QString& line) {
  const auto col = [&](int n) { return oStrings->FindeWertCSV(n, line, true); };
  t.Clear();
  t.SetPrefix(col(1));
  t.SetDXCC(col(2));
  t.SetWAZ(col(3));
  t.SetITU(col(4));
  t.SetContinent(col(5));
  t.SetCountry(col(6));
  t.SetLoc(col(7));
  if (!col(9).isEmpty()) t.SetIstPref(firstChar(col(9)));
  t.SetBemerk(col(10));
  t.SetWAE(col(11));
}

// Empties the table and adds a record per line, as one batch; false at the
// first failure, and when the session ends meanwhile. Inside the caller's
// transaction.
bool refill(TdbPrefix& t, const QStringList& lines, void (*fill)(TdbPrefix&, const QString&)) {
  if (!t.LeereTabelle(false)) return false;
  bool ok = true;
  try {
    for (const QString& line : lines) {
      if (qy::sessionEndAsked()) return false;
      fill(t, line);
      if (!(ok = t.Add(eDBAddFastChecked))) break;
    }
  } catch (const qy::ConversionError&) {
    ok = false;
  }
  return ok;
}

}  // namespace

bool TUpdateFkt::ImportierePrefixe(const QString& dir) {
  const QString prefixFile = qy::fileInFolder(dir, PrefixDatei());
  const QString specialFile = qy::fileInFolder(dir, PrefixSpecialDatei());
  QStringList prefixes;
  QStringList specials;
  if (prefixFile.isEmpty() || !usableLines(prefixFile, prefixes) || prefixes.isEmpty() ||
      (!specialFile.isEmpty() && !usableLines(specialFile, specials)))
    return false;
  TdbPrefix prefix(ePrefix, eTreiberSQLite);
  TdbPrefix special(ePrefixSpecial, eTreiberSQLite);
  qy::TableTransaction transaction({&prefix, &special});
  if (transaction.failed()) return false;
  bool ok = refill(prefix, prefixes, &fillPrefix);
  if (ok && !specialFile.isEmpty()) ok = refill(special, specials, &fillSpecial);
  return ok && transaction.commit();
}
