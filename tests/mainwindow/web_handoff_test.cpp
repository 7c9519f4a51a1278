/*
 * Checks what the program hands over to the desktop and to the mail program. Go2Internet turns a
 * text into an address and opens it or drops it. SendMail puts attachments on the clipboard, then
 * either starts Thunderbird with a compose argument or opens a mailto link. Recorders take the
 * place of the desktop, the program starter and the messages, so each test can also check which
 * way was not taken.
 */
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>

#include "mainwindow/web/weboop.h"
#include "tests/mainwindow/mail_program.h"
#include "tests/mainwindow/web_fixture.h"

namespace qy::test {
namespace {

using WebHandoffTest = WebTest;

TEST_F(WebHandoffTest, AddressesOpenThroughTheInstalledWebService) {
  struct Case {
    const char* text;
    const char* opened;  // nullptr: nothing reaches the desktop
  };
  for (const Case c : {Case{"dl1abc@example.org", "mailto:dl1abc@example.org"},
                       Case{"dlØabc@example.org", "mailto:dl0abc@example.org"},
                       Case{"www.dlØabc.de/regeln", "https://www.dl0abc.de/regeln"},
                       Case{"https://example.org/a@b", "https://example.org/a@b"},
                       Case{"mailto:dl1abc@example.org", "mailto:dl1abc@example.org"},
                       Case{"ftp://example.org/a", nullptr},
                       Case{"javascript:alert(1)", nullptr},
                       Case{"smb://example.org/share", nullptr}}) {
    desktop.opened.clear();
    // Goes through the hook instead of oWebSS, which also shows that the main-window layer has
    // installed its service there.
    Hook<WebAccess>::get().Go2Internet(QString::fromUtf8(c.text));
    if (c.opened)
      EXPECT_EQ(desktop.opened, QStringList{QString::fromUtf8(c.opened)}) << c.text;
    else
      EXPECT_TRUE(desktop.opened.isEmpty()) << c.text;
  }
}

TEST_F(WebHandoffTest, AFolderOrFileOfTheProgramOpensOnTheDesktop) {
  const QString folder = data.path() + u"Ausgabe/"_s;
  ASSERT_TRUE(QDir().mkpath(folder));
  writeAll(file(u"log.cbr"_s), "START-OF-LOG: 3.0");
  struct Case {
    QString text;
    QString opened;  // empty: nothing reaches the desktop
  };
  // A folder may be given as a path or as a file address, and both open the same address. A path
  // that does not exist opens nothing, which is why the folder and the log are created first.
  for (const Case& c : {Case{folder, QUrl::fromLocalFile(folder).toString()},
                        Case{QUrl::fromLocalFile(folder).toString(), QUrl::fromLocalFile(folder).toString()},
                        Case{file(u"log.cbr"_s), QUrl::fromLocalFile(file(u"log.cbr"_s)).toString()},
                        Case{data.path() + u"fehlt/"_s, QString()}}) {
    desktop.opened.clear();
    oWebSS->Go2Internet(c.text);
    EXPECT_EQ(desktop.opened, c.opened.isEmpty() ? QStringList() : QStringList{c.opened}) << c.text.toStdString();
  }
}

class SendMailTest : public WebTest {
 protected:
  // The two paths are members with initializers and so are set before this body writes the files.
  SendMailTest() {
    writeAll(log, "QSO");
    writeAll(summary, "Summary");
  }
  static QList<QUrl> clipboardUrls() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // The clipboard can be without data, in which case the pointer is null and the list stays
    // empty.
    return data ? data->urls() : QList<QUrl>();
  }
  // Fixes sender, recipient and the label of the first attachment, so that the tests vary only
  // subject, text, files and the last flag.
  bool send(const QString& subject, const QString& text, const QString& file1, const QString& file2 = {},
            bool folder = false) {
    return oWebSS->SendMail(subject, text, u"From"_s, u"from@example.org"_s, u"To"_s,
                            u"dl1abc@example.org"_s, file1, u"Log"_s, file2, QString(), true, folder);
  }

