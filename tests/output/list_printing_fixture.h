#pragma once
// Fixture of the list printing tests: a log book of a stored project and a
// list panel over it whose string grid shows the columns "Datum", "Call"
// and "Mode" at a font of 8 points on a 96-dpi screen, with rows that can
// be marked; its row text is "date;call;mode".

#include <QDir>
#include <QSet>
#include <memory>

#include "controls/panels/vqbrow.h"
#include "foundation/dates/vqdates.h"
#include "foundation/registry/registry_files.h"
#include "logbook/store/db_qso.h"
#include "output/printing/liste_druck.h"
#include "output/printing/zd_von_bis.h"
#include "platform/widgets/application.h"
#include "platform/widgets/form.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/screen.h"
#include "settings/projects/project.h"
#include "tests/output/printing_fixture.h"

namespace qy::test {

// A list panel as the record browser makes it, on the window layer's
// string grid.
class LogbookList : public TvqBrow {
 public:
  LogbookList(TComponent* owner, TdbProject* project) : TvqBrow(owner), log_(project, eLbLog, eDBFlushNein, QString(),
                                                                            eTreiberSQLite, false),
                                                        rows_(project, eLbLog, eDBFlushNein, QString(),
                                                              eTreiberSQLite, false) {
    dbFeld = &log_;
    BrowStringGrid = new TStringGrid(this);
    BrowStringGrid->Font()->SetSize(8);
    BrowStringGrid->SetColCount(4);
    const QString titles[] = {QString(), u"Datum"_s, u"Call"_s, u"Mode"_s};
    const int widths[] = {12, 80, 100, 60};
    for (int c = 0; c < 4; ++c) {
      BrowStringGrid->SetCells(c, 0, titles[c]);
      BrowStringGrid->SetColWidths(c, widths[c]);
    }
    keyNr = log_.Schluessel2key(eKDatum);
  }

  int GetCurrentKeyNr() override { return keyNr; }
  bool internselect_markiert() override { return !marked.isEmpty(); }
  bool internselect_erste() override {
    next_ = 0;
    return internselect_naechste();
  }
  bool internselect_naechste() override {
    if (next_ >= marked.size()) return false;
    return log_.FindByRef(marked[next_++]);
  }
  void BuildRow(RowRec& RR) override {
    RR.Row = rows_.FindByRef(RR.Ref) ? rows_.LbGet(1) + u';' + rows_.LbGet(2) + u';' + rows_.LbGet(16)
                                     : u" ***** Datensatz nicht lesbar *****"_s;
  }
  void UpdateBrowserScreen() override { ++redrawn; }

  TdbQSO& log() { return log_; }

  int keyNr = 0;
  QList<int> marked;  // the references of the marked rows, in list order
  int redrawn = 0;

 private:
  TdbQSO log_;
  TdbQSO rows_;  // reads the rows, as the list's own row builder does
  qsizetype next_ = 0;
};

class ListPrintingTest : public PrintingTest {
 protected:
  ListPrintingTest() {
    Screen->SimulatePixelsPerInch(96);
    ToSetupDirs dirs = oSetups->getDirs();
    dirs.DirLogbuch = folder.path() + u"logbuch/"_s;
    QDir().mkpath(dirs.DirLogbuch);
    oSetups->setDirs(dirs);
    setRegistryFiles(folder.path() + u"user.ini"_s, folder.path() + u"machine.ini"_s);
    project = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    project->Clear();
    project->InitProjectQY3();
    project->setName(u"Testlog"_s);
    project->neuRecProject.LL.DateiTyp = 9;
    setShortText(project->neuRecProject.LL.Logbuchprogramm, u"QUILLORY7"_s);
    EXPECT_TRUE(project->Add(u"test"_s));
    showFlags(false);
    host = createForm<TForm>(Application);
    list = new LogbookList(host, project.get());
  }
  ~ListPrintingTest() override {
    host->Free();
    setRegistryFiles(QString(), QString());
    Screen->SimulatePixelsPerInch(0);
  }

  // Whether lists show a country flag in their first column.
  static void showFlags(bool on) {
    ToSetupAnimation animation = oSetups->getAnimation();
    animation.Flaggenlist = on;
    oSetups->setAnimation(animation);
  }

  // A contact of the log book; its reference.
  int add(const QString& call, const QString& date, const QString& mode = u"CW"_s) {
    TdbQSO& log = list->log();
    log.Clear();
    EXPECT_TRUE(log.LbSet(2, call));
    EXPECT_TRUE(log.LbSet(1, date));
    EXPECT_TRUE(log.LbSet(16, mode));
    EXPECT_TRUE(log.Add(eDBAddStd, false));
    return log.getWorkRefNr();
  }

  // A range over the log book's field feld (1 date, 2 call).
  std::unique_ptr<TZDVonBis> range(enumVonBis kind, int feld, const QString& frage) {
    auto z = std::make_unique<TZDVonBis>(list, project.get(), nullptr, u"Logbuch"_s);
    z->VBTyp = kind;
    z->PVBConst = feld;
    z->FrageName = frage;
    return z;
  }

  std::unique_ptr<TdbProject> project;
  TForm* host = nullptr;
  LogbookList* list = nullptr;
};

}  // namespace qy::test
