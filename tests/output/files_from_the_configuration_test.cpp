// The organiser's files written from the configuration window right after
// the operator filled in his own station there (an installation that never
// had it): the output asks for name, address and e-mail first, and each
// file then carries what the form shows at that moment, the own call typed
// as the entry would show it among them: Cabrillo, STF, EDI and the cover
// sheet, read back. The window is then closed by its close box, which
// takes none of it: opened again, the configuration shows what was stored
// before.

#include <QTemporaryDir>

#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "dialogs/configuration/eing_cont_std_ctrl.h"
#include "dialogs/configuration_window/configuration_window.h"
#include "refdata/bands/baender.h"
#include "tests/fixtures/dialogs/configuration_menu.h"
#include "tests/fixtures/output/format_readers.h"
#include "tests/output/operator_road_fixture.h"

namespace qy::test {
namespace {

namespace rd = readers;

// What the operator fills in, by the configuration's edits.
const QList<std::pair<QString, QString>> filledIn{
    {u"eCall_"_s, u"DKØXY"_s},        {u"ecname"_s, u"Erika Muster"_s}, {u"eStrasse"_s, u"Lindenweg 7"_s},
    {u"ePLZ"_s, u"04109"_s},          {u"eOrt"_s, u"Leipzig"_s},        {u"eEMail"_s, u"dk0xy@example.org"_s},
};

class FilesFromTheConfiguration : public OperatorRoadTest {
 protected:
  FilesFromTheConfiguration() { freshSettings(); }

  // A stored log of contest type typ with two contacts, its category
  // chosen, of an own station whose name, address and e-mail were never
  // filled in; fill changes its header.
  void logOf(char16_t typ, const std::function<void(TContestKopf&)>& fill = {}) {
    ToSetupEigDaten eig = *oSetups->getEigDaten();
    eig.Name_.clear();
    eig.VOrt.clear();
    eig.VStrasse.clear();
    eig.VEMail.clear();
    oSetups->setEigDaten(eig);
    logNumber = addHeader(typ, [&](TContestKopf& k) {
      setShortText(k.Name, u"Testlog"_s);
      setShortText(k.Call, u"DL1ABC"_s);
      k.DatumVon = k.DatumBis = oDates->DMYtoDate(7, 3, 2024);
      k.Teilnahmeart = 1;
      if (fill) fill(k);
    });
    addExtras(logNumber);
    addContact(u"DL2BB"_s, u'b', u"CW"_s, 1);
    addContact(u"OK1FF"_s, u'b', u"CW"_s, 2);
  }

