// Exports of a contest log of 50,000 contacts through the list driver as
// CSV, Cabrillo and ADIF, in lines per second, each against a plain write
// of as many lines of the same length into a file in the same run.
// Arguments name the exports to run ("csv", "cabrillo", "adif"); without
// any, all three run. With ORVO_BENCH_KEEP naming a folder, each written
// export is copied there, so that the files of two builds can be compared.

#include <QApplication>
#include <QFile>
#include <chrono>

#include "bench/bench_start.h"
#include "bench/bench_util.h"
#include "contest/contest_layer.h"
#include "contest/notes/memo_editor.h"
#include "contest/records/contest_rec.h"
#include "contest/tables/db_contest.h"
#include "controls/controls_layer.h"
#include "foundation/dates/vqdates.h"
#include "foundation/file_service/file_chooser.h"
#include "foundation/foundation_layer.h"
#include "foundation/windows/foundation_windows_layer.h"
#include "output/engine/drivers.h"
#include "output/window/output_layer.h"
#include "refdata/refdata_layer.h"
#include "settings/settings_layer.h"
#include "settings/setups.h"
#include "storage/storage_layer.h"

namespace {

constexpr int kQsos = 50000;

// Answers every file dialog with one name.
struct FixedFile : qy::FileChooser {
  QString chooseFile(const qy::FileDialogRequest&) const override { return name; }
  QString name;
};

void fillLog(TdbContest& kopf) {
  TContestKopf k{};
  k.Nummer = 1;
  k.typ = 'D';
  k.QSOStruktur = 1;
  qy::setShortText(k.Call, QStringLiteral("DL1ABC"));
  kopf.setRec(k);
  TdbContest t(eContestQSOVar, 1);
  const QChar bands[] = {u'b', u'c', u'e', u'g', u'i'};
  t.StartCache(false);
  for (int i = 0; i < kQsos; ++i) {
    t.Clear();
    QString call = QStringLiteral("DL") + QChar(u'0' + i % 10);
    for (int n = i / 10, j = 0; j < 4; ++j, n /= 26) call += QChar(u'A' + n % 26);
    t.setclCALL(call);
    t.setclBandcode(bands[i % 5]);
    t.setclMode(i % 2 ? QStringLiteral("CW") : QStringLiteral("SSB"));
    t.setclRSTs(QStringLiteral("599") + QString::number(i + 1).rightJustified(4, u'0'));
    t.setclRSTr(QStringLiteral("599") + QString::number(i % 900 + 1).rightJustified(3, u'0'));
    t.setclPkt(std::uint16_t(1 + i % 3));
    t.setclMulti(QStringLiteral("B%1").arg(i % 40, 2, 10, QChar(u'0')));
    t.setclDOK(QStringLiteral("B%1").arg(i % 40, 2, 10, QChar(u'0')), u'1');
    t.setclLOC(QStringLiteral("JO31AB"));
    t.setclDXCC(QStringLiteral("DL"));
    t.setclDatum(oDates->DMYtoDate(7, 3, 2026));
    t.setclZeit((i * 7) % 86400);
    t.Add();
  }
  t.EndCache(true);
}

// Lines and bytes of a file.
std::pair<qint64, qint64> measureFile(const QString& file) {
  QFile f(file);
  f.open(QIODevice::ReadOnly);
  const QByteArray bytes = f.readAll();
  return {bytes.count('\n'), bytes.size()};
}

// Writes lines of the given length into a file; seconds taken.
double plainWrite(const QString& file, qint64 lines, qint64 length) {
  const QByteArray line = QByteArray(length - 2, 'x') + "\r\n";
  const auto start = std::chrono::steady_clock::now();
  QFile f(file);
  f.open(QIODevice::WriteOnly);
  for (qint64 i = 0; i < lines; ++i) f.write(line);
  f.close();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void measure(const char* name, enumDruckContest job, TContestRec& rec, TdbContest& kopf, TdbContest& kopfZus,
             FixedFile& chooser, const QString& folder) {
  chooser.name = folder + QStringLiteral("/export.") + QString::fromLatin1(name);
  TAlleRout& e = *oAlleRout;
  const auto start = std::chrono::steady_clock::now();
  e.InitDrucker(job);
  e.target().englisch = true;
  e.InitDatei(job, &kopf, rec, QChar());
  DruckeListe(rec, TZeitraumVonBis(), &kopf, &kopfZus, TEdiStationTexts(), false, QChar());
  e.Entferne_Drucker();
  e.Entferne_Datei(rec);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const auto [lines, bytes] = measureFile(e.target().DateiName);
  if (const QString keep = qEnvironmentVariable("ORVO_BENCH_KEEP"); !keep.isEmpty()) {
    const QString copy = keep + QStringLiteral("/export.") + QString::fromLatin1(name);
    QFile::remove(copy);
    QFile::copy(e.target().DateiName, copy);
  }
  const double plain = plainWrite(folder + QStringLiteral("/plain.txt"), lines, bytes / std::max<qint64>(lines, 1));
  qy::bench::report(std::string("output.export_") + name + "_50k", double(lines) / seconds, "lines/s",
                    double(lines) / plain);
}

}  // namespace

int main(int argc, char** argv) {
  qy::bench::Start<QApplication> program(
      argc, argv,
      {&qy::foundationLayer, &qy::foundationWindowsLayer, &qy::controlsLayer, &qy::storageLayer, &qy::refdataLayer,
       &qy::settingsLayer, &qy::contestLayer, &qy::outputLayer});
  oSetups->GlobCall_ = QStringLiteral("DL1ABC");
  FixedFile chooser;
  qy::Hook<qy::FileChooser>::install(&chooser);
  // A written Cabrillo file is shown in the notes editor, which waits for the
  // operator; the measure is of the export alone.
  qy::MemoEditor noEditor;
  const qy::Hook<qy::MemoEditor>::Scope withoutEditor(&noEditor);
  TdbContest kopf(eContestKopf, 0);
  TdbContest kopfZus(eContestKopfZus, 0);
  fillLog(kopf);
  TContestRec rec;
  rec.Druckcaption = QStringLiteral("DOK-Contest");
  rec.cMultiName = QStringLiteral("DOK");
  rec.MultiSet.include(4);
  const QStringList wanted = QCoreApplication::arguments().mid(1);
  const std::pair<const char*, enumDruckContest> exports[] = {
      {"csv", eDruckContest_CSV}, {"cabrillo", eDruckContest_Cabrillo}, {"adif", eDruckContest_ADIF}};
  for (const auto& [name, job] : exports)
    if (wanted.isEmpty() || wanted.contains(QLatin1String(name)))
      measure(name, job, rec, kopf, kopfZus, chooser, program.path());
  qy::Hook<qy::FileChooser>::install(nullptr);
}
