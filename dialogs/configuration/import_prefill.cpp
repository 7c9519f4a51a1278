#include <QDir>
#include <QFile>

#include "dialogs/configuration/contest_module_access.h"
#include "dialogs/configuration/eing_cont_std_ctrl.h"
#include "foundation/dates/vqdates.h"
#include "foundation/errors.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/text/text_file_coding.h"

namespace {

// The text after the first blank of s, trimmed.
QString afterFirstBlank(const QString& s) {
  const qsizetype blank = s.indexOf(u' ');
  return blank < 0 ? QString() : s.mid(blank + 1).trimmed();
}
// The text before the first blank of s (all of s without one).
QString beforeFirstBlank(const QString& s) {
  const qsizetype blank = s.indexOf(u' ');
  return blank < 0 ? s : s.left(blank);
}

QString importDate(const QString& s, const QString& picture) {
  return oDates->DateToDateString(oDates->DateStringToDate(s.trimmed(), picture), QStringLiteral("dd.mm.yyyy"));
}
QString importTime(const QString& s) {
  return oDates->TimeToTimeString(oDates->TimeStringToTime(s.trimmed(), QStringLiteral("hhmm")),
                                  QStringLiteral("hh:mm"));
}

// Date (n 1) or time (n 2) of a Cabrillo "QSO:" line: frequency and mode
// come first.
QString cabrilloQsoValue(QString u, int n) {
  for (int i = 0; i < 3; ++i) u = afterFirstBlank(u);
  if (n == 1) return importDate(beforeFirstBlank(u), QStringLiteral("yyyy-mm-dd"));
  return importTime(beforeFirstBlank(afterFirstBlank(u)));
}
// The same of an STF QSO line, which begins with date and time.
QString stfQsoValue(const QString& line, int n) {
  if (n == 1) return importDate(beforeFirstBlank(line).trimmed(), QStringLiteral("yyyymmdd"));
  return importTime(beforeFirstBlank(afterFirstBlank(line)));
}
// The same of an EDI QSO record: "yymmdd;hhmm;...".
QString ediQsoValue(const QString& line, int n) {
  const QStringList parts = line.split(u';');
  if (n == 1) return importDate(parts.value(0), QStringLiteral("yymmdd"));
  return importTime(parts.value(1));
}

// The file the facade names in capitals: each part of the path found
// without regard to letter case where no part has exactly that name.
QString importPath(const QString& upper) {
  if (upper.isEmpty() || QFile::exists(upper)) return upper;
  QString path = upper.startsWith(u'/') ? QStringLiteral("/") : QString();
  for (const QString& part : upper.split(u'/', Qt::SkipEmptyParts)) {
    const QDir dir(path.isEmpty() ? QStringLiteral(".") : path);
    QString match = part;
    for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
      if (entry.compare(part, Qt::CaseInsensitive) == 0) {
        match = entry;
        break;
      }
    path = path.isEmpty() || path.endsWith(u'/') ? path + match : path + u'/' + match;
  }
  return path;
}

}  // namespace

QString TEingContStdCtrl::LeseKopfWert(const QStringList& lines, const QString& tag, int n) {
  QString result;
  int found = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString u = oStrings->AnsiUpperCase(lines[i]);
    if (!u.contains(tag)) continue;
    // The QSO items read a line beside the tag's, or the tag's own; an item
    // whose line is missing stays empty.
    if (tag == u"QSOLIST") return i + 1 < lines.size() ? stfQsoValue(lines[i + 1], n) : QString();
    if (tag == u"ENDQSOLIST") return i > 0 ? stfQsoValue(lines[i - 1], n) : QString();
    if (tag == u"QSO:") return cabrilloQsoValue(u, n);
    if (tag == u"END-OF-LOG:") return i > 0 ? cabrilloQsoValue(oStrings->AnsiUpperCase(lines[i - 1]), n) : QString();
    if (tag == u"[QSORECORDS") return i + 1 < lines.size() ? ediQsoValue(lines[i + 1], n) : QString();
    result = u.mid(u.indexOf(tag) + tag.size()).trimmed();
    if (++found == n) return result;
  }
  if (tag == u"LASTQSO" && !lines.isEmpty()) return ediQsoValue(lines.last(), n);
  return result;
}

