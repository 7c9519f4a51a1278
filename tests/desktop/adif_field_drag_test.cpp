// The field assignment of the ADIF import as the operator drags on a real
// X display: a contest logger's member number, the first of the file's
// tags left for the operator, dragged with the mouse diagonally from the
// top of "Felder der ADIF-Datei" across the tags below it onto
// "SRX_STRING". The field takes the tag the drag began on, as the window
// shows; dragged back onto the tags the assignment is taken back, and the
// tag dragged once more from the foot of the list. The imported contacts
// carry their member numbers.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "tests/desktop/log_session.h"
#include "tests/fixtures/desktop/screen_text.h"
#include "tests/fixtures/desktop/screen_wait.h"

namespace qy::test::desktop {
namespace {

using namespace Qt::StringLiterals;

// The road's imported contacts as a contest logger writes them: the member
// number in a tag of its own, with tags of the log book after it that no
// field of the log takes.
QString loggerFile(OperatorRoad& o, const QList<Contact>& contacts) {
  QByteArray adif = "FieldLog ADIF export\n<ADIF_VER:5>3.1.4 <EOH>\n";
  QDateTime when = o.session().clock().addSecs(600);
  for (const Contact& c : contacts) {
    const auto field = [&](const QByteArray& name, const QString& value) {
      adif += "<" + name + ":" + QByteArray::number(value.toUtf8().size()) + ">" + value.toUtf8() + " ";
    };
    field("CALL", c.call);
    field("QSO_DATE", when.toString(u"yyyyMMdd"_s));
    field("TIME_ON", when.toString(u"HHmmss"_s));
    field("BAND", QString(c.band).remove(u' ').toUpper());
    field("MODE", c.mode);
    field("RST_SENT", u"599"_s);
    field("RST_RCVD", u"599"_s);
    field("SRX", c.serial);
    field("APP_FIELDLOG_MBR", c.exchange);
    field("STATE", u"NW"_s);
    field("CQZ", u"14"_s);
    field("ITUZ", u"28"_s);
    field("CONT", u"EU"_s);
    field("PFX", c.call.left(3));
    field("APP_FIELDLOG_RIG", u"1"_s);
    adif += "<EOR>\n";
    when = when.addSecs(60);
  }
  const QString file = o.session().filesFolder() + u"fieldlog.adi"_s;
  QFile f(file);
  if (!f.open(QIODevice::WriteOnly) || f.write(adif) != adif.size()) return QString();
  return file;
}

TEST(AdifFieldDrag, ADiagonalDragAssignsTheTagItBeganOn) {
  Road road = brisvaleRoad();
  LogSession log(road, u"adif_field_drag"_s);
  ASSERT_TRUE(log.begin()) << log.error();
  OperatorRoad& o = log.road();
  const QString file = loggerFile(o, road.imported);
  ASSERT_FALSE(file.isEmpty());
  const WindowId import = o.chooseImportFile(file);
  ASSERT_NE(import, 0u);
  // The two lists side by side: the file's tags on the left half, the
  // log's fields on the right. The window widens where an assigned entry
  // is wider than its list, so the halves are measured anew after a drag.
  QRect tags, fields;
  const auto measure = [&] {
    const QRect window = log.session().area(import);
    tags = QRect(window.x(), window.y(), window.width() / 2, window.height());
    fields = QRect(window.x() + window.width() / 2, window.y(), window.width() / 2, window.height());
  };
  measure();
  QString why;
  const QRect top = readWord(log.x(), tags, u"APP_FIELDLOG_MBR"_s, patienceMs, &why);
  ASSERT_FALSE(top.isEmpty()) << why.toStdString() << " (" << log.session().picture(u"without_tag"_s).toStdString()
                              << ")";
  const QRect field = readWord(log.x(), fields, u"SRX_STRING"_s, patienceMs, &why);
  ASSERT_FALSE(field.isEmpty()) << why.toStdString();
  log.session().picture(u"listed"_s);
  // From the tag's first letters down across the tags below it, as a hand
  // drags.
  ASSERT_GT(field.center().y() - top.center().y(), 3 * top.height()) << "the drag would not cross the other tags";
  // A drag, then the list's text read until the window shows what it did.
  const auto dragUntil = [&](QPoint from, QPoint to, const QRect& list, const QRegularExpression& shows,
                             const QString& picture) {
    log.x().drag(from, to);
    const QString shown = readUntil(log.x(), list, [&](const QString& text) { return shows.match(text).hasMatch(); });
    log.session().picture(picture);
    EXPECT_TRUE(shows.match(shown).hasMatch()) << "the list read:\n" << shown.toStdString();
  };
  const QRegularExpression assigned(u"SRX_STRING\\s*\\(\\s*APP_FIELDLOG_MBR\\s*\\)"_s);
  dragUntil(QPoint(top.left() + 4, top.center().y()), field.center(), fields, assigned, u"dragged_onto_srx_string"_s);
  measure();

  // Dragged back onto the file's tags, onto the row the tag stood on, which
  // the next tag fills now: the field is free, the tag listed again at the
  // foot of the tags, from where it is dragged once more.
  log.x().drag(field.center(), top.center());
  // The field pressed stays selected, which hides its text from the
  // reader: another one is clicked first.
  const QRect last = readWord(log.x(), fields, u"STX_STRING"_s, patienceMs, &why);
  ASSERT_FALSE(last.isEmpty()) << why.toStdString();
  log.x().click(last.center());
  const QRegularExpression free(u"^\\s*SRX_STRING\\s*$"_s, QRegularExpression::MultilineOption);
  const QString shown = readUntil(log.x(), fields, [&](const QString& text) { return free.match(text).hasMatch(); });
  log.session().picture(u"taken_back"_s);
  EXPECT_TRUE(free.match(shown).hasMatch()) << "the fields read:\n" << shown.toStdString();
  // The tag taken back stands selected, out of the reader's sight, below
  // the other six: the rows' pitch from the first tag's row and the fifth's.
  const QRect fifth = readWord(log.x(), tags, u"PFX"_s, patienceMs, &why);
  ASSERT_FALSE(fifth.isEmpty()) << why.toStdString();
  const QPoint foot(top.left() + 4, top.center().y() + (fifth.center().y() - top.center().y()) * 6 / 4);
  dragUntil(foot, field.center(), fields, assigned, u"dragged_again"_s);

  const QString message = o.importChosen(import, false, false, [&](const QString& text) {
    return numberBefore(text, u"QSOs"_s) == road.imported.size();
  });
  EXPECT_EQ(numberBefore(message, u"QSOs"_s), road.imported.size()) << message.toStdString();
  const QStringList stored = log.closeAndReadStored();
  ASSERT_EQ(stored.size(), road.imported.size()) << stored.join(u'\n').toStdString();
  for (qsizetype i = 0; i < stored.size(); ++i)
    EXPECT_TRUE(stored[i].startsWith(road.imported[i].call + u'|') && stored[i].endsWith(road.imported[i].exchange))
        << "stored " << stored[i].toStdString() << ", the file gives the member number "
        << road.imported[i].exchange.toStdString();
}

}  // namespace
}  // namespace qy::test::desktop
