// Importing the changed calls of the update server into the call list.

#include <QCoreApplication>

#include "foundation/errors.h"
#include "foundation/files/file_in_folder.h"
#include "foundation/strings/vqstrings.h"
#include "mainwindow/update/update_fkt.h"
#include "refdata/callbook/call_lookup.h"
#include "storage/table/table_transaction.h"

namespace {

// Header and footer lines of member-list pages that come with the file.
const QString memberListLines[] = {
    QStringLiteral("Der  Vorstand"),
    QStringLiteral("Diese  Liste"),
    QStringLiteral("Nachdruck  ode"),
    QStringLiteral("Offizielle  Mi"),
};

bool skipped(const QString& call) {
  // An empty first column or a "<" in it rules the line out as a call; such a line is neither
  // stored nor counted.
  if (call.isEmpty() || call.contains(u'<')) return true;
  return std::any_of(std::begin(memberListLines), std::end(memberListLines),
                     [&](const QString& l) { return call.startsWith(l); });
}

QString withoutBlanks(const QString& s) { return QString(s).remove(u' '); }

// Columns 2 to 16 of a line into the edited record: what is empty keeps
// the stored value, except for the DOK (always set) and the date of birth.
void fillCall(TdbCall& t, const QString& call, const QStringList& c) {
  // Element 0 of c is column 2, so column 16 is element 14. A line that ends early reads as empty
  // columns, since value() answers an empty string beyond the list.
  const auto col = [&](int n) { return c.value(n - 2).trimmed(); };
  const auto upper = [](const QString& s) { return oStrings->AnsiUpperCase(s); };
  t.SetCall(call);
  if (!col(2).isEmpty()) t.SetName(col(2));
  t.SetDOK(upper(withoutBlanks(col(3))));
  if (!col(4).isEmpty()) t.SetLoc(upper(col(4)));
  t.SetGebDatum(col(5));
  if (!col(6).isEmpty()) t.SetAGCW(col(6));
  // An empty column leaves the stored DIG value alone unless it is "EPC", which is cleared.
  if (!col(7).isEmpty())
    t.SetDIG(col(7));
  else if (t.DIG() == u"EPC")
    t.SetDIG(QString());
  if (!col(9).isEmpty()) t.SetMF(col(9));
  if (!col(10).isEmpty()) t.SetExCall(upper(col(10)));
  if (!col(11).isEmpty()) t.SetExCall2(upper(col(11)));
  if (!col(12).isEmpty()) t.SetExCall3(upper(col(12)));
  if (!col(13).isEmpty()) t.SetEMailwww(col(13));
  if (!col(14).isEmpty()) t.SetMitglied(col(14));
  if (!col(15).isEmpty()) t.SetQTH(col(15));
  t.SetKennung(QString());
}

void showCount(qy::ProgressText* label, qy::ProgressBar* progress, int count, int total) {
  if (progress) progress->setPosition(count);
  if (label) label->setText(QString::number(count) + QStringLiteral(" von ") + QString::number(total));
}

}  // namespace

bool TUpdateFkt::ImportiereCalls(const QString& dir, qy::ProgressText* label, QString& newest, int total,
                                 qy::ProgressBar* progress) {
  const QString file = qy::fileInFolder(dir, CallDatei());
  if (file.isEmpty()) return false;
  QStringList lines;
  try {
    oStrings->LoadIntoStringsReadOnly(file, lines);
  } catch (const qy::ConversionError&) {
    return false;
  }
  TdbCall calls(eCallHG);
  // Declared after calls, so it is destroyed first, while the table it covers still exists.
  qy::TableTransaction transaction({&calls});
  if (transaction.failed()) return false;
  newest.clear();
  int count = 0;
  if (progress) progress->setPosition(0);
  if (label) label->setText(QStringLiteral("Initialisiere Datenbank ..."));
  // Lets the label text appear before the loop, which handles events again only at every hundredth
  // record and only with a progress bar.
  QCoreApplication::processEvents();
  bool ok = true;
  for (const QString& line : std::as_const(lines)) {
    const QString first = oStrings->FindeWertCSV(1, line, true);
    if (skipped(first)) continue;
    // The call as stored: upper case, without blanks.
    const QString call = oStrings->AnsiUpperCase(withoutBlanks(first));
    const bool found = calls.FindeCall(call, false);
    // fillCall passes over most empty columns, so a new record would otherwise inherit values of
    // the call before it. A found record is not cleared, because its stored values are what those
    // columns keep.
    if (!found) calls.Clear();
    const QStringList columns = line.section(u';', 1).split(u';');
    fillCall(calls, call, columns);
    // The assignment inside the condition leaves the failure in ok, so the loop ends and the
    // commit below is not tried.
    if (!(ok = found ? calls.Change(eDBChangeFastChecked) : calls.Add(eDBAddFastChecked))) break;
    // Element 14 is column 16; the values are compared as text and the greatest one remains.
    newest = std::max(newest, columns.value(14).trimmed());
    if (++count % 100 == 0 && progress) {
      showCount(label, progress, count, total);
      QCoreApplication::processEvents();
    }
  }
  showCount(label, progress, count, total);
  // Skipped lines do not raise count: with 97 records stored and a total of 100, the label ends on
  // "100 von 100" instead of stopping at 97.
  if (label && count < total) label->setText(QString::number(total) + QStringLiteral(" von ") + QString::number(total));
  if (ok && transaction.commit()) return true;
  // Without a commit the caller must not get a change date for these records.
  newest.clear();
  return false;
}