  // The configuration of the log as the main window opens it: the own
  // station filled in, the output menu opened by its button and the entry
  // item chosen into the file name; then the window is closed by its
  // close box, which stores nothing. Answers the file written.
  QByteArray written(char16_t typ, const char* item, const QString& name) {
    openLog(logNumber);
    oContestFkt->InitContestRec(module.rec, module.kopf, QChar(typ), false, 1);
    chooser.answer = files.path() + u'/' + name;
    presenter.messages.clear();
    TEingContStdCtrl ctrl{QChar(typ)};
    whenFormShows<ConfigurationWindow>([&](ConfigurationWindow* f) {
      // Before the fields are filled, the output asks for them.
      click(find<TvqBitBtn>(f, u"btnDruck"_s));
      processEventsUntil([&] { return !presenter.messages.isEmpty(); });
      ASSERT_FALSE(presenter.messages.isEmpty());
      EXPECT_EQ(presenter.messages.first().ueberschrift, u"Eingabedaten unvollständig!"_s);
      for (const auto& [edit, text] : filledIn) {
        auto* e = find<TvqEdit>(f, edit);
        focus(e);
        e->SelectAll();
        typeText(e, text);
      }
      saveScreen(f, u"FilesFromTheConfiguration.%1.%2"_s.arg(QString::fromLatin1(item), f->Name()));
      click(find<TvqBitBtn>(f, u"btnDruck"_s));
      if (QString::fromLatin1(item) == u"DruckEDI")
        whenFormShows<Tuhfteilnehmer>([](Tuhfteilnehmer* s) { click(s->btnok); });
      chooseFromMenu(menuEntry(f, item));
      closeWindow(f);
    });
    ctrl.execute(1, false);
    QFile file(chooser.answer);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // What the configuration shows when it is opened again.
  QStringList shownAgain(char16_t typ) {
    openLog(logNumber);
    oContestFkt->InitContestRec(module.rec, module.kopf, QChar(typ), false, 1);
    QStringList shown;
    TEingContStdCtrl ctrl{QChar(typ)};
    whenFormShows<ConfigurationWindow>([&](ConfigurationWindow* f) {
      for (const auto& filled : filledIn) shown << find<TvqEdit>(f, filled.first)->Text();
      closeWindow(f);
    });
    ctrl.execute(1, false);
    return shown;
  }

  QTemporaryDir files;  // the operator's folder of the files written
};

const QStringList shownAfterwards{u"DL1ABC"_s, {}, {}, {}, {}, {}};

// In the classic layout of a fresh installation and in the newer one.
TEST_F(FilesFromTheConfiguration, Cabrillo) {
  for (const bool newer : {false, true}) {
    SCOPED_TRACE(newer ? "newer layout" : "classic layout");
    ToSetupLayout look = *oSetups->getLayout();
    look.Layoutqy5_intern = newer ? 1 : 0;
    oSetups->setLayout(look);
    logOf(u'f');
    const rd::Cabrillo cabrillo = rd::readCabrillo(written(u'f', "DruckCabrillo", u"log.CBR"_s));
    EXPECT_EQ(cabrillo.faults, QStringList());
    QStringList addresses;
    for (const auto& [tag, value] : cabrillo.tags)
      if (tag == u"ADDRESS") addresses << value;
    // The file is written in capitals.
    EXPECT_EQ((QStringList{cabrillo.tag(u"CALLSIGN"_s), cabrillo.tag(u"NAME"_s), cabrillo.tag(u"EMAIL"_s)}),
              (QStringList{u"DK0XY"_s, u"ERIKA MUSTER"_s, u"DK0XY@EXAMPLE.ORG"_s}));
    EXPECT_EQ(addresses.mid(0, 2), (QStringList{u"LINDENWEG 7"_s, u"04109 LEIPZIG"_s}));
    EXPECT_EQ(shownAgain(u'f'), shownAfterwards);
  }
}

TEST_F(FilesFromTheConfiguration, Stf) {
  logOf(u's');
  const rd::Stf stf = rd::readStf(written(u's', "DruckSTF", u"log.STF"_s));
  EXPECT_EQ(stf.faults, QStringList());
  EXPECT_EQ((QStringList{stf.header.value(u"MYCALL"_s), stf.header.value(u"MAILADDRESS"_s),
                         stf.header.value(u"EMAIL"_s)}),
            (QStringList{u"DK0XY"_s, u"ERIKA MUSTER"_s, u"DK0XY@EXAMPLE.ORG"_s}));
}

TEST_F(FilesFromTheConfiguration, Edi) {
  logOf(u'0', [](TContestKopf& k) {
    TdbContest::SetKopfBand(k, oBaender->BandCode2Freqname(oBaender->BandName2Code(u"2 m"_s)));
    setShortText(k.MLOC, u"JO62QM"_s);
  });
  const rd::Edi edi = rd::readEdi(written(u'0', "DruckEDI", u"log.EDI"_s));
  EXPECT_EQ(edi.faults, QStringList());
  EXPECT_EQ((QStringList{edi.head.value(u"PCall"_s), edi.head.value(u"RName"_s), edi.head.value(u"RAdr1"_s),
                         edi.head.value(u"RPoCo"_s), edi.head.value(u"RCity"_s)}),
            (QStringList{u"DK0XY"_s, u"Erika Muster"_s, u"Lindenweg 7"_s, u"04109"_s, u"Leipzig"_s}));
}

TEST_F(FilesFromTheConfiguration, CoverSheet) {
  logOf(u'f');
  const QString sheet = QString::fromLatin1(written(u'f', "DruckELogDeckblatt", u"log.SUM"_s));
  for (const QString& line : {u"Name:       Erika Muster"_s, u"Anschrift:  Lindenweg 7"_s, u"Ort:        04109 Leipzig"_s,
                              u"Call: DK0XY"_s})
    EXPECT_TRUE(sheet.contains(line)) << line.toStdString() << " not in:\n" << sheet.toStdString();
}

}  // namespace
}  // namespace qy::test