  // The space in the name makes the tests show how it is encoded in an attachment address.
  const QString log = file(u"DL1ABC log.adi"_s);
  const QString summary = file(u"summary.txt"_s);
};

TEST_F(SendMailTest, AMissingAttachmentIsNamedAndNothingStarts) {
  MailProgram mail(u"thunderbird %u"_s);
  // The attachments are checked before anything else leaves the program, so a missing one ends in
  // a hint and neither a mail program nor a link is started.
  EXPECT_FALSE(send(u"Log"_s, QString(), file(u"gone.adi"_s)));
  ASSERT_EQ(messages.messages.size(), 1);
  EXPECT_EQ(messages.messages[0].kind, MessageRequest::Kind::Hint);
  EXPECT_EQ(messages.messages[0].caption, QString());
  EXPECT_EQ(messages.messages[0].text, u"Datei nicht gefunden \""_s + file(u"gone.adi"_s) + u'"');
  EXPECT_TRUE(mail.starter.started.isEmpty());
  EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(SendMailTest, ThunderbirdComposesWithTheAttachments) {
  // The program is recognised despite its full path, and the %u of its command line is replaced by
  // the compose arguments.
  MailProgram mail(u"/usr/bin/thunderbird %u"_s);
  EXPECT_EQ(oWebSS->GetDefaultMailApplication(), u"/usr/bin/thunderbird %u"_s);
  EXPECT_TRUE(send(u"Log 'A'"_s, u"Hallo"_s, log, summary));
  // The slash is left out of the encoding, since it has to stay a separator in the file address.
  const QString dir = QString::fromLatin1(QUrl::toPercentEncoding(data.path(), "/"));
  ASSERT_EQ(mail.starter.started.size(), 1);
  // Single quotes enclose the values of the compose argument, so those in the subject become
  // typographic ones: 'A' turns into ’A’. Without that, the subject would end at the first quote.
  // Both attachments share one quoted value, separated by a comma.
  EXPECT_EQ(mail.starter.started[0],
            QStringList({u"/usr/bin/thunderbird"_s, u"-compose"_s,
                         u"to='dl1abc@example.org',attachment='file://"_s + dir + u"DL1ABC%20log.adi,file://"_s +
                             dir + u"summary.txt',subject='Log ’A’',body='Hallo'"_s}));
  EXPECT_TRUE(messages.messages.isEmpty());
  EXPECT_TRUE(desktop.opened.isEmpty());
  EXPECT_EQ(clipboardUrls(), QList<QUrl>({QUrl::fromLocalFile(log), QUrl::fromLocalFile(summary)}));
}

TEST_F(SendMailTest, OtherMailProgramsGetTheLinkAfterAHint) {
  MailProgram mail(u"evolution %U"_s);
  // A mailto link is not a dependable way to attach a file. The log therefore goes to the
  // clipboard, and the hint tells the operator how to paste it.
  EXPECT_TRUE(send(u"Log"_s, u"Hallo"_s, log, QString(), true));
  ASSERT_EQ(messages.messages.size(), 1);
  const MessageRequest& hint = messages.messages[0];
  EXPECT_EQ(hint.kind, MessageRequest::Kind::Continue);
  EXPECT_EQ(hint.caption, u"E-Mail"_s);
  EXPECT_EQ(hint.ueberschrift, u"Datei versenden"_s);
  EXPECT_TRUE(hint.text.startsWith(u"Im sich jetzt öffnenden EMail-Fenster fügen Sie die Datei mit den "
                                   u"Tasten \"Strg+V\" oder mit rechter Maustaste und Auswahlmenü "
                                   u"\"Einfügen\" ein.\r\nGleichzeitig"_s));
  EXPECT_EQ(desktop.opened, QStringList{u"mailto:dl1abc@example.org?subject=Log&Body=Hallo"_s});
  EXPECT_TRUE(mail.starter.started.isEmpty());
  EXPECT_EQ(clipboardUrls(), QList<QUrl>{QUrl::fromLocalFile(log)});
}

TEST_F(SendMailTest, AnSmtpAddressReachesTheMailProgramAsTheAddressAlone) {
  // Both ways of sending are tried, because the address goes into a link for one program and into
  // a compose argument for the other.
  for (const QString& program : {u"evolution %U"_s, u"thunderbird %u"_s}) {
    MailProgram mail(program);
    desktop.opened.clear();
    EXPECT_TRUE(oWebSS->SendMail(u"Log"_s, QString(), QString(), QString(), u"logs@contest.example"_s,
                                 u"SMTP:logs@contest.example"_s, QString(), QString(), QString(), QString(), true,
                                 false));
    // Picks whichever way was taken: the opened link if no program was started, otherwise the last
    // argument, which holds the recipient.
    const QString sent = mail.starter.started.isEmpty() ? desktop.opened.value(0) : mail.starter.started[0].last();
    EXPECT_TRUE(sent.contains(u"logs@contest.example"_s)) << sent.toStdString();
    EXPECT_FALSE(sent.contains(u"SMTP"_s, Qt::CaseInsensitive)) << sent.toStdString();
  }
}

TEST_F(SendMailTest, LinkPartsCannotAddFieldsOfTheirOwn) {
  // With no mail program set, sending falls back to the link. Without attachments there is nothing
  // to paste, so no hint appears either.
  MailProgram none{QString()};
  EXPECT_EQ(oWebSS->GetDefaultMailApplication(), QString());
  EXPECT_TRUE(send(QString(), u"Hallo Welt"_s, QString()));
  EXPECT_TRUE(send(u"x&attach=/etc/passwd"_s, u"a?b"_s, QString()));
  ASSERT_EQ(desktop.opened.size(), 2);
  // An empty subject leaves out its field but not the separator, so the link reads "?&Body=".
  EXPECT_EQ(desktop.opened[0], u"mailto:dl1abc@example.org?&Body=Hallo Welt"_s);
  // The characters &, =, / and ? of the subject and text arrive as %26, %3D, %2F and %3F. The
  // whole "x&attach=/etc/passwd" thus stays the subject; a bare & would start a separate attach
  // field.
  EXPECT_EQ(QUrl(desktop.opened[1]).toString(QUrl::FullyEncoded),
            u"mailto:dl1abc@example.org?subject=x%26attach%3D%2Fetc%2Fpasswd&Body=a%3Fb"_s);
  EXPECT_TRUE(messages.messages.isEmpty());
}

}  // namespace
}  // namespace qy::test
