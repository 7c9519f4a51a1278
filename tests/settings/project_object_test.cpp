// The project record object: the accessor rule over the kinds, the fields
// stored in parts, the log-entry window, field definitions and writes, the
// operations of TdbProject and the current projects of oProjecte.

#include <gtest/gtest.h>

#include <QByteArray>
#include <memory>

#include "foundation/services/window_services.h"
#include "settings/projects/current_projects.h"
#include "settings/projects/project.h"
#include "tests/settings/project_fixture.h"

namespace qy::test {
namespace {

// Label repairs that do nothing, so that a test controls its label records.
struct NoRepair : LabelRepair {
  void repair(enumProject, std::uint8_t, enumTreiberTyp) const override {}
};

std::unique_ptr<TdbProject> object(enumProject kind) {
  return std::make_unique<TdbProject>(kind, 0, eDBFlushNein, eTreiberSQLite);
}

// Stores a log project with the given name and import file; its number.
int storeProject(const QString& name, const QString& file) {
  // The import file is written straight into neuRecProject, the edited copy that Add stores. The
  // check is an EXPECT because a fatal assertion cannot be used in a function that returns a
  // value; after a failed Add the number returned is therefore of no use.
  auto p = object(eProjectProject);
  p->Clear();
  p->setName(name);
  setShortText(p->neuRecProject.LL.ImportDatei, file);
  EXPECT_TRUE(p->Add(QStringLiteral("test")));
  return p->autore();
}

class ProjectObject : public ProjectTables {
 protected:
  // Declared before the scope that holds its address: members are destroyed in reverse order, so
  // the hook goes before the object it points to.
  NoRepair noRepair;
  Hook<LabelRepair>::Scope quietLabels{&noRepair};
};

TEST_F(ProjectObject, AccessorRuleOverTheKinds) {
  // The current log project, whose settings an evaluation reads.
  storeProject(QStringLiteral("Hauptlog"), QString());
  // These two values differ from what the loop below writes (false and 4), so a write that strays
  // from an evaluation into the current log shows up.
  TdbProject* current = oProjecte->getAktProject();
  current->setStabn20m(true);
  current->setExportart(9);

  const struct {
    enumProject kind;
    // What each kind accepts: project stands for the statistics and band settings, identity for
    // the deviating call sign, descriptor for a non-null getLLP and defaults for a non-null
    // getLogVorgabeP. A setter the kind does not support is ignored, and its getter then gives
    // false, 0 or an empty string.
    bool project, identity, descriptor, defaults;
    int nameWidth;
  } cases[] = {
      {eProjectProject, true, true, true, true, 20},
      {eProjectProjectQy2, false, true, true, true, 20},
      {eProjectAuswertung, false, false, true, true, 100},
      {eProjectLabel, false, false, true, false, 20},
      {eProjectLabelNotiz, false, false, false, false, 0},
      {eProjectProjectTemp, true, true, true, true, 20},
  };
  // 120 characters exceed the widest name of 100, so every kind has to cut; the note kind, with
  // width 0, reads back an empty name.
  const QString longName(120, u'N');
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.kind));
    auto p = object(c.kind);
    p->setName(longName);
    EXPECT_EQ(p->Name(), longName.left(c.nameWidth));
    p->setAbweichendesRufzeichen(QStringLiteral("DL0ABCDEFG"));
    // The ten characters given are cut to the eight the field holds.
    EXPECT_EQ(p->abweichendesRufzeichen(), c.identity ? QStringLiteral("DL0ABCDE") : QString());
    EXPECT_EQ(p->getLLP() != nullptr, c.descriptor);
    EXPECT_EQ(p->getLogVorgabeP() != nullptr, c.defaults);

    p->setStabcln20m(true);
    p->setDXCCSetupBand1(7);
    p->setStatalle6m(true);
    p->setStabposx(33);
    EXPECT_EQ(p->stabcln20m(), c.project);
    EXPECT_EQ(p->DXCCSetupBand1(), c.project ? 7 : 0);
    EXPECT_EQ(p->statalle6m(), c.project);
    EXPECT_EQ(p->stabposx(), c.project ? 33 : 0);

