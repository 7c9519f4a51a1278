/*
 * Tests loading and storing the settings against real SQLite rows. LadeSetup fills the global
 * objects and some plain globals from a main and an additional row, making both on a first start;
 * SpeichereSetup writes them back as one unit. The round trip test changes a table of settings,
 * stores once, restarts the services and reads the table again. Others fill the rows with a byte
 * pattern to see that unmapped fields survive, or break the additional table to see that the main
 * row then stays as it was. The last drives the record object TdbSetup by itself.
 */
#include "settings/setup_load_store.h"

#include <gtest/gtest.h>

#include <QString>
#include <cstring>
#include <functional>

#include "foundation/dates/vqdates.h"
#include "foundation/records/call_suffix.h"
#include "foundation/trace/language.h"
#include "refdata/modes/modi.h"
#include "refdata/prefix/call_analyser.h"
#include "settings/list_colours.h"
#include "settings/setups.h"
#include "storage/database/sqlite_driver_liste.h"
#include "storage/database/sql_query.h"
#include "tests/settings/setup_rows_fixture.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;

class SetupLoadStore : public SetupRowsTest {
 protected:
  // Runs a statement on the settings database.
  static bool exec(const QString& sql) {
    SqlQuery q(oSQLiteDriverListe->InitConnection(eTreiberTabUserEinstellungen, QString()));
    // Stops at the first step that fails, so callers can assert on the result.
    return q.prepare(sql) && q.bind({}) && q.execute();
  }
};

bool sameSuffix(const TCallSuffix& a, const TCallSuffix& b) {
  return shortText(a.C) == shortText(b.C) && a.D == b.D;
}

TEST_F(SetupLoadStore, AFirstStartFillsBothTablesAndKeepsTheDefaults) {
  LadeSetup();
  EXPECT_EQ(rowCount(eSetupQy), 1);
  EXPECT_EQ(rowCount(eSetupQyZus), 1);
  TSetupQy main = storedMain();
  EXPECT_EQ(std::int32_t{main.autore}, 1);
  // With the key taken out of the copy, each byte must be zero: the first start inserts an empty
  // row and does not write the defaults into it. The defaults checked below therefore survive a
  // load of zeros.
  main.autore = 0;
  EXPECT_EQ(bytesOf(main).count('\0'), int(sizeof main));

  const ToSetups defaults;
  const ToSetupWeitere& w = *oSetups->getWeitere();
  EXPECT_EQ(w.AnzNachkomma, 4);
  EXPECT_TRUE(w.FrageEnde && w.MitNull && w.ZahlRechts && w.StartInfo && w.MonthKalender);
  EXPECT_EQ(w.DOK + u' ' + w.DOKLang + u' ' + w.LDK + u' ' + w.LDKLang,
            u"DOK DOK/Gebiet1 LDK LDK/Gebiet2"_s);
  const ToSetupLayout& layout = *oSetups->getLayout();
  EXPECT_EQ(layout.ContScalei, 100);
  EXPECT_TRUE(layout.ZeigeOrvoLex);
  EXPECT_EQ(layout.FontName_, u"Arial"_s);
  EXPECT_EQ(layout.FontSize, 9);
  EXPECT_EQ(layout.Hintergrund_gc, 0x02CF9F7F);
  EXPECT_EQ(layout.HGColorEingFenster_gc, 0x02F7D2C0);
  const ToSetupAnimation a = oSetups->getAnimation();
  EXPECT_TRUE(a.MitSchatten && a.Flaggenlist && a.AnimPos && a.AnimFlagge &&
              a.HauptfensterWegbeiLE && a.LEListesofortaktualisieren && a.LEVerzoegerung &&
              a.SatGrayline);
  const ToSetupQSL& qsl = *oSetups->getQSL();
  EXPECT_EQ(QString(QChar(qsl.LastQSLsentExport)) + QChar(qsl.QSLsentAutoQSL) +
                QChar(qsl.LastQSLsentDruck),
            u"SAS"_s);
  const ToSetupQSL& before = *const_cast<ToSetups&>(defaults).getQSL();
  // The new row names no first kind, so loading it must leave these kinds as a fresh ToSetups
  // builds them. The index starts at 1.
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(qsl.QSLart[k], before.QSLart[k]);
    EXPECT_EQ(qsl.QSLbestaetigt[k], before.QSLbestaetigt[k]);
    EXPECT_EQ(qsl.QSLfarbe_gc[k], before.QSLfarbe_gc[k]);
  }
  EXPECT_EQ(qsl.BestaetigtZeichen, u"JjYyV"_s);
  const ToSetupZusatzfelder felder = oSetups->getZusatzfelder();
  EXPECT_TRUE(felder.M[6].vis && !felder.M[7].vis && felder.L[1].vis && !felder.L[10].vis);
  EXPECT_EQ(felder.M[7].Name, u"M7"_s);

  const auto suffixes = defaultCallSuffixes();
  for (int i = 1; i <= 18; ++i) {
    SCOPED_TRACE(i);
    // Slots 1 to 9 have default suffixes; 10 to 18 start with empty text and 0.
    if (i <= 9) {
      EXPECT_TRUE(sameSuffix(oPrefix->getCallSuffix(i), suffixes[i]));
    } else {
      EXPECT_TRUE(shortText(oPrefix->getCallSuffix(i).C).isEmpty());
      EXPECT_EQ(oPrefix->getCallSuffix(i).D, 0);
    }
  }
  // A main row that was never stored takes UTC from the system clock, and
  // the first store writes so.
  EXPECT_TRUE(UTCVersatzAusWindows);
  EXPECT_EQ(windowServices.fontScaleFromSystem(), 1);
  EXPECT_EQ(globListenAuswahlColor, 0x00F9DFD3);  // the entry background, 30 % lighter
  // The row still holds 0 in utcauto, which in a stored row would mean off; this store replaces it
  // with 255, the byte for true.
  ASSERT_TRUE(SpeichereSetup(false));
  EXPECT_EQ(storedMain().utcauto.b, 255);
  EXPECT_TRUE(presenter.messages.isEmpty());
}

