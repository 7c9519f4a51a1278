// A run of the output engine: what each job kind starts, the proposed file
// name and the dialog around it, the end of a file run with the notes
// editor and the completion message, and a run whose file cannot be stored.

#include <signal.h>
#include <sys/resource.h>

#include "tests/output/output_fixture.h"

namespace qy::test {
namespace {

using Kind = MessageRequest::Kind;

TEST_F(OutputTest, EveryJobKindStartsItsTarget) {
  const struct {
    enumDruckContest job;
    enumPrinterContest target;
    int fontSize;  // paper jobs
    QString title;  // file jobs; empty: no file dialog
    QString ext;
  } jobs[] = {
      {eDruckContest_PapierDeckblatt, ePrinterContest_Papier, 9, {}, {}},
      {eDruckContest_PapierDuplikatListe, ePrinterContest_Papier, 9, {}, {}},
      {eDruckContest_PapierMultiListe, ePrinterContest_Papier, 10, {}, {}},
      {eDruckContest_PapierBandliste, ePrinterContest_Papier, 8, {}, {}},
      {eDruckContest_PapierListe, ePrinterContest_Papier, 8, {}, {}},
      {eDruckContest_PapierKomplett, ePrinterContest_Papier, 9, {}, {}},
      {eDruckContest_ELogDeckblatt, ePrinterContest_ELog, 0, u"E-Log - Deckblattdatei"_s, u"SUM"_s},
      {eDruckContest_EListe, ePrinterContest_ELog, 0, u"E-Log - Liste"_s, u"ALL"_s},
      {eDruckContest_STF, ePrinterContest_STF, 0, u"STF - Datei"_s, u"STF"_s},
      {eDruckContest_ADIF, ePrinterContest_ADIF, 0, u"ADIF - Datei"_s, u"ADI"_s},
      {eDruckContest_Cabrillo, ePrinterContest_Cabrillo, 0, u"Cabrillo - Datei"_s, u"CBR"_s},
      {eDruckContest_EBandliste, ePrinterContest_ELog, 0, u"E-Log - Bandliste"_s, u"BND"_s},
      {eDruckContest_EGesamt, ePrinterContest_ELog, 0, u"E-Log - Gesamtdatei"_s, u"TXT"_s},
      {eDruckContest_CSV, ePrinterContest_CSV, 0, u"CSV - Datei"_s, u"CSV"_s},
      {eDruckContest_EMultiListe, ePrinterContest_ELog, 0, u"E-Log - Multicheckliste"_s, u"MUL"_s},
      {eDruckContest_EDI, ePrinterContest_EDI, 0, u"EDI - Datei"_s, u"EDI"_s},
      {eDruckContest_EGesamtFunkertag, ePrinterContest_ELog, 0, {}, {}},
      {eDruckContest_CSV_UKW, ePrinterContest_CSV_UKW, 0, u"CSV - Datei"_s, u"CSV"_s},
  };
  TAlleRout& e = *oAlleRout;
  for (const auto& j : jobs) {
    SCOPED_TRACE(int(j.job));
    printerDialogs.shown = 0;
    chooser.fileRequests.clear();
    ASSERT_TRUE(e.InitDrucker(j.job));
    EXPECT_EQ(e.target().Drucker, j.target);
    EXPECT_EQ(e.target().wasdrucken, j.job);
    e.target().englisch = true;
    if (j.target == ePrinterContest_Papier) {
      EXPECT_EQ(printerDialogs.shown, 1);
      EXPECT_TRUE(Printer->Printing());
      EXPECT_EQ(Printer->FontSize(), j.fontSize);
      EXPECT_TRUE(e.InitDatei(j.job, &kopf, rec, QChar()));
      EXPECT_TRUE(chooser.fileRequests.isEmpty());
      e.Entferne_Drucker();
      EXPECT_FALSE(Printer->Printing());
      continue;
    }
    EXPECT_EQ(printerDialogs.shown, 0);
    // The file dialog is cancelled: only what it was asked matters here.
    EXPECT_EQ(e.InitDatei(j.job, &kopf, rec, QChar()), j.title.isEmpty());
    if (j.title.isEmpty()) {
      EXPECT_TRUE(chooser.fileRequests.isEmpty());
      continue;
    }
    ASSERT_EQ(chooser.fileRequests.size(), 1);
    EXPECT_EQ(chooser.fileRequests[0].filter, j.title + u"(*."_s + j.ext + u")|DL1ABC."_s + j.ext);
    EXPECT_EQ(chooser.fileRequests[0].defaultExt, j.ext);
    EXPECT_FALSE(chooser.fileRequests[0].open);
  }

  // A value beyond the last job kind keeps the target of the run before.
  ASSERT_TRUE(e.InitDrucker(eDruckContest_CSV));
  printerDialogs.shown = 0;
  EXPECT_TRUE(e.InitDrucker(enumDruckContest(18)));
  EXPECT_EQ(e.target().Drucker, ePrinterContest_CSV);
  EXPECT_EQ(printerDialogs.shown, 0);
}

TEST_F(OutputTest, ProposedFileNameFromCallCategoryAndBand) {
  const struct {
    QString call;
    std::uint8_t kategorie;
    QString sdatei;
    QChar band;
    enumDruckContest job;
    QString proposal;
    QString filter;
  } cases[] = {
      {u"DL1ABC/P"_s, 0, {}, QChar(), eDruckContest_STF, u"DL1ABC_P.STF"_s, u"STF - Datei(*.STF)|DL1ABC_P.STF"_s},
      {u"DL1ABC/P"_s, 0, {}, u'l', eDruckContest_CSV_UKW, u"DL1ABC_P 435 MHz.CSV"_s,
       u"CSV - Datei(*.CSV)|DL1ABC_P 435 MHz.CSV"_s},
      // A category replaces the band text by its cleaned file part; the
      // filter keeps the band's name.
      {u"DL1ABC/P"_s, 2, u"A.1/B"_s, QChar(), eDruckContest_Cabrillo, u"DL1ABC_P-A-1_B.CBR"_s,
       u"Cabrillo - Datei(*.CBR)|DL1ABC_P.CBR"_s},
      {u" DL1ABC "_s, 2, u"x:y,z\\w"_s, u'l', eDruckContest_EListe, u"DL1ABC-xy_z_w.ALL"_s,
       u"E-Log - Liste(*.ALL)|DL1ABC 435 MHz.ALL"_s},
      {u"DL1ABC"_s, 2, {}, QChar(), eDruckContest_EListe, u"DL1ABC.ALL"_s, u"E-Log - Liste(*.ALL)|DL1ABC.ALL"_s},
      // A file part holding the own call is the whole name ...
      {u"DL1ABC"_s, 2, u"DL1ABC-MULTI"_s, QChar(), eDruckContest_Cabrillo, u"DL1ABC-MULTI.CBR"_s,
       u"Cabrillo - Datei(*.CBR)|DL1ABC.CBR"_s},
      // ... made safe: no folders, no control characters, no "..".
      {u"DL1ABC/P"_s, 2, u"../DL1ABC/P\t"_s, QChar(), eDruckContest_Cabrillo, u".DL1ABCP.CBR"_s,
       u"Cabrillo - Datei(*.CBR)|DL1ABC_P.CBR"_s},
      {u"DL1ABC"_s, 2, u"DL1ABC."_s, QChar(), eDruckContest_STF, u"DL1ABC.STF"_s, u"STF - Datei(*.STF)|DL1ABC.STF"_s},
      {u"DL1..ABC"_s, 0, {}, QChar(), eDruckContest_STF, u"DL1__ABC.STF"_s, u"STF - Datei(*.STF)|DL1__ABC.STF"_s},
  };
  TAlleRout& e = *oAlleRout;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.proposal.toStdString());
    oSetups->GlobCall_ = c.call;
    rec.Kategorien[2].sdatei = c.sdatei;
    setHeader(0, [&](TContestKopf& k) { k.Teilnahmeart = c.kategorie; });
    chooser.fileRequests.clear();
    ASSERT_TRUE(e.InitDrucker(c.job));
    e.target().englisch = true;
    EXPECT_FALSE(e.InitDatei(c.job, &kopf, rec, c.band));
    ASSERT_EQ(chooser.fileRequests.size(), 1);
    EXPECT_EQ(chooser.fileRequests[0].fileName, c.proposal);
    EXPECT_EQ(chooser.fileRequests[0].filter, c.filter);
  }
  EXPECT_TRUE(presenter.messages.isEmpty());  // English runs: no hint
}