    // A statistics-table setting of an evaluation is the current log's;
    // its export kind is its own.
    p->setStabn20m(false);
    p->setExportart(4);
    if (c.kind == eProjectAuswertung) {
      // The evaluation was just told false, yet it reads the true of the current log: the write is
      // dropped and the read is redirected. Its export kind takes the 4, while the log keeps its
      // 9.
      EXPECT_TRUE(p->stabn20m());
      EXPECT_EQ(p->Exportart(), 4);
      EXPECT_EQ(p->getLogVorgabeP(), current->getLogVorgabeP());
    } else {
      EXPECT_FALSE(p->stabn20m());
      EXPECT_EQ(p->Exportart(), c.project ? 4 : 0);
    }
  }
  EXPECT_TRUE(current->stabn20m());
  EXPECT_EQ(current->Exportart(), 9);
}

TEST_F(ProjectObject, FlagsAndTheirNegatedForms) {
  auto p = object(eProjectProject);
  // Readers take either 1 or 255 as set, whereas the setter writes 255. Code that compares the raw
  // byte with one of the two would miss the other.
  for (std::uint8_t stored : {1, 255}) {
    p->neuRecProject.stabn6m.setRaw(stored);
    EXPECT_TRUE(p->stabn6m()) << int(stored);
  }
  p->setStabn6m(true);
  EXPECT_EQ(p->neuRecProject.stabn6m.b, 255);
  // stabnLog7 is the negation of the stored stabLog7: true is stored as 0 and false as 255.
  p->setStabnLog7(true);
  EXPECT_EQ(p->neuRecProject.stabLog7.b, 0);
  p->setStabnLog7(false);
  EXPECT_EQ(p->neuRecProject.stabLog7.b, 255);
  EXPECT_FALSE(p->stabnLog7());
  // Here the stored field is the negated one, so a zeroed record reads as switched on, and
  // switching off stores 255.
  p->neuRecProject.nLEScaleFelder.setRaw(0);
  EXPECT_TRUE(p->LEScaleFelder());
  p->setExportft4varasubmode(false);
  EXPECT_EQ(p->neuRecProject.nexportft4varasubmode.b, 255);
}

TEST_F(ProjectObject, FieldsStoredInParts) {
  auto p = object(eProjectProject);
  // 45 characters: the first 30 go to the first field and the remaining 15 to the second, and the
  // getter joins them again.
  const QString address = QString::fromLatin1("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHI");
  p->setExportnachAdresse(address);
  EXPECT_EQ(shortText(p->neuRecProject.exportnachadresse1), address.left(30));
  EXPECT_EQ(shortText(p->neuRecProject.exportnachadresse2), address.mid(30));
  EXPECT_EQ(p->exportnachadresse(), address);

  // Of 14 characters 12 are kept. FG, the ninth and tenth, are what webdbcall_2 holds; the eight
  // before them and the HI after them are stored elsewhere in the record.
  p->setwebdbcall(eExternWebDBQRZ, QStringLiteral("DL1ABCDEFGHIJK"));
  EXPECT_EQ(p->webdbcall(eExternWebDBQRZ), QStringLiteral("DL1ABCDEFGHI"));
  EXPECT_EQ(shortText(p->neuRecProject.webdbcall_2[1]), QStringLiteral("FG"));
  // The first letter is a plain char and the rest a short string. Storing an empty text has to
  // clear both, or the old N would remain in front.
  p->setwebdbexportnicht_(eExternWebDBClubLog, QStringLiteral("NRX"));
  EXPECT_EQ(p->neuRecProject.webdbexportnicht1[0], 'N');
  EXPECT_EQ(shortText(p->neuRecProject.webdbexportnicht2[0]), QStringLiteral("RX"));
  EXPECT_EQ(p->webdbexportnicht_(eExternWebDBClubLog), QStringLiteral("NRX"));
  p->setwebdbexportnicht_(eExternWebDBClubLog, QString());
  EXPECT_TRUE(p->webdbexportnicht_(eExternWebDBClubLog).isEmpty());

  // A stored 255 reads as the same state for which the setter writes 1.
  p->neuRecProject.webdbexportautoBeiEingabeImport[2] = 255;
  EXPECT_EQ(p->webdbauto(eExternWebDBDCL), eWebdbAutoEingabeImport);
  p->setwebdbauto(eExternWebDBDCL, eWebdbAutoEingabeImport);
  EXPECT_EQ(p->neuRecProject.webdbexportautoBeiEingabeImport[2], 1);

  // The moments are bits of one byte, moment n having the value 2 to the power n-1. Setting moment
  // 2 twice leaves 2, so it is neither added nor toggled, and moment 3 adds 4 to make 6.
  p->setwebdbProgrammende(eExternWebDBLotW, 2, true);
  p->setwebdbProgrammende(eExternWebDBLotW, 2, true);
  EXPECT_EQ(p->neuRecProject.webdbexportProgrammende[6], 2);
  EXPECT_FALSE(p->webdbprogrammende(eExternWebDBLotW, 1));
  EXPECT_TRUE(p->webdbprogrammende(eExternWebDBLotW, 2));
  p->setwebdbProgrammende(eExternWebDBLotW, 3, true);
  EXPECT_EQ(p->neuRecProject.webdbexportProgrammende[6], 6);
  // One byte is stored per moment, so 300 keeps its low byte, 300 - 256 = 44, while a negative
  // number is stored as 0.
  p->setwebdbProgrammendeWann(eExternWebDBOnlineLog, 2, 300);
  EXPECT_EQ(p->neuRecProject.webdbexportProgrammendeWann[22], 44);
  p->setwebdbProgrammendeWann(eExternWebDBOnlineLog, 2, -5);
  EXPECT_EQ(p->webdbprogrammendeWann(eExternWebDBOnlineLog, 2), 0);

  auto evaluation = object(eProjectAuswertung);
  evaluation->setwebdbletztdatum(eExternWebDBEQSL, 5);
  EXPECT_EQ(evaluation->webdbletztdatum(eExternWebDBEQSL), 0);

  auto label = object(eProjectLabel);
  // Of 35 characters 29 are kept: 15 in drucker_ and the other 14 in another part of the record.
  label->setdrucker(QString(35, u'p'));
  EXPECT_EQ(label->drucker(), QString(29, u'p'));
  EXPECT_EQ(shortText(label->neuRecLabel.drucker_).size(), 15);
}