// One setting: how a test changes it, and how it reads it as text.
struct MappedSetting {
  const char* name;
  std::function<void()> change;
  std::function<QString()> read;
  // Held as UTF-8 and decoded when compared, which the umlauts of the text setting need.
  const char* expected;
};

QString number(long long n) { return QString::number(n); }

const QString kPassword = u"abcdefghijklmnopqrstuvwxy"_s;  // 25 characters

// Settings of every conversion kind, with values other than their defaults.
const std::vector<MappedSetting>& mappedSettings() {
  // The lambdas capture nothing and look up the globals on each call, so no pointer from before
  // restartServices is kept and one static list serves both sides of it. Some values reveal a
  // wrong type: 40000 would come back as -25536 if read as signed 16 bit, and -3 as 253 if read as
  // an unsigned byte.
  static const std::vector<MappedSetting> settings{
      {"raw byte", [] { oSetups->getWeitere()->GrossKlein = 2; },
       [] { return number(oSetups->getWeitere()->GrossKlein); }, "2"},
      {"raw signed 16 bit", [] { oSetups->getLayout()->HauptWinTopNormal = -120; },
       [] { return number(oSetups->getLayout()->HauptWinTopNormal); }, "-120"},
      {"raw unsigned 16 bit", [] { oSetups->getLayout()->HauptWinWidth = 40000; },
       [] { return number(oSetups->getLayout()->HauptWinWidth); }, "40000"},
      {"raw 32 bit", [] { oSetups->getWeitere()->Upd.UpdLetztCall = 123456; },
       [] { return number(oSetups->getWeitere()->Upd.UpdLetztCall); }, "123456"},
      {"raw signed byte", [] { oSetups->getWeitere()->AuswFeldnicht3 = -3; },
       [] { return number(oSetups->getWeitere()->AuswFeldnicht3); }, "-3"},
      {"raw character", [] { oSetups->getQSL()->LastQSLsentExport = 'Q'; },
       [] { return QString(QChar(oSetups->getQSL()->LastQSLsentExport)); }, "Q"},
      {"raw flag", [] { oSetups->getQSL()->AutoQSLModi[7] = true; },
       [] { return number(oSetups->getQSL()->AutoQSLModi[7]); }, "1"},
      {"flag", [] { oSetups->getWeitere()->CallInQSO = true; },
       [] { return number(oSetups->getWeitere()->CallInQSO); }, "1"},
      {"negated flag", [] { oSetups->getWeitere()->ZahlRechts = false; },
       [] { return number(oSetups->getWeitere()->ZahlRechts); }, "0"},
      {"hidden extra field",
       [] {
         // f is a copy, so the changes count only once setZusatzfelder hands them back. The
         // expected 01Rig is M[3] hidden, L[8] visible and the new name of L[10].
         auto f = oSetups->getZusatzfelder();
         f.M[3].vis = false;
         f.L[8].vis = true;
         f.L[10].Name = u"Rig"_s;
         oSetups->setZusatzfelder(f);
       },
       [] {
         const auto f = oSetups->getZusatzfelder();
         return number(f.M[3].vis) + number(f.L[8].vis) + f.L[10].Name;
       },
       "01Rig"},
      {"text", [] { oSetups->getEigDaten()->Name_ = u"Jörg Müßig"_s; },
       [] { return oSetups->getEigDaten()->Name_; }, "Jörg Müßig"},
      {"block", [] { oSetups->getLayout()->spalten.XMASSpalten[399] = 0x5A; },
       [] { return number(oSetups->getLayout()->spalten.XMASSpalten[399]); }, "90"},
      {"dialog block", [] { oSetups->getWeitere()->HTMLdialogEinstellung[20399] = 7; },
       [] { return number(oSetups->getWeitere()->HTMLdialogEinstellung[20399]); }, "7"},
      {"layout colours",
       [] {
         auto* l = oSetups->getLayout();
         l->HGColorEingFenster_gc = 0x00123456;
         l->MenueColor_gc = 0x00654321;
         l->EingPanelColor_gc = 0x00ABCDEF;
       },
       [] {
         const auto* l = oSetups->getLayout();
         return number(l->HGColorEingFenster_gc) + u' ' + number(l->MenueColor_gc) + u' ' +
                number(l->EingPanelColor_gc);
       },
       "1193046 6636321 11259375"},
      {"list colours",
       [] {
         globListenColor1 = 0x111111;
         globListenColor2 = 0x222222;
         globListenSchriftColor = 0x333333;
       },
       [] {
         return number(globListenColor1) + u' ' + number(globListenColor2) + u' ' +
                number(globListenSchriftColor);
       },
       "1118481 2236962 3355443"},
      {"statistics colour", [] { oSetups->FarbeStatBestaetigt_gc = 0x0000FF00; },
       [] { return number(oSetups->FarbeStatBestaetigt_gc); }, "65280"},
      {"fonts",
       [] {
         oSetups->getLayout()->FontName_ = u"Verdana"_s;
         oSetups->getLayout()->FontSize = 11;
         oSetups->getLayout()->ContScalei = 150;
       },
       [] {
         const auto* l = oSetups->getLayout();
         return l->FontName_ + u' ' + number(l->FontSize) + u' ' + number(l->ContScalei);
       },
       "Verdana 11 150"},
      {"font scaling", [] { Hook<WindowServices>::get().setFontScaleFromSystem(0); },
       [] { return number(Hook<WindowServices>::get().fontScaleFromSystem()); }, "0"},
      {"QSL kinds",
       [] {
         // BestaetigtZeichen is not set here: the load builds it from JjYyV plus the marks of the
         // kinds that it lacks. X comes from kind 4 and L from the default of kind 2, giving
         // JjYyVLEX.
         auto* q = oSetups->getQSL();
         q->QSLart[4] = u"EMAIL"_s;
         q->QSLbestaetigt[4] = u'X';
         q->QSLgesendet[4] = u'M';
         q->QSLfarbe_gc[5] = 0x00010203;
       },
       [] {
         const auto* q = oSetups->getQSL();
         return q->QSLart[4] + q->QSLbestaetigt[4] + q->QSLgesendet[4] + u' ' +
                number(q->QSLfarbe_gc[5]) + u' ' + q->BestaetigtZeichen;
       },
       "EMAILXM 66051 JjYyVLEX"},
      {"call books",
       [] {
         auto& c = oSetups->getExtern()->Callbook;
         c.CallbookName3 = u"HamQTH"_s;
         c.CallbookWeb4 = true;
         c.QRZcom_user = u"dl1abc"_s;
         c.QRZcom_pw = kPassword;
         c.QRZscroll = true;
         c.CallbookReihenfolge = u"32145"_s;
       },
       [] {
         const auto& c = oSetups->getExtern()->Callbook;
         return c.CallbookName3 + number(c.CallbookWeb4) + c.QRZcom_user + u' ' + c.QRZcom_pw +
                number(c.QRZscroll) + c.CallbookReihenfolge;
       },
       "HamQTH1dl1abc abcdefghijklmnopqrstuvwxy132145"},
      {"contest", [] { oSetups->getContest()->MeldungenUnterdruecken = true; },
       [] { return number(oSetups->getContest()->MeldungenUnterdruecken); }, "1"},
      {"own call", [] { oSetups->GlobCall_ = u"DL1ABC"_s; }, [] { return oSetups->GlobCall_; },
       "DL1ABC"},
      {"UTC offsets",
       [] {
         // The flag must be off for -3 to survive: while it is on, the load works the offset out
         // from the system clock and passes over the stored one.
         UTCVersatzAusWindows = false;
         UTCVersatzStunden = -3;
         LokalVersatzStunden = 2;
       },
       [] {
         return number(UTCVersatzAusWindows) + u' ' + number(UTCVersatzStunden) + u' ' +
                number(LokalVersatzStunden);
       },
       "0 -3 2"},
      {"call suffixes",
       [] {
         // Slot 5 lies among the nine with defaults, slot 14 among the empty ones. The read takes
         // the text from one and the number from the other, so QRP12 needs both.
         TCallSuffix s{};
         setShortText(s.C, u"QRP"_s);
         s.D = 12;
         oPrefix->setCallSuffix(5, s);
         oPrefix->setCallSuffix(14, s);
       },
       [] {
         return shortText(oPrefix->getCallSuffix(5).C) + number(oPrefix->getCallSuffix(14).D);
       },
       "QRP12"},
      {"mode lists",
       [] {
         oModi->setModeSSTV(u"SSTV, PD"_s);  // the stored list holds 10 characters
         oModi->AddModiZus(u"OLIVIA"_s, 2);
         oModi->AddEinzelModiAlt(u"FT8"_s);
       },
       [] {
         // The added mode is looked up as the last entry, at count - 1, so entries already in the
         // list do not matter.
         return oModi->getModeSSTV() + u'/' + oModi->GetModiZus(2) + u'/' +
                oModi->GetEinzelModiAlt(oModi->AnzEinzelModiAlt() - 1);
       },
       "SSTV, PD/OLIVIA/FT8"},
  };
  return settings;
}