TEST_F(OutputTest, GermanRunsExplainTheFileDialogFirst) {
  oSetups->GlobCall_ = u"DL1ABC/P"_s;
  TAlleRout& e = *oAlleRout;
  ASSERT_TRUE(e.InitDrucker(eDruckContest_STF));
  e.target().englisch = false;
  chooser.answer = path(u"log"_s);
  ASSERT_TRUE(e.InitDatei(eDruckContest_STF, &kopf, rec, QChar()));
  ASSERT_EQ(presenter.messages.size(), 1);
  const MessageRequest& hint = presenter.messages[0];
  EXPECT_EQ(hint.kind, Kind::Hint);
  EXPECT_EQ(hint.caption, u""_s);
  EXPECT_EQ(hint.ueberschrift, u"Dateiausgabe:"_s);
  EXPECT_EQ(hint.text,
            u"Geben Sie im folgenden Dialog an, wohin die Datei gespeichert werden soll: STF - Datei DL1ABC_P.STF"_s);
  EXPECT_FALSE(hint.check);
  // The dialog adds the extension to a name chosen without it.
  EXPECT_EQ(e.target().DateiName, path(u"log.STF"_s));
  e.StrOut(u"START-OF-LOG: 3.0"_s, true, true);
  e.Entferne_Datei(rec);
  EXPECT_EQ(read(path(u"log.STF"_s)), "START-OF-LOG: 3.0\r\n");
}