TEST_F(ProjectObject, LogEntryWindow) {
  auto p = object(eProjectProject);
  EXPECT_EQ(p->LEScaleI(), 100);
  p->setLEScaleI(0);
  EXPECT_EQ(p->neuRecProject.LEScaleI, 0);

  // The getter limits the value to 60..200 without touching the record: 30 reads as 60 and 250 as
  // 200. Zero passes unchanged instead of being raised to 60.
  const struct {
    int stored, read;
  } splitters[] = {{30, 60}, {250, 200}, {0, 0}, {120, 120}};
  for (const auto& c : splitters) {
    p->neuRecProject.splitterobenunten = std::uint16_t(c.stored);
    EXPECT_EQ(p->getsplitterobenunten_(eLELayoutStd), c.read) << c.stored;
    EXPECT_EQ(p->getsplitterobenunten_(eLELayoutPapier), 0);
  }

  // The position belongs to one window and one layout, so the same window still reads 0 in another
  // layout.
  p->setsplitterunten2(efWebBrowserHaupt2, 321, eLELayoutStd);
  EXPECT_EQ(static_cast<int>(p->neuRecProject.splitterunten2[12]), 321);
  EXPECT_EQ(p->getsplitterunten2(efWebBrowserHaupt2, eLELayoutStd), 321);
  EXPECT_EQ(p->getsplitterunten2(efWebBrowserHaupt2, eLELayoutXPress), 0);

  // The stored number is not the enum value to be cast blindly: 1 stands for the standard layout,
  // and choosing eLELayoutXPress stores 3.
  p->neuRecProject.aktlbmode = 1;
  EXPECT_EQ(p->aktlbmode(), eLELayoutStd);
  p->setaktlbmode(eLELayoutXPress);
  EXPECT_EQ(p->neuRecProject.aktlbmode, 3);

  p->setLEAnzeigeUnten2(efCluster, eLELayoutPapier);
  EXPECT_EQ(p->neuRecProject.LEAnzeigeUnten2Papier, 3);
  EXPECT_EQ(p->LEAnzeigeUnten2(eLELayoutPapier), efCluster);
  // A layout number without a field of its own gives efNone instead of reading past the known
  // layouts.
  EXPECT_EQ(p->LEAnzeigeUnten2(enumLELayoutMode(3)), efNone);

  setShortText(p->neuRecProject.ExternADIFStationCall1, QStringLiteral("DL0AA"));
  p->neuRecProject.autore = 12;
  EXPECT_EQ(p->ExternADIFStationCall(5), QStringLiteral("DL0AA"));
  EXPECT_EQ(p->ExternADIFStationCall(7), QStringLiteral("DL0AA"));

  // The narrow window: a project's own setting, always for other kinds, and
  // for the call sign of the setting (none by default).
  p->setLEFenstereng(false, eLELayoutStd);
  // The field is stored negated, so false becomes 255 and a zeroed record means a narrow window.
  EXPECT_EQ(p->neuRecProject.nLEFensterEngStd.b, 255);
  EXPECT_FALSE(p->LEFenstereng(eLELayoutStd));
  EXPECT_TRUE(object(eProjectLabel)->LEFenstereng(eLELayoutStd));
  oSetups->GlobCall_ = QStringLiteral("DL1XYZ");
  // The two spellings differ in case only, so the match ignores case. It also outranks the
  // project's own setting, which was switched off above.
  oSetups->LEFensterEngCall = QStringLiteral("dl1xyz");
  EXPECT_TRUE(p->LEFenstereng(eLELayoutStd));
}