// The settings object's own call loads the main settings, forced or not
// (nothing marks them loaded); for another table it does nothing.
TEST_F(SetupLoadStore, TheSettingsObjectLoadsTheMainSettings) {
  oSetups->InitSetupAllg(false, eSetupQyZus);
  EXPECT_EQ(rowCount(eSetupQy), 0);
  oSetups->InitSetupAllg(false, eSetupQy);
  EXPECT_EQ(rowCount(eSetupQy), 1);
  oSetups->getWeitere()->AnzNachkomma = 2;
  ASSERT_TRUE(SpeichereSetup(false));
  // This 7 is not stored, so a 2 afterwards shows that the row was read again.
  oSetups->getWeitere()->AnzNachkomma = 7;
  oSetups->InitSetupAllg(false, eSetupQy);
  EXPECT_EQ(oSetups->getWeitere()->AnzNachkomma, 2);
  oSetups->getWeitere()->AnzNachkomma = 7;
  oSetups->InitSetupAllg(true, eSetupQy);
  EXPECT_EQ(oSetups->getWeitere()->AnzNachkomma, 2);
}

TEST_F(SetupLoadStore, AStoreLoadsBackIntoAFreshStart) {
  LadeSetup();
  // All changes come before the one store. If two settings were mapped to the same bytes, the
  // later would overwrite the earlier and its read would fail.
  for (const MappedSetting& s : mappedSettings()) s.change();
  ASSERT_TRUE(SpeichereSetup(false));
  restartServices();
  LadeSetup();
  for (const MappedSetting& s : mappedSettings()) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(s.read(), QString::fromUtf8(s.expected));
  }
  // The password lies in two fields, its 20th character in both.
  const auto extra = storedExtra();
  // The 25 letters split into a to t, 20 characters, and t to y, 6 characters: mid(19) counts from
  // zero and so starts at the 20th.
  EXPECT_EQ(shortText(extra->qrzcom_pw1), kPassword.left(20));
  EXPECT_EQ(shortText(extra->qrzcom_pw2), kPassword.mid(19));
  EXPECT_TRUE(presenter.messages.isEmpty());
}