// The save dialog starts where the last file of its kind went while the
// program runs; a kind without a file yet where the last file of any kind
// went; in the operator's home before the first file, and where the last
// file of any dialog went for a folder that is gone.
TEST_F(OutputTest, SaveDialogStartsWhereTheLastFileWent) {
  TAlleRout& e = *oAlleRout;
  const QString logs = path(u"logs"_s), edi = path(u"edi"_s);
  ASSERT_TRUE(QDir().mkpath(logs) && QDir().mkpath(edi));
  // The folder the dialog started in; file: the operator's answer, empty:
  // cancelled.
  const auto dialog = [&](enumDruckContest job, const QString& file) {
    chooser.answer = file;
    chooser.fileRequests.clear();
    EXPECT_TRUE(e.InitDrucker(job));
    e.target().englisch = true;
    EXPECT_EQ(e.InitDatei(job, &kopf, rec, QChar()), !file.isEmpty());
    e.Entferne_Datei(rec);
    return chooser.fileRequests.value(0).initialDir;
  };
  EXPECT_EQ(dialog(eDruckContest_Cabrillo, logs + u"/a.CBR"_s), QDir::homePath());
  EXPECT_EQ(chooser.fileRequests[0].fileName, u"DL1ABC.CBR"_s);
  EXPECT_EQ(dialog(eDruckContest_EDI, edi + u"/a.EDI"_s), logs);
  EXPECT_EQ(dialog(eDruckContest_Cabrillo, QString()), logs);
  EXPECT_EQ(chooser.fileRequests[0].fileName, logs + u"/DL1ABC.CBR"_s);
  EXPECT_EQ(dialog(eDruckContest_STF, QString()), edi);
  EXPECT_EQ(dialog(eDruckContest_EDI, QString()), edi);
  ASSERT_TRUE(QDir(logs).removeRecursively());
  EXPECT_EQ(dialog(eDruckContest_Cabrillo, QString()), edi);
}