TEST_F(ProjectObject, FieldDefinitions) {
  auto p = object(eProjectProject);
  EXPECT_EQ(p->LBFeldMax(), 60);
  // Field numbers count from 1 and the arrays from 0, so field 5 is entry 4. The pointer leads
  // into the shared defaults of oProjecte, not into the record, so writing through it would change
  // them for other projects too.
  const TLBFeld* five = p->getLBFeldP(5, false);
  EXPECT_EQ(five, &oProjecte->QY3LBFelder[4]);
  EXPECT_EQ(p->neuRecProject.LBFelder_50[4].Wert, 16);
  // Fields 51 to 60 belong to LBFelder_10, field 55 being its entry 4. That entry stays 0 here,
  // and the definition comes from the defaults.
  EXPECT_EQ(p->getLBFeldP(55, false), &oProjecte->QY3LBFelder[54]);
  EXPECT_EQ(p->neuRecProject.LBFelder_10[4].Wert, 0);
  // Beyond LBFeldMax the pointer form gives null and the value form a zeroed definition; callers
  // of the pointer form have to test for it.
  EXPECT_EQ(p->getLBFeldP(61, false), nullptr);
  EXPECT_EQ(p->getLBFeld(61, false).Wert, 0);
  auto label = object(eProjectLabel);
  EXPECT_EQ(label->LBFeldMax(), 100);
  EXPECT_EQ(label->getLBFeldP(101, false), nullptr);
  EXPECT_EQ(object(eProjectLabelNotiz)->getLLP(), nullptr);
  EXPECT_EQ(object(eProjectLabelNotiz)->getLL_().DateiTyp, 0);

  auto evaluation = object(eProjectAuswertung);
  // Without the flag, fields 48 to 50 come without a key length. With it, field 48, at index 47,
  // carries the award definition with value 70.
  const TLBFeld* list = evaluation->getLBFelderP(false);
  for (int n = 48; n <= 50; ++n) EXPECT_EQ(list[n - 1].keylen, 0) << n;
  list = evaluation->getLBFelderP(true);
  EXPECT_EQ(list[47].Wert, 70);
}

TEST_F(ProjectObject, PackedFieldListFollowsTheRecord) {
  storeProject(QStringLiteral("A"), QString());
  const int second = storeProject(QStringLiteral("B"), QString());
  auto p = object(eProjectProject);
  ASSERT_TRUE(p->FindeNr(second));
  p->neuRecProject.LBFelder_50[0].Wert = 19;
  ASSERT_TRUE(p->Change(eDBChangeStd, QString()));
  // The list is put together from the record, so it has to be rebuilt whenever the object moves. A
  // list kept from the record before would give 19 here and 0 after the next search.
  ASSERT_TRUE(p->Erste(1, eDBLimit1));
  EXPECT_EQ(p->getLBFelderP(false)[0].Wert, 0);  // the first project has no definitions
  ASSERT_TRUE(p->FindeNr(second));
  EXPECT_EQ(p->getLBFelderP(false)[0].Wert, 19);
  EXPECT_EQ(p->getLBFelderP(false)[50].Wert, 75);  // 51..60 from the defaults
}