// Fields of both records that no mapping touches: their bytes must come
// through any store unchanged.
struct FieldRange {
  const char* name;
  std::size_t offset;
  std::size_t size;
};
// sizeof(Rec::f) needs no object, since its operand is not evaluated. #f turns the field's name
// into the text shown when a check fails.
#define QY_FIELD(Rec, f) FieldRange{#f, offsetof(Rec, f), sizeof(Rec::f)}

// Compares slice by slice, so a failure names the field. N is taken from the array, so a table can
// grow without a count to keep in step.
template <class Rec, std::size_t N>
void expectKept(const Rec& before, const Rec& after, const FieldRange (&fields)[N]) {
  for (const FieldRange& f : fields)
    EXPECT_EQ(bytesOf(after).mid(f.offset, f.size), bytesOf(before).mid(f.offset, f.size))
        << f.name;
}

TEST_F(SetupLoadStore, AStoreKeepsTheBytesItDoesNotMap) {
  // Rows filled with a pattern, as another program of the suite may leave
  // them; the settings object holds its defaults (nothing loaded).
  TSetupQy main;
  auto extra = std::make_unique<TSetupQyZus>();
  auto fill = [](void* rec, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(rec);
    // Gives 3, 10, 17 and so on, reaching 255 at i = 36 and wrapping to 6 at 37. As 7 shares no
    // factor with 256, a value repeats only after 256 bytes, so a field shifted by a few bytes is
    // noticed.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 3);
  };
  fill(&main, sizeof main);
  fill(extra.get(), sizeof *extra);
  main.autore = 0;
  extra->autore = 0;
  storeRow(eSetupQy, main);
  storeRow(eSetupQyZus, *extra);
  // Read back after storing, so that the comparison starts from the bytes the tables really hold,
  // key included.
  main = storedMain();
  extra = storedExtra();

  // Nothing was loaded, so the store itself has to start from the rows and lay the mapped fields
  // over them; writing records built from zero would wipe the fields listed below.
  ASSERT_TRUE(SpeichereSetup(false));
  const TSetupQy mainAfter = storedMain();
  const auto extraAfter = storedExtra();
  const FieldRange mainFields[] = {
      QY_FIELD(TSetupQy, LogbuchDateiN), QY_FIELD(TSetupQy, spr),
      QY_FIELD(TSetupQy, meLeft),        QY_FIELD(TSetupQy, druckername),
      QY_FIELD(TSetupQy, HGNoStretch),   QY_FIELD(TSetupQy, farbenpol1),
      QY_FIELD(TSetupQy, hcpgroesse),    QY_FIELD(TSetupQy, startdl),
      QY_FIELD(TSetupQy, callbookpfad),  QY_FIELD(TSetupQy, VLocator_alt),
      QY_FIELD(TSetupQy, DesktopColor_), QY_FIELD(TSetupQy, TessmapPfad),
      QY_FIELD(TSetupQy, LastSat),       QY_FIELD(TSetupQy, FarbeHintergrundGlobus),
      QY_FIELD(TSetupQy, gespeichert),   QY_FIELD(TSetupQy, meHGFarbe),
      QY_FIELD(TSetupQy, DesktopColorQY5), QY_FIELD(TSetupQy, LastQSLsentEMail),
      QY_FIELD(TSetupQy, dummy)};
  expectKept(main, mainAfter, mainFields);
  const FieldRange extraFields[] = {
      QY_FIELD(TSetupQyZus, aktal_Name),      QY_FIELD(TSetupQyZus, DF_Schriftname),
      QY_FIELD(TSetupQyZus, farbenphysBasis2), QY_FIELD(TSetupQyZus, Backupdir),
      QY_FIELD(TSetupQyZus, CAT_Baud1),       QY_FIELD(TSetupQyZus, UpdDownloadUpd),
      QY_FIELD(TSetupQyZus, ModiZusTab1),     QY_FIELD(TSetupQyZus, VersatzH),
      QY_FIELD(TSetupQyZus, DiagrammHGColor), QY_FIELD(TSetupQyZus, DiagrammValues),
      QY_FIELD(TSetupQyZus, CallbookAF8),     QY_FIELD(TSetupQyZus, nMitHauptmenue),
      QY_FIELD(TSetupQyZus, cat_typname1),    QY_FIELD(TSetupQyZus, GPS_Baud),
      QY_FIELD(TSetupQyZus, gstatbestaetigtzeichen), QY_FIELD(TSetupQyZus, callprefix),
      QY_FIELD(TSetupQyZus, Farbschema),      QY_FIELD(TSetupQyZus, reserved35515),
      QY_FIELD(TSetupQyZus, Keyer_Texte1_1_6), QY_FIELD(TSetupQyZus, appName),
      QY_FIELD(TSetupQyZus, ModeGruppeRTTY),  QY_FIELD(TSetupQyZus, nhttps_alle),
      QY_FIELD(TSetupQyZus, Kontrast),        QY_FIELD(TSetupQyZus, LastQY6Layout),
      QY_FIELD(TSetupQyZus, dummy)};
  expectKept(*extra, *extraAfter, extraFields);

  // Load and store again: the same rows; and a second store changes nothing.
  LadeSetup();
  // The first store after a load may still change mapped fields, so the snapshot is taken after
  // it. From then on a store must write identical bytes, and into the same row: the count stays 1.
  ASSERT_TRUE(SpeichereSetup(false));
  const QByteArray mainOnce = bytesOf(storedMain());
  const QByteArray extraOnce = bytesOf(*storedExtra());
  ASSERT_TRUE(SpeichereSetup(false));
  EXPECT_EQ(bytesOf(storedMain()), mainOnce);
  EXPECT_EQ(bytesOf(*storedExtra()), extraOnce);
  EXPECT_EQ(rowCount(eSetupQy), 1);
}