TEST_F(OutputTest, CancelledOrUncreatableFile) {
  TAlleRout& e = *oAlleRout;
  ASSERT_TRUE(e.InitDrucker(eDruckContest_CSV));
  e.target().englisch = true;
  chooser.answer.clear();
  EXPECT_FALSE(e.InitDatei(eDruckContest_CSV, &kopf, rec, QChar()));
  EXPECT_TRUE(presenter.messages.isEmpty());
  EXPECT_EQ(QDir(folder.path()).entryList({u"*.CSV"_s}), QStringList());

  const QString missing = path(u"fehlt/log.CSV"_s);
  chooser.answer = missing;
  EXPECT_FALSE(e.InitDatei(eDruckContest_CSV, &kopf, rec, QChar()));
  ASSERT_EQ(presenter.messages.size(), 1);
  EXPECT_EQ(presenter.messages[0].kind, Kind::Error);
  EXPECT_EQ(presenter.messages[0].text, u"Die Datei konnte nicht erstellt werden: "_s + missing);
  e.StrOut(u"nowhere"_s, true, true);  // nothing is open: nothing happens
  e.Entferne_Datei(rec);
  EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(OutputTest, EndingShowsLogFilesAndReportsTheFile) {
  const struct {
    enumDruckContest job;
    bool shown;
  } jobs[] = {
      {eDruckContest_ELogDeckblatt, true}, {eDruckContest_EListe, true},      {eDruckContest_STF, true},
      {eDruckContest_Cabrillo, true},      {eDruckContest_EDI, true},         {eDruckContest_ADIF, false},
      {eDruckContest_CSV, false},          {eDruckContest_CSV_UKW, false},    {eDruckContest_EBandliste, false},
      {eDruckContest_EGesamt, false},      {eDruckContest_EMultiListe, false},
  };
  TAlleRout& e = *oAlleRout;
  rec.CabrilloHinweis = u"Logs an log@example.org"_s;
  for (const auto& j : jobs) {
    SCOPED_TRACE(int(j.job));
    editor.calls.clear();
    presenter.messages.clear();
    ASSERT_TRUE(e.InitDrucker(j.job));
    e.target().englisch = true;
    chooser.answer = path(u"job%1"_s.arg(int(j.job)));
    ASSERT_TRUE(e.InitDatei(j.job, &kopf, rec, QChar()));
    e.StrOut(u"x"_s, true, true);
    e.Entferne_Datei(rec);
    const QString file = e.target().DateiName;
    EXPECT_TRUE(QFile::exists(file));
    ASSERT_EQ(editor.calls.size(), j.shown ? 1 : 0);
    if (j.shown) {
      const auto& call = editor.calls[0];
      EXPECT_EQ(call.caption, u"Contest-Log"_s);
      EXPECT_EQ(call.Dateiname, file);
      EXPECT_EQ(call.text, u""_s);
      EXPECT_TRUE(call.MitSpeichern && call.MitDrucken && call.MitEMail);
      EXPECT_EQ(call.EMailAdresse, u""_s);
      EXPECT_FALSE(call.hatPosition);
      EXPECT_EQ(call.hinweistext, u"Bitte beachten:\r\nLogs an log@example.org"_s);
    }
    e.FertigMeldung();
    ASSERT_EQ(presenter.messages.size(), 1);
    EXPECT_EQ(presenter.messages[0].kind, Kind::Hint);
    EXPECT_EQ(presenter.messages[0].caption, u""_s);
    EXPECT_EQ(presenter.messages[0].ueberschrift, u"Dateiausgabe:"_s);
    EXPECT_EQ(presenter.messages[0].text, u"Datei wurde erstellt: "_s + file);
  }

  // No hint without a contest hint; a paper run shows nothing.
  editor.calls.clear();
  rec.CabrilloHinweis.clear();
  ASSERT_TRUE(e.InitDrucker(eDruckContest_Cabrillo));
  e.target().englisch = true;
  chooser.answer = path(u"ohne.CBR"_s);
  ASSERT_TRUE(e.InitDatei(eDruckContest_Cabrillo, &kopf, rec, QChar()));
  e.Entferne_Datei(rec);
  ASSERT_EQ(editor.calls.size(), 1);
  EXPECT_EQ(editor.calls[0].hinweistext, u""_s);
  ASSERT_TRUE(e.InitDrucker(eDruckContest_PapierListe));
  e.Entferne_Drucker();
  e.Entferne_Datei(rec);
  EXPECT_EQ(editor.calls.size(), 1);
}

// Lowers the file-size limit of the process for its lifetime, with the
// signal ignored so that a write past it fails instead of ending the tests.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = old_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  sighandler_t oldHandler_ = nullptr;
};

TEST_F(OutputTest, AFailedWriteKeepsTheOldFileAndIsReported) {
  const QString file = path(u"log.ALL"_s);
  {
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("ALT\r\n");
  }
  TAlleRout& e = *oAlleRout;
  ASSERT_TRUE(e.InitDrucker(eDruckContest_EListe));
  e.target().englisch = true;
  chooser.answer = file;
  ASSERT_TRUE(e.InitDatei(eDruckContest_EListe, &kopf, rec, QChar()));
  {
    FileSizeLimit limit(100);
    for (int i = 0; i < 200; ++i) e.StrOut(u"DL1ABC 599 001 599 002 20 m CW"_s, true, true);
    e.Entferne_Datei(rec);
  }
  e.FertigMeldung();
  ASSERT_EQ(presenter.messages.size(), 1);  // the error, no completion message
  EXPECT_EQ(presenter.messages[0].kind, Kind::Error);
  EXPECT_EQ(presenter.messages[0].text, u"Die Datei konnte nicht erstellt werden: "_s + file);
  EXPECT_TRUE(editor.calls.isEmpty());
  EXPECT_EQ(read(file), "ALT\r\n");
  EXPECT_EQ(QDir(folder.path()).entryList({u"log.ALL*"_s}, QDir::Files | QDir::Hidden), QStringList{u"log.ALL"_s});

  // The next run writes and reports again.
  ASSERT_TRUE(e.InitDrucker(eDruckContest_EListe));
  e.target().englisch = true;
  ASSERT_TRUE(e.InitDatei(eDruckContest_EListe, &kopf, rec, QChar()));
  e.StrOut(u"neu"_s, true, true);
  e.Entferne_Datei(rec);
  e.FertigMeldung();
  EXPECT_EQ(read(file), "     neu\r\n");
  EXPECT_EQ(presenter.messages.last().text, u"Datei wurde erstellt: "_s + file);
}

}  // namespace
}  // namespace qy::test