TEST_F(ProjectObject, WritesStoreTheUsedLengthOnly) {
  // Records of this kind are read and not written: Add and Change both refuse, and the table stays
  // empty.
  auto older = object(eProjectProjectQy2);
  older->setName(QStringLiteral("alt"));
  EXPECT_FALSE(older->Add(QString()));
  EXPECT_FALSE(older->Change(eDBChangeStd, QString()));
  EXPECT_TRUE(column(eTreiberTabUserImport, QStringLiteral("SELECT hrowID FROM QYPRO")).isEmpty());

  auto evaluation = object(eProjectAuswertung);
  ASSERT_TRUE(evaluation->Add(QString()));
  EXPECT_EQ(evaluation->autore(), 1);
  // An evaluation has no block of variable length, so even an empty one takes the full record
  // size.
  EXPECT_EQ(column(eTreiberTabUserDiplom2, QStringLiteral("SELECT length(Rec) FROM QYDIPA")),
            QVariantList{20098});

  auto p = object(eProjectProject);
  // The stored length is the fixed part plus the used block: 14699 + 500 = 15199. Clear sets the
  // block length back to 0, so the second record takes 14699. The two lengths read below also show
  // that the refused writes added and changed nothing.
  p->setLBlockgroesse(500);
  ASSERT_TRUE(p->Add(QString()));
  p->Clear();
  EXPECT_EQ(p->LBlockgroesse(), 0);
  EXPECT_TRUE(p->Name().isEmpty());
  ASSERT_TRUE(p->Add(QString()));
  // The object was made with eDBFlushNein, but log projects are flushed all the same.
  EXPECT_EQ(p->getFlushPrim(p->getDB()), eDBFlushJa);
  // A block length beyond the record writes nothing.
  p->setLBlockgroesse(40001);
  EXPECT_FALSE(p->Change(eDBChangeStd, QString()));
  p->setLBlockgroesse(-1);
  EXPECT_FALSE(p->Add(QString()));
  EXPECT_EQ(column(eTreiberTabUserLogbuch,
                   QStringLiteral("SELECT length(Rec) FROM QY6PRO ORDER BY hrowID")),
            (QVariantList{15199, 14699}));

  auto note = object(eProjectLabelNotiz);
  // The setter cuts the text to 60000 characters. A length put into the record by hand gets past
  // that, so the write checks it again and refuses.
  note->setSNotiz(QString(60001, u'x'));
  EXPECT_EQ(note->neuRecNotiz.Laenge, 60000);
  EXPECT_TRUE(note->Add(QString()));
  note->neuRecNotiz.Laenge = 60001;
  EXPECT_FALSE(note->Change(eDBChangeStd, QString()));
}

