/*
 * Checks where the rules of a contest come from and how they are shown. A code leads to a web
 * address, to a document or text file in the contest folder, or to nothing, and the display
 * follows from that: web pages and documents go to the desktop, rtf files to the notes editor, and
 * the rest gets a hint. With nurdatei set, the same call only returns the address or path and
 * opens nothing. Desktop, editor and messages are recorded by the fixture, so each test can also
 * check that the other ways stayed unused.
 */
#include <QUrl>

#include "contest/rules/contest_fkt.h"
#include "contest/rules_pages/rules_sources.h"
#include "foundation/files/file_in_folder.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "tests/contest/contest_services_fixture.h"

namespace qy::test {
namespace {

class ContestRulesTest : public ContestServicesTest {
 protected:
  // Returns the address or path when nurdatei is true; otherwise it shows the rules and the result
  // is empty.
  QString showContestRules(QChar typ, std::uint8_t teilnahmeart, bool nurdatei) {
    return fkt.ZeigeContestRegeln(typ, teilnahmeart, nurdatei);
  }
  // The own contest's page lies on the web server of the settings.
  services::ServicesScope settings{{&settingsLayer}};
  // Declared after the settings scope, so the services are running before it is built and until it
  // is gone.
  TContestFkt fkt;
};

TEST_F(ContestRulesTest, DigPartyAddressFollowsTheParticipationKind) {
  // The kinds fall into pairs with one address each: 5 and 6, 4 and 3, 1 and 0.
  const QChar dig(55);
  const QString first = contestRulesAddress(dig, 5);
  const QString second = contestRulesAddress(dig, 4);
  const QString third = contestRulesAddress(dig, 1);
  EXPECT_EQ(contestRulesAddress(dig, 6), first);
  EXPECT_EQ(contestRulesAddress(dig, 3), second);
  EXPECT_EQ(contestRulesAddress(dig, 0), third);
  EXPECT_NE(first, second);
  EXPECT_NE(second, third);
  EXPECT_NE(first, third);
}

// Every contest code with rules has a rules page, except those whose rules
// come as a document and the five without an address; the build's own
// contest has its page on the maker's web site.
TEST_F(ContestRulesTest, EveryContestWithRulesHasARulesPage) {
  // Code 48 is missing on purpose: it has no page and is checked among the codes without an
  // address further down.
  const QList<int> withRules{2,   3,   4,   5,   6,   7,   8,   10,  11,  12,  14,  15,  16,  17,
                             18,  19,  20,  21,  22,  23,  33,  46,  49,  50,  51,  52,  53,  54,
                             55,  56,  57,  65,  66,  67,  68,  69,  70,  71,  72,  73,  74,  75,
                             76,  78,  79,  80,  81,  82,  83,  84,  85,  86,  87,  88,  89,  90,
                             97,  98,  99,  100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110,
                             111, 112, 113, 114, 115, 116, 117, 118, 119, 121, 122};
  // Guards the hand-written list: a code dropped by mistake would otherwise just go unchecked.
  ASSERT_EQ(withRules.size(), 81);
  // For these the address is empty, but a document name must exist.
  const QList<int> document{23, 109, 121};
  // No address does not mean no rules: 73, for example, can still be served from a file in the
  // contest folder.
  const QList<int> none{50, 51, 73, 103, 110};
  for (const int code : withRules) {
    const QString address = contestRulesAddress(QChar(code), 0);
    if (document.contains(code)) {
      EXPECT_TRUE(address.isEmpty()) << code;
      EXPECT_FALSE(contestRulesDocumentName(QChar(code)).isEmpty()) << code;
    } else if (none.contains(code)) {
      EXPECT_TRUE(address.isEmpty()) << code;
    } else {
      // Strict mode rejects malformed addresses that the tolerant parser would quietly repair.
      const QUrl url(address, QUrl::StrictMode);
      EXPECT_TRUE(url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http") &&
                  !url.host().isEmpty())
          << code << ' ' << address.toStdString();
    }
  }
  // The domain is taken from the settings, so the expectation is built from there as well instead
  // of being written out.
  EXPECT_TRUE(contestRulesAddress(QChar(102), 0).startsWith(oSetups->DomainHTTPS(true, false) + u'/'));
  for (const int code : {0, 1, 9, 13, 48, 77, 120, 123})
    EXPECT_TRUE(contestRulesAddress(QChar(code), 0).isEmpty()) << code;

  // Shown without the hint: code 54 opens its page.
  showContestRules(QChar(54), 0, false);
  EXPECT_EQ(desktop.opened, QStringList{contestRulesAddress(QChar(54), 0)});
  EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(ContestRulesTest, WebPageOpensOnTheDesktop) {
  const QString address = contestRulesAddress(QChar(2), 0);
  ASSERT_TRUE(address.startsWith(QStringLiteral("https://")));
  EXPECT_EQ(showContestRules(QChar(2), 0, false), QString());
  EXPECT_EQ(desktop.opened, QStringList{address});
  // Asking for the address only must not open the page again, so the count stays at the one
  // opening from before.
  EXPECT_EQ(showContestRules(QChar(2), 0, true), address);
  EXPECT_EQ(desktop.opened.size(), 1);
}

TEST_F(ContestRulesTest, RulesFileOfTheContestFolderOpensInTheNotesEditor) {
  // Code 73 has no web address, so this file is what makes its rules available.
  writeFile("kwnordseer.rtf", "Regeln");
  EXPECT_EQ(showContestRules(QChar(73), 0, true), data.path() + QStringLiteral("kwnordseer.rtf"));
  EXPECT_EQ(showContestRules(QChar(73), 0, false), QString());
  ASSERT_EQ(editor.calls.size(), 1);
  const auto& call = editor.calls[0];
  EXPECT_EQ(call.caption, QStringLiteral("Contestregeln"));
  EXPECT_EQ(call.Dateiname, data.path() + QStringLiteral("kwnordseer.rtf"));
  // The editor receives the file name and no text, so loading the content is left to the editor.
  EXPECT_TRUE(call.text.isEmpty());
  EXPECT_TRUE(call.MitSpeichern && call.MitDrucken);
  EXPECT_FALSE(call.MitEMail);
  // Unlike a contest note, the rules have no stored window, so no position is handed over.
  EXPECT_FALSE(call.hatPosition);
  EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(ContestRulesTest, RulesDocumentOfTheContestFolderOpensOnTheDesktop) {
  writeFile("WSA_2024.pdf", "%PDF");
  // The code has to find exactly this file name in the folder; the content plays no part.
  const QString path = data.path() + QStringLiteral("WSA_2024.pdf");
  EXPECT_EQ(showContestRules(QChar(121), 0, true), path);
  showContestRules(QChar(121), 0, false);
  // The desktop takes addresses, so a local path has to arrive as a file URL.
  EXPECT_EQ(desktop.opened, QStringList{QUrl::fromLocalFile(path).toString()});
}

TEST_F(ContestRulesTest, ContestWithoutRulesAtHandGetsAHintAndNoOtherContestsRules) {
  // A rules file of another contest lies in the folder, to show that it is not picked up as a
  // substitute.
  writeFile("MVPR.RTF", "Regeln des MVP-Contests");
  // Three ways to have nothing at hand: 110 has no address, 109 has a document that is not in the
  // folder, and 9 has no rules. 49 is the contrast, with a page of its own.
  for (const char16_t typ : {char16_t(110), char16_t(109), char16_t(49), char16_t(9)}) {
    // Emptied in each round, so the count of one below belongs to the current code.
    messages.messages.clear();
    EXPECT_EQ(showContestRules(QChar(typ), 0, true), typ == 49 ? contestRulesAddress(QChar(49), 0) : QString());
    // Showing 49 would open its page and break the check after the loop that the desktop stayed
    // unused.
    if (typ == 49) continue;
    showContestRules(QChar(typ), 0, false);
    ASSERT_EQ(messages.messages.size(), 1) << int(typ);
    EXPECT_EQ(messages.messages[0].kind, MessageRequest::Kind::Hint);
    EXPECT_EQ(messages.messages[0].caption, QStringLiteral("Contestregeln"));
  }
  EXPECT_TRUE(editor.calls.isEmpty());
  EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(ContestRulesTest, FileNamesWithAFolderPartAreNotLookedUp) {
  writeFile("x.rtf", "");
  // The case of the name is ignored, and the path returned carries the spelling on disk.
  EXPECT_EQ(fileInFolder(data.path(), QStringLiteral("X.RTF")), data.path() + QStringLiteral("x.rtf"));
  // The name is refused because of its folder part, although x.rtf itself exists; an empty name
  // finds nothing either.
  EXPECT_EQ(fileInFolder(data.path(), QStringLiteral("../x.rtf")), QString());
  EXPECT_EQ(fileInFolder(data.path(), QString()), QString());
}

TEST_F(ContestRulesTest, FixedHints) {
  // The order of the three calls matters, since the messages are matched to their headings by
  // position.
  fkt.HinweisLfdNrAuto();
  fkt.HinweisWebAbfrage();
  fkt.HinweisDirektAbfrage();
  ASSERT_EQ(messages.messages.size(), 3);
  const QStringList headings{QStringLiteral("lfd.Nummer"), QStringLiteral("Webabfrage"),
                             QStringLiteral("QSOs sofort versenden")};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(messages.messages[i].kind, MessageRequest::Kind::Hint);
    EXPECT_EQ(messages.messages[i].caption, QStringLiteral("Contest"));
    EXPECT_EQ(messages.messages[i].ueberschrift, headings[i]);
    EXPECT_FALSE(messages.messages[i].check);
  }
  EXPECT_TRUE(messages.messages[0].text.endsWith(QStringLiteral("\"RST sent mit 59(9) fest vorgeben\".")));
  EXPECT_TRUE(messages.messages[0].text.contains(u'\n'));
  EXPECT_EQ(messages.messages[1].text,
            QStringLiteral("Die Abfrage von Webdaten kann u.U. zu Verzögerungen bei der QSO-Eingabe führen."));
}

}  // namespace
}  // namespace qy::test
