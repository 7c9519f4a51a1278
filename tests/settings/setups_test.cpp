/*
 * Checks the settings object oSetups: its defaults, what a reset restores, and the values it works
 * out from stored ones, such as font names, folders, the own call and the web address. The tests
 * change the records through the pointers its getters return, and later calls on oSetups must see
 * those changes. The last three tests direct the registry to two files in a temporary folder,
 * write entries there and compare what oSetups makes of them. They set the registry file names
 * back to empty before the folder goes away.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "foundation/paths/data_folder.h"
#include "foundation/registry/registry_files.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/services/window_services.h"
#include "settings/setups.h"
#include "tests/settings/settings_fixture.h"

namespace {

// GoogleTest builds a new fixture object, and with it a new services member, for each test.
class Setups : public ::testing::Test {
 protected:
  qy::test::SettingsServices services;
};

TEST_F(Setups, FreshObjectHoldsTheDefaults) {
  EXPECT_EQ(oSetups->GetFontName(), QStringLiteral("Arial"));
  EXPECT_EQ(oSetups->GetFontsize(), 9);
  EXPECT_EQ(oSetups->_GlobDOKDXCC, QStringLiteral("DL"));

  const ToSetupQSL& qsl = *oSetups->getQSL();
  struct Kind {
    const char* name;
    char bestaetigt, versenden, gesendet, empfangen;
    std::int32_t farbe;
  };
  // A 0 means that the kind has no such mark and is compared as the null character, not as a
  // blank.
  const Kind kinds[5] = {{"Papier", 'J', 'J', 'S', 'Y', 0x0220BCFF},
                         {"LotW", 'L', 0, 'L', 'Y', 0x0220BCFF},
                         {"EQSL", 'E', 0, 'E', 0, 0x0220BCFF},
                         {"", 0, 0, 0, 0, 0},
                         {"", 0, 0, 0, 0, 0}};
  // The arrays of the QSL record count from 1 and the table here from 0, hence k - 1. Kinds 4 and
  // 5 are unused by default and must be empty in all fields, colour included.
  for (int k = 1; k <= 5; ++k) {
    const Kind& kind = kinds[k - 1];
    EXPECT_EQ(qsl.QSLart[k], QString::fromLatin1(kind.name)) << "kind " << k;
    EXPECT_EQ(qsl.QSLbestaetigt[k], QChar::fromLatin1(kind.bestaetigt)) << "kind " << k;
    EXPECT_EQ(qsl.QSLversenden[k], QChar::fromLatin1(kind.versenden)) << "kind " << k;
    EXPECT_EQ(qsl.QSLgesendet[k], QChar::fromLatin1(kind.gesendet)) << "kind " << k;
    EXPECT_EQ(qsl.QSLempfangen[k], QChar::fromLatin1(kind.empfangen)) << "kind " << k;
    EXPECT_EQ(qsl.QSLfarbe_gc[k], kind.farbe) << "kind " << k;
  }
  EXPECT_EQ(qsl.BestaetigtZeichen, QStringLiteral("JjYyV"));
  EXPECT_EQ(qsl.LastQSLsentExport, 'S');
  EXPECT_EQ(qsl.QSLsentAutoQSL, 'A');
  EXPECT_EQ(qsl.LastQSLsentDruck, 'S');

  const ToSetupWeitere& weitere = *oSetups->getWeitere();
  EXPECT_EQ(weitere.GrossKlein, 4);
  EXPECT_EQ(weitere.AnzNachkomma, 4);
  EXPECT_EQ(weitere.ImportArt, 3);
  // Switches that default to on are joined with &&, those that default to off with ||, so one
  // wrong switch fails its whole group.
  EXPECT_TRUE(weitere.FrageEnde && weitere.ZahlRechts && weitere.MonthKalender);
  EXPECT_FALSE(weitere.MitNull || weitere.ZeigeKalender);
  EXPECT_EQ(QStringList({weitere.DOK, weitere.DOKLang, weitere.LDK, weitere.LDKLang}),
            QStringList({"DOK", "DOK/Gebiet1", "LDK", "LDK/Gebiet2"}));

  const ToSetupZusatzfelder felder = oSetups->getZusatzfelder();
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(felder.M[i].Name, QStringLiteral("M%1").arg(i));
    EXPECT_EQ(felder.L[i].Name, QStringLiteral("L%1").arg(i));
    // Of the ten fields in each group the first six are visible: M6 is shown, M7 is not.
    EXPECT_EQ(felder.M[i].vis, i <= 6) << "M" << i;
    EXPECT_EQ(felder.L[i].vis, i <= 6) << "L" << i;
  }

  const ToSetupAnimation animation = oSetups->getAnimation();
  EXPECT_TRUE(animation.AnimPos && animation.AnimFlagge && animation.StartMusik &&
              animation.Flaggenlist && animation.HauptfensterWegbeiLE && animation.GlobusZeigen &&
              animation.LEListesofortaktualisieren && animation.SatGrayline &&
              animation.MitSchatten);
  EXPECT_FALSE(animation.CWTon || animation.StartCW || animation.GlobusAnimieren ||
               animation.keineFlaggenDatenedit || animation.LEVerzoegerung ||
               animation.StartmitEditor || animation.nSuchfeldSQL);
  EXPECT_EQ(animation.CWSpeed, 1);

  EXPECT_TRUE(oSetups->getExtern()->Web.asynchron);
  EXPECT_TRUE(oSetups->getLayout()->ZeigeOrvoLex);
  EXPECT_EQ(oSetups->getLayout()->Hintergrund_gc, 0x02CF9F7F);
  EXPECT_EQ(oSetups->getContest()->NaechsteLfdNr, 0);
  EXPECT_FALSE(oSetups->getContest()->MeldungenUnterdruecken);
}

TEST_F(Setups, DefaultOwnPositionLiesInTheDefaultLocator) {
  // Coordinates of a six-character locator: fields of 20 x 10 degrees,
  // squares of 2 x 1 degrees, subsquares of 5 x 2.5 minutes.
  const ToSetupEigDaten& eig = *oSetups->getEigDaten();
  // The letter arithmetic needs capitals in all three pairs. For JN58TD, west is 9 * 20 - 180 + 5
  // * 2 + 19 * 5 / 60 = 11.583 and south is 13 * 10 - 90 + 8 + 3 * 2.5 / 60 = 48.125.
  const QString loc = eig.EigLoc;
  ASSERT_EQ(loc.size(), 6);
  const double west = (loc[0].unicode() - 'A') * 20 - 180 + (loc[2].unicode() - '0') * 2 +
                      (loc[4].unicode() - 'A') * 5.0 / 60;
  const double south = (loc[1].unicode() - 'A') * 10 - 90 + (loc[3].unicode() - '0') +
                       (loc[5].unicode() - 'A') * 2.5 / 60;
  // The limits are strict: the position must lie inside the subsquare, not on its edge, so that
  // converting it back cannot slip into a neighbouring one.
  EXPECT_GT(eig.eigLaenge, west);
  EXPECT_LT(eig.eigLaenge, west + 5.0 / 60);
  EXPECT_GT(eig.eigBreite, south);
  EXPECT_LT(eig.eigBreite, south + 2.5 / 60);
}

TEST_F(Setups, ResetRestoresDefaultsButLeavesTheContestRecord) {
  oSetups->getLayout()->FontSize = 14;
  oSetups->getQSL()->QSLart[1] = QStringLiteral("Karte");
  oSetups->getWeitere()->MitNull = true;
  oSetups->getContest()->NaechsteLfdNr = 42;
  // Must come before ResetAllgContest: the 42 has to survive this reset first, and the 0 at the
  // end then shows that the contest record has a reset of its own. The records are fetched anew
  // afterwards instead of through kept pointers.
  oSetups->ResetSetupAllg();
  EXPECT_EQ(oSetups->GetFontsize(), 9);
  EXPECT_EQ(oSetups->getQSL()->QSLart[1], QStringLiteral("Papier"));
  EXPECT_FALSE(oSetups->getWeitere()->MitNull);
  EXPECT_EQ(oSetups->getContest()->NaechsteLfdNr, 42);
  oSetups->ResetAllgContest();
  EXPECT_EQ(oSetups->getContest()->NaechsteLfdNr, 0);
}

// The interface fonts as the screen service reports them.
struct InstalledFonts : qy::WindowServices {
  QString fontUI7() const override { return ui7; }
  QString fontSemibold() const override { return semibold; }
  QString fontLight() const override { return light; }
  // Compares with both interface fonts. A name left unset equals an empty string, so an empty font
  // name would count as an interface font until ui6 and ui7 are filled.
  bool isFontUI(const QString& name) const override { return name == ui6 || name == ui7; }
  QString ui6, ui7, semibold, light;
};

TEST_F(Setups, FontChoice) {
  // A machine with the newer interface fonts.
  InstalledFonts fonts;
  // Declared after fonts, so the hook ends while the object it points to still exists. The names
  // can be changed afterwards, because the getters ask the installed services when called.
  const qy::Hook<qy::WindowServices>::Scope installed(&fonts);
  fonts.ui6 = QStringLiteral("Segoe UI");
  fonts.ui7 = QStringLiteral("Segoe UI Variable Text");
  fonts.light = QStringLiteral("Segoe UI Semilight");
  struct Case {
    QString fontName;
    bool kontrast;
    bool semiboldInstalled;
    QString expected;
  };
  // Without Kontrast the stored name stands, and an empty one becomes the newer interface font.
  // With Kontrast, Arial, Verdana, the interface font and the empty name give way to the semibold
  // font, while Tahoma is kept.
  const Case cases[] = {
      {"Arial", false, true, "Arial"},
      {"Arial", true, true, "Segoe UI Semibold"},
      {"Verdana", true, true, "Segoe UI Semibold"},
      {"Segoe UI", true, true, "Segoe UI Semibold"},
      {"Tahoma", true, true, "Tahoma"},
      {"", false, true, "Segoe UI Variable Text"},
      {"", true, true, "Segoe UI Semibold"},
      {"Arial", true, false, ""},  // the semibold font is missing: the name is empty
  };
  for (const Case& c : cases) {
    oSetups->getLayout()->FontName_ = c.fontName;
    oSetups->getLayout()->Kontrast = c.kontrast;
    // An empty name is how the window services report a font that is not installed.
    fonts.semibold = c.semiboldInstalled ? QStringLiteral("Segoe UI Semibold") : QString();
    EXPECT_EQ(oSetups->GetFontName(), c.expected) << qPrintable(c.fontName) << " " << c.kontrast;
  }

  // Semibold and light fall back to the layout font when not installed.
  oSetups->getLayout()->FontName_ = QStringLiteral("Tahoma");
  // Kontrast is still on from the last case. Unlike GetFontName, which answered with an empty name
  // there, these two getters must always have something to offer.
  fonts.semibold.clear();
  fonts.light.clear();
  EXPECT_EQ(oSetups->GetFontNameSemiBold(), QStringLiteral("Tahoma"));
  EXPECT_EQ(oSetups->GetFontNameLight(), QStringLiteral("Tahoma"));
}

TEST_F(Setups, DirectoriesLieInTheDataFolder) {
  const QString data = qy::dataFolder();
  struct Case {
    QString stored;
    QString expected;
  };
  // A relative path is put under the data folder, backslashes become slashes, and the result ends
  // in one slash. An absolute path is kept. A path with ".." gives the data folder itself, even
  // when it is absolute, as in the last case.
  const Case cases[] = {
      {"", data},
      {"Logs", data + "Logs/"},
      {"Import\\Hot\\", data + "Import/Hot/"},
      {"/srv/qy/temp/", "/srv/qy/temp/"},
      {"../../etc", data},
      {"Logs/../../x", data},
      {"/srv/../etc/", data},
  };
  for (const Case& c : cases) {
    // The same text goes into two fields because they are read in two ways: DirTemp through its
    // own getter, DirEinstellungen through the record that getDirs returns. Both must give the
    // finished path.
    ToSetupDirs dirs;
    dirs.DirTemp = c.stored;
    dirs.DirEinstellungen = c.stored;
    oSetups->setDirs(dirs);
    EXPECT_EQ(oSetups->DirTemp(), c.expected) << qPrintable(c.stored);
    EXPECT_EQ(oSetups->getDirs().DirEinstellungen, c.expected) << qPrintable(c.stored);
  }
  // Does not follow the stored folders, whatever the loop has left in them.
  EXPECT_EQ(oSetups->DirDaten(), data);
}

TEST_F(Setups, OwnCallTrimmedAndMadeFitForFileNames) {
  oSetups->GlobCall_ = QStringLiteral("  DL1ABC/P ");
  EXPECT_EQ(oSetups->GetGlobCall(true, false), QStringLiteral("DL1ABC/P"));
  oSetups->GlobCall_ = QStringLiteral(" OE/DL1ABC\\x:1 ");
  // The slash, the backslash and the colon each become one underscore, and the outer blanks are
  // removed here too. The call above keeps its slash, since it does not ask for a file name.
  EXPECT_EQ(oSetups->GetGlobCall(false, true), QStringLiteral("OE_DL1ABC_x_1"));
}

TEST_F(Setups, MarksOfTheEmailQslKind) {
  EXPECT_EQ(oSetups->QSLversendenEMail(), QChar(0));
  EXPECT_EQ(oSetups->QSLgesendetEMail(), QChar(0));
  ToSetupQSL& qsl = *oSetups->getQSL();
  // The name is matched with its exact case: "EMail" in slot 2 is passed over although it comes
  // first, and the marks are taken from "eMail" in slot 4. With the default names no kind matches,
  // hence the null characters above.
  qsl.QSLart[2] = QStringLiteral("EMail");
  qsl.QSLversenden[2] = u'X';
  qsl.QSLart[4] = QStringLiteral("eMail");
  qsl.QSLversenden[4] = u'M';
  qsl.QSLgesendet[4] = u'N';
  EXPECT_EQ(oSetups->QSLversendenEMail(), QChar(u'M'));
  EXPECT_EQ(oSetups->QSLgesendetEMail(), QChar(u'N'));
}

// A contest's call list comes from the registry unless one is set for the
// run; calls may be separated by ";" or ",".
TEST_F(Setups, ContestCallListsComeFromTheRegistry) {
  QTemporaryDir dir;
  qy::setRegistryFiles(dir.path() + QStringLiteral("/user.ini"), dir.path() + QStringLiteral("/machine.ini"));
  EXPECT_TRUE(oSetups->contestCallList(82).isEmpty());
  ASSERT_TRUE(oStrings->SchreibeRegistryString(QStringLiteral("QY"), QStringLiteral("6"),
                                               QStringLiteral("Contestcalls82"),
                                               QStringLiteral("DK0RP; DL0RPA,DL0RPB;"), 0));
  // The text is split at both separators and the empty piece after the last ";" is dropped, but
  // the pieces are not trimmed: the blank before DL0RPA stays.
  EXPECT_EQ(oSetups->contestCallList(82),
            QStringList({QStringLiteral("DK0RP"), QStringLiteral(" DL0RPA"), QStringLiteral("DL0RPB")}));
  // The list set for the run hides the registry entry without merging the two. It counts for
  // contest 82 alone; 104 stays empty.
  oSetups->setContestCallList(82, {QStringLiteral("DL0XX")});
  EXPECT_EQ(oSetups->contestCallList(82), QStringList({QStringLiteral("DL0XX")}));
  EXPECT_TRUE(oSetups->contestCallList(104).isEmpty());
  qy::setRegistryFiles(QString(), QString());
}

// The narrow-log-window call and the calls with a suffix edit come from
// the registry when the settings are loaded; none are built in.
TEST_F(Setups, CallSettingsComeFromTheRegistry) {
  QTemporaryDir dir;
  qy::setRegistryFiles(dir.path() + QStringLiteral("/user.ini"), dir.path() + QStringLiteral("/machine.ini"));
  // Old values are put in first, so that the empty results show that loading clears a setting
  // whose entry is missing.
  oSetups->LEFensterEngCall = QStringLiteral("old");
  oSetups->callsWithSuffixEdit = {QStringLiteral("old")};
  oSetups->LeseCallEinstellungen();
  EXPECT_TRUE(oSetups->LEFensterEngCall.isEmpty());
  EXPECT_TRUE(oSetups->callsWithSuffixEdit.isEmpty());
  ASSERT_TRUE(oStrings->SchreibeRegistryString(QStringLiteral("QY"), QStringLiteral("6"),
                                               QStringLiteral("LogfensterSchmalCall"), QStringLiteral(" dl1xyz "), 0));
  ASSERT_TRUE(oStrings->SchreibeRegistryString(QStringLiteral("QY"), QStringLiteral("6"),
                                               QStringLiteral("CallsMitSuffixfeld"), QStringLiteral("DL1ABC; DK2CD"), 0));
  // The fields change when this is called, not when the registry is written. Both entries are
  // trimmed, unlike the contest lists, and the case of the call is kept.
  oSetups->LeseCallEinstellungen();
  EXPECT_EQ(oSetups->LEFensterEngCall, QStringLiteral("dl1xyz"));
  EXPECT_EQ(oSetups->callsWithSuffixEdit, QStringList({QStringLiteral("DL1ABC"), QStringLiteral("DK2CD")}));
  qy::setRegistryFiles(QString(), QString());
}

// The web server's address: the maker's, unless the registry or the run
// names another; never with a trailing "/".
TEST_F(Setups, TheWebServerComesFromTheRegistry) {
  QTemporaryDir dir;
  qy::setRegistryFiles(dir.path() + QStringLiteral("/user.ini"), dir.path() + QStringLiteral("/machine.ini"));
  EXPECT_EQ(oSetups->DomainHTTPS(true, false), QStringLiteral("https://www.quillory.de"));
  ASSERT_TRUE(oStrings->SchreibeRegistryString(QStringLiteral("QY"), QStringLiteral("6"),
                                               QStringLiteral("Webserver"),
                                               QStringLiteral("https://mirror.example.org/"), 0));
  // No load call is needed in between: the entry takes effect at the next question.
  EXPECT_EQ(oSetups->DomainHTTPS(false, true), QStringLiteral("https://mirror.example.org"));
  // The registry entry is still there, so this also shows that the address set for the run goes
  // first. Both trailing slashes must go, not just one.
  oSetups->setDomainHTTPS(QStringLiteral("http://127.0.0.1:8080//"));
  EXPECT_EQ(oSetups->DomainHTTPS(true, false), QStringLiteral("http://127.0.0.1:8080"));
  qy::setRegistryFiles(QString(), QString());
}

}  // namespace