TEST_F(ProjectObject, SearchesIndexesNotesAndCopies) {
  auto p = object(eProjectProject);
  EXPECT_FALSE(p->FindeName(QStringLiteral("A")));
  EXPECT_FALSE(object(eProjectLabel)->FindeNr(1));
  EXPECT_FALSE(p->FindeGruppeName(QStringLiteral("QSL"), QStringLiteral("A"), 0));

  storeProject(QStringLiteral("A"), QString());
  storeProject(QStringLiteral("B"), QString());
  // Item indexes belong to the record the object stands on: a successful move sets them to 0, a
  // failed one leaves the 5 alone because the record has not changed, and Clear resets them as
  // well. ResetLogIndexe then brings back what SaveLogIndexe kept, here the 2.
  ASSERT_TRUE(p->Erste(1, eDBLimitAll));
  p->setQsoitemindex(4);
  p->setLogGesperrtitemindex(2);
  p->SaveLogIndexe();
  ASSERT_TRUE(p->Naechste(true, true));
  EXPECT_EQ(p->getQsoitemindex(), 0);
  p->setQsoitemindex(5);
  EXPECT_FALSE(p->Naechste(true, true));
  EXPECT_EQ(p->getQsoitemindex(), 5);
  p->Clear();
  EXPECT_EQ(p->getQsoitemindex(), 0);
  p->ResetLogIndexe();
  EXPECT_EQ(p->getLogGesperrtitemindex(), 2);

  auto evaluation = object(eProjectAuswertung);
  ASSERT_TRUE(evaluation->Add(QString()));
  // The first call makes a note record and puts its number into RefNotiz. The second finds that
  // number and changes the same note, so it returns the same number.
  const int note = evaluation->setNotiz(QStringLiteral("Antrag gestellt"), false);
  EXPECT_GT(note, 0);
  EXPECT_EQ(evaluation->RefNotiz(), note);
  EXPECT_EQ(evaluation->getNotiz(), QStringLiteral("Antrag gestellt"));
  EXPECT_EQ(evaluation->setNotiz(QStringLiteral("erledigt"), false), note);
  EXPECT_EQ(evaluation->getNotiz(), QStringLiteral("erledigt"));

  auto label = object(eProjectLabel);
  label->setName(QStringLiteral("Etikett"));
  // A label has a different record layout, so the copy is refused and the target keeps its name.
  // The temporary project kind shares the layout and accepts it.
  EXPECT_FALSE(p->copyFrom_(label.get(), eDBcopyPrim, QString()));
  EXPECT_NE(p->Name(), QStringLiteral("Etikett"));
  auto temp = object(eProjectProjectTemp);
  EXPECT_TRUE(temp->copyFrom_(p.get(), eDBcopyAdd, QString()));
  EXPECT_EQ(temp->Name(), p->Name());
}

struct ScreenOfHeight : WindowServices {
  explicit ScreenOfHeight(int h) : height(h) {}
  int screenHeight() const override { return height; }
  int height;
};

TEST_F(ProjectObject, NewProjectSettingsFollowTheScreen) {
  // One height on each side of the limit of 700, below which stabnam and stabclnwae start switched
  // on.
  for (int height : {768, 600}) {
    ScreenOfHeight screen(height);
    // Declared after the screen, so it is removed first at the end of each round and the hook
    // never points to a dead object.
    const Hook<WindowServices>::Scope installed(&screen);
    oSetups->getEigDaten()->EigLoc = QStringLiteral("JO31AB12");
    auto p = object(eProjectProject);
    p->InitProjectVonNull();
    EXPECT_EQ(p->stabnam(), height < 700) << height;
    EXPECT_EQ(p->stabclnwae(), height < 700) << height;
    EXPECT_TRUE(p->stabn3c());
    EXPECT_FALSE(p->stabn20m());
    EXPECT_TRUE(p->abgleichnachimport());
    // The own locator has eight characters, of which the record takes six.
    EXPECT_EQ(shortText(p->neuRecProject.LogVorgabe.L_.amEigLoc), QStringLiteral("JO31AB"));
    EXPECT_EQ(p->neuRecProject.LogVorgabe.L_.amQSL_w, ' ');
    EXPECT_EQ(p->neuRecProject.LBFelder_50[0].Wert, 2);
    EXPECT_EQ(p->neuRecProject.LBFelder_50[47].Wert, 0);  // no award fields in a log
  }
}

TEST_F(ProjectObject, LabelRepairs) {
  const auto addLabel = [](enumProject kind, const char* group, const char* name,
                           const char* program, const char* file) {
    auto l = object(kind);
    l->Clear();
    l->setGruppe(QString::fromLatin1(group));
    l->setName(QString::fromLatin1(name));
    setShortText(l->neuRecLabel.LL.Logbuchprogramm, QString::fromLatin1(program));
    setShortText(l->neuRecLabel.LL.ImportDatei, QString::fromLatin1(file));
    EXPECT_TRUE(l->Add(QString()));
  };
  // The repair turns the 4 into a 6 in the program name and in the file name, but leaves the
  // folder lb40 alone. The second label names a different program and has to stay as it is.
  addLabel(eProjectLabel, "QSL", "a", "QUILLORY4", "c:/lb40/LB400001.DAT");
  addLabel(eProjectLabel, "QSL", "b", "QUILLORY2", "LB300001.DAT");
  object(eProjectLabel)->Korrektur(1);
  auto labels = object(eProjectLabel);
  ASSERT_TRUE(labels->Erste(1, eDBLimitAll));
  EXPECT_EQ(labels->LogbuchProgramm(), QStringLiteral("QUILLORY6"));
  EXPECT_EQ(labels->ImportDatei(), QStringLiteral("c:/lb40/LB600001.DAT"));
  ASSERT_TRUE(labels->Naechste(true, true));
  EXPECT_EQ(labels->LogbuchProgramm(), QStringLiteral("QUILLORY2"));

  // Three equal templates of the group EMail end up as a single one under E-Mail, while the Papier
  // template of the same name survives.
  for (int i = 0; i < 3; ++i) addLabel(eProjectLabelVorlage, "EMail", "Karte", "", "");
  addLabel(eProjectLabelVorlage, "Papier", "Karte", "", "");
  object(eProjectLabelVorlage)->Korrektur(1);
  EXPECT_EQ(column(eTreiberTabLabel, QStringLiteral("SELECT Gruppe FROM QYLABELV ORDER BY Gruppe")),
            (QVariantList{"E-Mail", "Papier"}));
}