TEST_F(SetupLoadStore, AFailedWriteChangesNeitherRow) {
  LadeSetup();
  ASSERT_TRUE(SpeichereSetup(false));
  const QByteArray mainBefore = bytesOf(storedMain());
  oSetups->GlobCall_ = u"DL9XYZ"_s;  // a change the main row would get
  // The trigger makes SQLite refuse an update of the additional table, but not an insert, so the
  // row must exist by now. The main row has a change of its own waiting; its unchanged bytes show
  // that the two writes stand or fall together.
  ASSERT_TRUE(exec(u"CREATE TRIGGER refuse BEFORE UPDATE ON QYSETUP2 "
                   u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s));
  EXPECT_FALSE(SpeichereSetup(false));
  EXPECT_EQ(bytesOf(storedMain()), mainBefore);
  ASSERT_FALSE(presenter.messages.isEmpty());
  EXPECT_EQ(presenter.messages.back().text, u"Einstellungen nicht gespeichert"_s);
}

TEST_F(SetupLoadStore, ATableThatCannotOpenGetsNothingWritten) {
  LadeSetup();
  ASSERT_TRUE(SpeichereSetup(false));
  const QByteArray mainBefore = bytesOf(storedMain());
  oSetups->GlobCall_ = u"DL9XYZ"_s;
  // The additional table cannot open: its name is taken by an index.
  ASSERT_TRUE(exec(u"DROP TABLE QYSETUP2"_s));
  // SQLite keeps tables and indexes in one set of names. With the table dropped and an index
  // called QYSETUP2 in its place, the table can neither be opened nor created again.
  ASSERT_TRUE(exec(u"CREATE TABLE blocker(a)"_s));
  ASSERT_TRUE(exec(u"CREATE INDEX QYSETUP2 ON blocker(a)"_s));
  // Drops earlier messages, so that the check below sees only those of this store.
  presenter.messages.clear();
  EXPECT_FALSE(SpeichereSetup(false));
  EXPECT_EQ(bytesOf(storedMain()), mainBefore);
  EXPECT_FALSE(presenter.messages.isEmpty());

  // The load maps a zero-filled additional record.
  oSetups->getLayout()->ContScalei = 150;
  // A load that kept the old value would still show 150. A zero in the additional record counts as
  // 100, the default.
  LadeSetup();
  EXPECT_EQ(oSetups->getLayout()->ContScalei, 100);
}

