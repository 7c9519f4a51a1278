/*
 * Runs the prefix and call updates from the button press to the stored date, against a local
 * server and with recorded messages. A press shows a hint, fetches the update information, loads
 * and stores the marked packages, and leaves its progress in the button's captions and its outcome
 * in the last message. The tests read both, along with the server's request list, the data tables
 * and the saved setup. The information last fetched is remembered in oWebSS; clearing lastineturl
 * makes a later press fetch it again.
 */
#include "mainwindow/update/update_buttons.h"
#include "settings/setup_load_store.h"
#include "tests/mainwindow/update_fixture.h"

namespace qy::test {
namespace {

// Keeps the captions in the order they were set. The hook runs after the caption is appended, so
// code inside it already sees the new caption in the list.
struct RecordingButton : UpdateButton {
  void setCaption(const QString& caption) override {
    captions << caption;
    if (onCaption) onCaption();
  }
  QStringList captions;
  std::function<void()> onCaption;
};

class UpdateButtonsTest : public UpdateTest {
 protected:
  QStringList messageLines() const {
    QStringList lines;
    // Heading and text are joined even when the heading is empty, so an error without one starts
    // with ": ". Texts are cut after 90 characters, which keeps long hints comparable by their
    // beginning.
    for (const MessageRequest& m : messages.messages) lines << m.ueberschrift + u": "_s + m.text.left(90);
    return lines;
  }
  // The stored update dates, as the next start loads them.
  static ToSetupWeitereUpd storedDates() {
    // The values in memory are dropped before loading; otherwise a date that was set but never
    // saved would pass as stored.
    oSetups->ResetAllgWeitere();
    LadeSetup();
    return upd();
  }
};

TEST_F(UpdateButtonsTest, ThePrefixButtonLoadsWhatIsNewAndStoresTheDate) {
  // The package is dated one day before the fixture's clock of 10.03.2024, and no earlier update
  // is stored, so it counts as new.
  serveInfo("QY6PREFIX-;09.03.2024;250\r\n");
  server.answer(u"/download/qy6prefix-.zip"_s,
                makeZip({{u"ri6vuvavi.dur"_s, "DL;DL;;14;28;EU;Germany;;JO51AA;0;0;0;0;0;10;;51;;230;;;1;;0;;;H;J\r\n"}}));
  RecordingButton button;
  runPrefixUpdate(button);
  EXPECT_EQ(button.captions, QStringList({u"Lade Daten ..."_s, u"Speichere Daten ..."_s,
                                          u"Präfixdatei ist aktuell"_s, u"Präfixdatei ist aktuell"_s}));
  EXPECT_EQ(messageLines(), QStringList({u"Update Präfix-Datei: Das Programm lädt jetzt von 127.0.0.1 ein Update "
                                         u"der Präfix-Datei."_s,
                                         u"Update Präfix-Datei: Update beendet."_s}));
  EXPECT_EQ(messages.messages[0].kind, MessageRequest::Kind::Continue);
  EXPECT_EQ(messages.messages[1].caption, u"Contest"_s);
  // The information came once; the second look at it was the memo's.
  EXPECT_EQ(server.requests(),
            QStringList({u"/download/updinfoqy6-.txt"_s, u"/download/qy6prefix-.zip"_s}));
  EXPECT_EQ(TdbPrefix(ePrefix, eTreiberSQLite).UsedRecs(), 1);
  // The stored date is the day of the update, 10.03.2024, not the package's own 09.03.2024. The
  // second press below therefore finds the package older than the last update.
  EXPECT_EQ(storedDates().UpdLetztPrefix, oDates->Today());

  // Pressed again: nothing new.
  messages.messages.clear();
  button.captions.clear();
  oWebSS->lastineturl.clear();
  runPrefixUpdate(button);
  EXPECT_EQ(messageLines().last(), u"Update Präfix-Datei: Kein neues Update vorhanden."_s);
  EXPECT_EQ(button.captions.last(), u"Präfixdatei ist aktuell"_s);
}

TEST_F(UpdateButtonsTest, TheCallButtonLoadsTheMarkedPrefixesToo) {
  // The second argument is the count file: two changed calls, the newest from 9 March. With both
  // packages marked, one press has to load both.
  serveInfo("QY6PREFIX-;09.03.2024;250\r\nQY6CALLUPD;09.03.2024;1\r\n", "2;2024-03-09");
  server.answer(u"/getCalldaten.htm?f=ac&reg=Contest&lDatum="_s, QByteArray("DL1ABC;Hans\r\nDL2XYZ;Eva\r\n"));
  server.answer(u"/download/qy6prefix-.zip"_s,
                makeZip({{u"ri6vuvavi.dur"_s, "DL;DL;;14;28;EU;Germany;;JO51AA;0;0;0;0;0;10;;51;;230;;;1;;0;;;H;J\r\n"}}));
  RecordingButton button;
  runCallUpdate(button);
  EXPECT_EQ(button.captions.last(), u"Calldatei ist aktuell"_s);
  EXPECT_EQ(messageLines().last(), u"Update Call-Datei: Update beendet."_s);
  EXPECT_EQ(TdbCall(eCallHG).UsedRecs(), 2);
  // The downloaded call list is only an intermediate file and is gone once its records are in the
  // table.
  EXPECT_FALSE(QFile::exists(file(u"qy6callupd.csv"_s)));
  const ToSetupWeitereUpd stored = storedDates();
  EXPECT_EQ(stored.UpdLetztCall, oDates->Today());
  EXPECT_EQ(stored.UpdLetztPrefix, oDates->Today());
}

// The complete close of the call tables comes after loading: its repair
// clears the DOK "P56" of the calls just loaded when more than 30 carry it.
TEST_F(UpdateButtonsTest, TheCallButtonRepairsTheCallDataItLoaded) {
  serveInfo("QY6CALLUPD;09.03.2024;1\r\n", "31;2024-03-09");
  QByteArray calls;
  for (int i = 0; i < 31; ++i) calls += "DL" + QByteArray::number(i) + "ABC;Hans;P56\r\n";
  server.answer(u"/getCalldaten.htm?f=ac&reg=Contest&lDatum="_s, calls);
  RecordingButton button;
  runCallUpdate(button);
  EXPECT_EQ(messageLines().last(), u"Update Call-Datei: Update beendet."_s);
  TdbCall call(eCallHG);
  EXPECT_EQ(call.UsedRecs(), 31);
  // The fields checked below belong to the record found here, so the test stops if the call is
  // missing.
  ASSERT_TRUE(call.FindeCall(u"DL7ABC"_s));
  EXPECT_EQ(call.Name(), u"Hans"_s);
  EXPECT_TRUE(call.DOK().isEmpty());
  EXPECT_EQ(call.Zaehle(u"CD_DOK='P56'"_s, u"*"_s), 0);
}

TEST_F(UpdateButtonsTest, FailuresEndWithTheErrorAndTheButtonAsItWas) {
  // No information on the server.
  RecordingButton button;
  runCallUpdate(button);
  EXPECT_EQ(messageLines().last(), u": Die Datei konnte nicht geladen werden. (updinfoqy6-.txt)"_s);
  EXPECT_EQ(messages.messages.size(), 2);
  // The progress captions start only after the information has arrived, so a failure before that
  // sets nothing but the original label.
  EXPECT_EQ(button.captions, QStringList{u"Calldatei aktualisieren"_s});

  // A package that does not come: no "Update beendet.", no date.
  messages.messages.clear();
  button.captions.clear();
  // The information offers the package, but no answer is set up for the zip, so the failure comes
  // one step later than above.
  serveInfo("QY6PREFIX-;09.03.2024;250\r\n");
  runPrefixUpdate(button);
  EXPECT_EQ(messages.messages.last().text, u"Die Datei konnte nicht geladen werden. (qy6prefix-.zip)\r\n"
                                           u"Nehmen Sie mit der Hotline Kontakt auf."_s);
  EXPECT_EQ(button.captions.last(), u"Präfixdatei aktualisieren"_s);
  EXPECT_EQ(storedDates().UpdLetztPrefix, 0);
}

TEST_F(UpdateButtonsTest, APressDuringAnUpdateDoesNothing) {
  // Size 0 means the package is not offered, so the run ends after the information: one request
  // and two messages.
  serveInfo("QY6PREFIX-;01.01.2024;0\r\n");
  RecordingButton button;
  RecordingButton second;
  // The first caption change comes while the update runs.
  button.onCaption = [&] {
    // Only the first caption triggers the nested presses. They use the second button, so any
    // caption they caused would show up there.
    if (button.captions.size() == 1) {
      runCallUpdate(second);
      runPrefixUpdate(second);
    }
  };
  runPrefixUpdate(button);
  EXPECT_TRUE(second.captions.isEmpty());
  EXPECT_EQ(messages.messages.size(), 2);
  EXPECT_EQ(server.requests().size(), 1);
  // Afterwards a press runs again.
  runPrefixUpdate(second);
  EXPECT_FALSE(second.captions.isEmpty());
}

}  // namespace
}  // namespace qy::test