TEST_F(ProjectObject, CurrentProjectsAndTheListOfLogs) {
  EXPECT_EQ(shortText(oProjecte->QY3LBFelder[47].FeldName), QStringLiteral("res"));
  EXPECT_EQ(oProjecte->QY3LBFelder[47].Wert, 0);
  EXPECT_EQ(oProjecte->QY3LBFelder[47].intern, 1);
  EXPECT_EQ(shortText(oProjecte->QY3LBFelder[49].FeldName), QStringLiteral("res"));
  // Entries 56 to 99, 44 in all, are unused and compared byte by byte, so that leftovers in any
  // part of a definition are noticed.
  const QByteArray zero(44 * int(sizeof(TLBFeld)), '\0');
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&oProjecte->QY3LBFelder[56]), zero.size()), zero);

  TLBFeld felder[100] = {};
  // The number counts from 1 and selects a single field: 48 fills index 47 and leaves its
  // neighbours at 0.
  oProjecte->InitProjectQY3(48, felder, eProjectAuswertung);
  EXPECT_EQ(felder[47].Wert, 70);
  EXPECT_EQ(shortText(felder[47].FeldName), QStringLiteral("Eingreicht"));
  EXPECT_EQ(felder[46].Wert, 0);
  EXPECT_EQ(felder[48].Wert, 0);

  const int first = storeProject(QStringLiteral("Contest"), QStringLiteral("LB600001.DAT"));
  const int second = storeProject(QStringLiteral("Haupt"), QStringLiteral("LB700002.DAT"));
  // Number 0 leads to the first project, but GlobAktProject keeps the 0 asked for. It also keeps
  // 99, for which there is no project, so it must not be taken as the number of an existing
  // record.
  EXPECT_TRUE(oProjecte->setAktProject(0, false));
  EXPECT_EQ(oProjecte->GlobAktProject, 0);
  EXPECT_EQ(oProjecte->getAktProject()->autore(), first);
  EXPECT_FALSE(oProjecte->setAktProject(99, false));
  EXPECT_EQ(oProjecte->GlobAktProject, 99);
  EXPECT_TRUE(oProjecte->setAktProject(second, false));

  oSetups->getWeitere()->lbwahlSortierung = 0;
  QStringList logs;
  int index = -1;
  // index receives the position of the current project in the list; the second project is current,
  // hence 1.
  oProjecte->getListeLogs(logs, index, 0);
  EXPECT_EQ(logs, (QStringList{"Contest  (LB600001.DAT)", "Haupt  (LB700002.DAT)"}));
  EXPECT_EQ(index, 1);
  // A name beginning with LB60 shrinks to its last four digits, another one loses just its
  // extension.
  ToProjecte::verkuerzeListeLogs(logs);
  EXPECT_EQ(logs, (QStringList{"Contest  (0001)", "Haupt  (LB700002)"}));

  // The folder is ignored when looking for a log by file name, and a name no project has comes
  // back unchanged.
  EXPECT_EQ(oProjecte->GetQYLogName(QStringLiteral("/daten/LB700002.DAT")), QStringLiteral("Haupt"));
  EXPECT_EQ(oProjecte->GetQYLogName(QStringLiteral("/daten/x.adi")), QStringLiteral("/daten/x.adi"));
}

}  // namespace
}  // namespace qy::test