TEST_F(SetupLoadStore, TheRecordObject) {
  {
    TdbSetup extra(eSetupQyZus, eTreiberSQLite);
    EXPECT_EQ(extra.GetTyp(), eSetupQyZus);
    TSetupQy main{};
    main.ProjectNr = 5;
    extra.setRec(main);  // not its kind: nothing happens
    // The object has a record of either kind but takes only the kind it was made for, so the 5
    // must not arrive.
    EXPECT_EQ(std::int32_t{extra.getRecQY().ProjectNr}, 0);

    EXPECT_FALSE(extra.Erste(0, eDBLimitAll));
    TSetupQyZus rec{};
    rec.ImportArt = 7;
    extra.setRec(rec);
    ASSERT_TRUE(extra.Add());
    // Add puts the new key into the object's own record. The copy taken next therefore carries key
    // 1 into Change, while the rec built above still has 0.
    EXPECT_EQ(std::int32_t{extra.getRecQYZus().autore}, 1);
    EXPECT_EQ(extra.getHauptKeyStr(), u"1"_s);
    rec = extra.getRecQYZus();
    rec.ImportArt = 9;
    extra.setRec(rec);
    ASSERT_TRUE(extra.Change(eDBChangeStd));
    // Clear empties only the record in memory; the row read after the block still has key 1 and
    // the 9.
    extra.Clear();
    EXPECT_EQ(bytesOf(extra.getRecQYZus()).count('\0'), int(sizeof(TSetupQyZus)));
  }
  const auto stored = storedExtra();
  EXPECT_EQ(std::int32_t{stored->autore}, 1);
  EXPECT_EQ(stored->ImportArt, 9);
  EXPECT_EQ(rowCount(eSetupQyZus), 1);
}

}  // namespace
}  // namespace qy::test