void TEingContStdCtrl::InitDatenRecAusImportDatei(TEingContStdCtrlRec& R) {
  const QString datei = importPath(modul().ImportDateiname());
  const QString name = datei.toUpper();
  QStringList lines;
  const bool cabrillo = name.contains(u".CBR");
  const bool stf = name.contains(u".STF");
  const bool edi = name.contains(u".EDI");
  if (cabrillo || stf || edi) {
    QFile file(datei);
    if (!file.open(QIODevice::ReadOnly))
      throw qy::ConversionError(QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(datei));
    lines = qy::textfile::splitLines(qy::textfile::decode(file.readAll()));
  }
  auto wert = [&lines](const char16_t* tag, int n = 1) { return LeseKopfWert(lines, QString::fromUtf16(tag), n); };
  if (cabrillo) {
    R.eName_s = wert(u"CALLSIGN:") + u' ' + wert(u"CONTEST:");
    R.ecname_s = wert(u"NAME:");
    R.estrasse_s = wert(u"ADDRESS:");
    const QString ort = wert(u"ADDRESS:", 2);
    R.eplz_s = beforeFirstBlank(ort);
    R.eort_s = afterFirstBlank(ort);
    R.eemail_s = wert(u"EMAIL:");
    R.edok_s = wert(u"CLUB:");
    R.edatumvon_s = wert(u"QSO:", 1);
    R.ezeitvon_s = wert(u"QSO:", 2);
    R.edatumbis_s = wert(u"END-OF-LOG:", 1);
    R.ezeitbis_s = wert(u"END-OF-LOG:", 2);
  }
  if (stf) {
    R.eName_s = wert(u"MYCALL ") + u' ' + wert(u"CONTEST ");
    R.ecname_s = wert(u"MAILADDRESS");
    R.estrasse_s = wert(u"MAILADDRESS ", 2);
    R.eort_s = wert(u"MAILADDRESS ", 3);
    R.eplz_s = wert(u"MAILADDRESS ", 4);
    R.eemail_s = wert(u"EMAIL ");
    R.edok_s = wert(u"SPECIFIC ");
    R.edatumvon_s = wert(u"QSOLIST", 1);
    R.ezeitvon_s = wert(u"QSOLIST", 2);
    R.edatumbis_s = wert(u"ENDQSOLIST", 1);
    R.ezeitbis_s = wert(u"ENDQSOLIST", 2);
  }
  if (edi) {
    R.eName_s = wert(u"RCALL=") + u' ' + wert(u"TNAME=");
    R.ecname_s = wert(u"RNAME=");
    R.estrasse_s = wert(u"RADR1=");
    if (R.estrasse_s.isEmpty()) R.estrasse_s = wert(u"PADR1=");
    const QString padr2 = wert(u"PADR2=");
    R.eplz_s = wert(u"RPOCO=");
    if (R.eplz_s.isEmpty()) R.eplz_s = beforeFirstBlank(padr2);
    R.eort_s = wert(u"RCITY=");
    if (R.eort_s.isEmpty()) R.eort_s = afterFirstBlank(padr2);
    R.edok_s = wert(u"PCLUB=");
    R.edatumvon_s = wert(u"[QSORECORDS", 1);
    R.ezeitvon_s = wert(u"[QSORECORDS", 2);
    R.edatumbis_s = wert(u"LASTQSO", 1);
    R.ezeitbis_s = wert(u"LASTQSO", 2);
  }

  // An imported log keeps its own dates, times, RSTs and bands: the log
  // window fills nothing in by itself and asks nothing of the web.
  R.edatumauto_c = R.ezeitauto_c = R.eaktrsts_c = R.eaktrstr_c = R.eBandauto_c = false;
  R.cPrefixmenue_c = R.cwebabfrageLoc_c = R.cwebabfrageName_c = false;
  R.crstsnichtsperren_c = R.cdoppelqso_c = R.clfdnummerauto_c = true;
  R.groupProgramm_notv = true;
  // The computer clock counts as local time; its choice stays in view, as
  // every time logged live into the imported log follows it.
  R.rZeitOrt_c = true;
  R.grouputc_notv = false;
  R.memoimportdatei_v = true;
  R.memoimportdatei_datei = datei;
  R.btnstart_s = QStringLiteral("Contest importieren");
}
