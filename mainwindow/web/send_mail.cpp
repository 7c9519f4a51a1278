// Handing a mail to the desktop's mail program.

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "foundation/messages/vqmessage.h"
#include "mainwindow/web/weboop.h"
#include "platform/desktop/desktop_handoff.h"
#include "platform/desktop/file_clipboard.h"
#include "platform/desktop/program_start.h"

namespace {

QByteArray percentEncoded(const QString& s, const QByteArray& keep = {}) {
  return QUrl::toPercentEncoding(s, keep);
}

// The mail link: receiver, subject and text, each percent-encoded so that
// no part can add fields of its own.
QUrl mailLink(const QString& to, const QString& subject, const QString& text) {
  QByteArray l = "mailto:" + percentEncoded(to, "@,") + '?';
  if (!subject.isEmpty()) l += "subject=" + percentEncoded(subject);
  if (!text.isEmpty()) l += "&Body=" + percentEncoded(text);
  return QUrl::fromEncoded(l, QUrl::StrictMode);
}

// A file as the mail program's compose argument names it.
QString composeFileUrl(const QString& path) {
  return QStringLiteral("file://") +
         QString::fromLatin1(percentEncoded(QFileInfo(path).absoluteFilePath(), "/"));
}

// A value inside the compose argument's single quotes; a quote of its own
// would end it early and could add fields.
QString composeValue(const QString& s) {
  QString v = s;
  return v.replace(u'\'', QChar(0x2019));
}

// The compose argument: "to='…',attachment='file:///…[,file:///…]',
// subject='…',body='…'"; without attachments no attachment field.
QString composeArgument(const QString& to, const QString& file1, const QString& file2,
                        const QString& subject, const QString& text) {
  QString files;
  for (const QString& f : {file1, file2})
    if (!f.isEmpty()) files += (files.isEmpty() ? QString() : QStringLiteral(",")) + composeFileUrl(f);
  QString argument = QStringLiteral("to='") + composeValue(to) + u'\'';
  if (!files.isEmpty()) argument += QStringLiteral(",attachment='") + files + u'\'';
  return argument + QStringLiteral(",subject='") + composeValue(subject) +
         QStringLiteral("',body='") + composeValue(text) + u'\'';
}

// Program and arguments of the mail program's command line (a desktop
// entry's Exec line), without its field codes ("%u", flatpak's "@@u");
// "thunderbird" itself when only the entry's name is known.
QStringList commandWords(const QString& command) {
  QStringList words;
  if (!command.endsWith(u".desktop"))
    for (const QString& w : QProcess::splitCommand(command))
      if (!w.startsWith(u'%') && !w.startsWith(u"@@")) words.append(w);
  if (words.isEmpty()) words.append(QStringLiteral("thunderbird"));
  return words;
}

// The Exec line of a desktop entry's main group; empty when it has none.
QString desktopEntryExec(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
  bool mainGroup = false;
  while (!f.atEnd()) {
    const QString line = QString::fromUtf8(f.readLine()).trimmed();
    if (line.startsWith(u'['))
      mainGroup = line == u"[Desktop Entry]";
    else if (mainGroup && line.startsWith(u"Exec="))
      return line.mid(5).trimmed();
  }
  return QString();
}

// The receiver's address alone: callers may name it as the mail systems'
// address form "SMTP:<address>", which a mail link or the compose argument
// would take as part of the address.
QString plainAddress(const QString& to) {
  const QString smtp = QStringLiteral("SMTP:");
  const QString address = to.trimmed();
  return address.startsWith(smtp, Qt::CaseInsensitive) ? address.mid(smtp.size()).trimmed() : address;
}

const QString pasteHint = QStringLiteral(
    "Im sich jetzt öffnenden EMail-Fenster fügen Sie die Datei mit den Tasten \"Strg+V\" oder "
    "mit rechter Maustaste und Auswahlmenü \"Einfügen\" ein.");
const QString folderHint = QStringLiteral(
    "Gleichzeitig mit dem EMail-Fenster öffnet sich auch der Ordner mit den Dateien, die einfach "
    "mit der Maus in die EMail gezogen werden können.");

}  // namespace

QString TWebSS::GetDefaultMailApplication() const {
  QProcess query;
  query.start(QStringLiteral("xdg-mime"),
              {QStringLiteral("query"), QStringLiteral("default"),
               QStringLiteral("x-scheme-handler/mailto")});
  if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit ||
      query.exitCode() != 0)
    return QString();
  const QString entry = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
  if (entry.isEmpty() || entry.contains(u'/')) return QString();
  const QString file = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry);
  if (file.isEmpty()) return entry;
  const QString exec = desktopEntryExec(file);
  return exec.isEmpty() ? entry : exec;
}

bool TWebSS::SendMail(const QString& Subject, const QString& Mailtext, const QString& /*FromName*/,
                      const QString& /*FromAdress*/, const QString& /*ToName*/,
                      const QString& ToAdress, const QString& AttachedFileName,
                      const QString& /*DisplayFileName*/, const QString& AttachedFileName2,
                      const QString& /*DisplayFileName2*/, bool /*ShowDialog*/, bool Ordneroffen) {
  if (!AttachedFileName.isEmpty() && !QFileInfo::exists(AttachedFileName)) {
    oMessages->vqHinweis(QString(), QString(),
                         QStringLiteral("Datei nicht gefunden") + u' ' + u'"' + AttachedFileName + u'"',
                         false);
    return false;
  }
  const QString d = GetDefaultMailApplication();
  const bool thunderbird = d.contains(u"thunderbird", Qt::CaseInsensitive);
  if (!AttachedFileName.isEmpty()) {
    if (!thunderbird)
      oMessages->vqWeiter(QStringLiteral("E-Mail"), QStringLiteral("Datei versenden"),
                          Ordneroffen ? pasteHint + QStringLiteral("\r\n") + folderHint : pasteHint,
                          false);
    qy::copyFilesToClipboard({AttachedFileName, AttachedFileName2});
  }
  const QString to = plainAddress(ToAdress);
  if (!thunderbird) return qy::openWithDesktop(mailLink(to, Subject, Mailtext));
  QStringList words = commandWords(d);
  const QString program = words.takeFirst();
  return qy::startProgram(program, words << QStringLiteral("-compose")
                                         << composeArgument(to, AttachedFileName,
                                                            AttachedFileName2, Subject, Mailtext));
}
