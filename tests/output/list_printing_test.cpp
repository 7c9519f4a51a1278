// Printing a list window: only in the detail view, columns scaled from the
// grid's font and the screen to the print font and the printer, and the
// walk through a range: bounds, the jump to the lower bound, stopping at
// the upper one or walking on, marked rows, the fixed key prefix and
// cancelling.

#include "foundation/strings/vqstrings.h"
#include "tests/output/list_printing_fixture.h"

namespace qy::test {
namespace {

using ListPrinting = ListPrintingTest;

// The progress calls of a print: the mode and the call of the row.
struct Progress {
  QStringList calls;
  int abortAtPrinted = 0;  // asks to stop when that many rows are to be printed
  int printed = 0;

  PFortschrittListendruck callback() {
    return [this](enumListendruckFortschritt mode, const QString& zeile, bool& abbruch) {
      const QString call = oStrings->FindeWertCSV(2, zeile, true);
      switch (mode) {
        case eListendruckFInit: calls.append(u"Init"_s); break;
        case eListendruckFProgress1: calls.append(u"skip "_s + call); break;
        case eListendruckFProgress2:
          calls.append(u"print "_s + call);
          if (++printed == abortAtPrinted) abbruch = true;
          break;
        case eListendruckFEnd: calls.append(u"End"_s); break;
      }
    };
  }
};

TEST_F(ListPrinting, OnlyTheDetailViewPrints) {
  toPdf(300);
  add(u"DL1AA"_s, u"02.05.2024"_s);
  list->brLayout = ebrLayoutKurz;
  auto z = range(eVonBisNone, 0, u"Datum"_s);
  Progress progress;
  EXPECT_FALSE(oToolsListeDruckFkt->DruckeListe(z.get(), progress.callback(), true));
  ASSERT_EQ(presenter.messages.size(), 1);
  const MessageRequest& hint = presenter.messages.front();
  EXPECT_EQ(hint.kind, MessageRequest::Kind::Hint);
  EXPECT_EQ(hint.caption, u"Drucken"_s);
  EXPECT_EQ(hint.ueberschrift, u"Druck nur in der Detailansicht möglich"_s);
  EXPECT_EQ(hint.text, u"Um die Liste auszudrucken, ändern Sie die Ansicht der Liste in \"Details\"."_s);
  EXPECT_TRUE(progress.calls.isEmpty());
  EXPECT_FALSE(QFile::exists(printerDialogs.pdfFile));

  // The range redraws the list when it goes.
  z.reset();
  EXPECT_EQ(list->redrawn, 1);
}

TEST_F(ListPrinting, ColumnsScaledToPrintFontAndPrinter) {
  add(u"DL1AA"_s, u"02.05.2024"_s);
  const struct {
    int resolution;
    int druckSize;
    bool flags;
    int widths[4];    // of the grid, screen pixels
    int printed[4];   // printer pixels
  } cases[] = {
      {600, 10, false, {12, 100, 80, 60}, {0, 710, 568, 426}},  // 100 x 10/8 x 600 / (96 x 1.1)
      {600, 3, false, {12, 100, 80, 60}, {0, 284, 227, 170}},   // under half the grid font: half
      {600, 5, false, {12, 100, 80, 60}, {0, 355, 284, 213}},
      {300, 8, false, {12, 100, 0, 60}, {0, 284, 0, 170}},      // a column of width 0 is not printed
      {300, 8, false, {12, 0, 0, 0}, {0, 200, 200, 200}},       // no column with a width: 200 each
      {300, 8, true, {12, 100, 80, 60}, {0, 0, 227, 170}},      // the flag column is left out
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.resolution << " dpi, " << c.druckSize << " pt, " << c.widths[2] << " "
                                    << c.flags);
    toPdf(c.resolution);
    showFlags(c.flags);
    oPrintSS->setup().DruckFSize = c.druckSize;
    for (int col = 0; col < 4; ++col) list->BrowStringGrid->SetColWidths(col, c.widths[col]);
    auto z = range(eVonBisNone, 1, u"Datum"_s);
    ASSERT_TRUE(oToolsListeDruckFkt->DruckeListe(z.get(), nullptr, true));
    for (int col = 1; col < 4; ++col) EXPECT_EQ(oToolsListeDruckFkt->Spaltenbreite[col], c.printed[col]) << col;
    EXPECT_EQ(oToolsListeDruckFkt->Spaltenbreite[4], 0);
  }
}

TEST_F(ListPrinting, WalkThroughARange) {
  toPdf(300);
  QList<int> refs;
  for (const QString& call : {u"DA1AA"_s, u"DB1BB"_s, u"DC1CC"_s, u"DD1DD"_s, u"DE1EE"_s, u"DF1FF"_s})
    refs.append(add(call, u"02.05.2024"_s));
  list->keyNr = list->log().Schluessel2key(eKCall);

  const struct {
    const char* name;
    QString von, bis;
    bool vonSprung, bisAbbruch, markiert;
    QString hkey;
    int abortAt;
    QStringList calls;
  } cases[] = {
      {"stops above the upper bound", u"DB"_s, u"DD1DD"_s, false, true, false, {}, 0,
       {u"skip DA1AA"_s, u"print DB1BB"_s, u"print DC1CC"_s, u"print DD1DD"_s}},
      {"walks on to the end", u"DB"_s, u"DD1DD"_s, false, false, false, {}, 0,
       {u"skip DA1AA"_s, u"print DB1BB"_s, u"print DC1CC"_s, u"print DD1DD"_s, u"skip DE1EE"_s,
        u"skip DF1FF"_s}},
      {"jumps to the lower bound", u"DB"_s, u"DC1CC"_s, true, true, false, {}, 0,
       {u"print DB1BB"_s, u"print DC1CC"_s}},
      // Typed text is a value of the key search: quotes and the key
      // separator are only characters.
      {"jumps with any typed text", u"DB'||X"_s, u""_s, true, true, false, {}, 0,
       {u"print DB1BB"_s, u"print DC1CC"_s, u"print DD1DD"_s, u"print DE1EE"_s, u"print DF1FF"_s}},
      {"marked rows whatever the bounds", u"DB"_s, u"DC"_s, false, true, true, {}, 0,
       {u"print DA1AA"_s, u"print DF1FF"_s}},
      {"ends at the fixed key prefix", u""_s, u""_s, false, false, false, u"DC"_s, 0,
       {u"print DA1AA"_s, u"print DB1BB"_s, u"print DC1CC"_s}},
      {"cancel stops after the current row", u""_s, u""_s, false, false, false, {}, 2,
       {u"print DA1AA"_s, u"print DB1BB"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto z = range(eVonBisString, 2, u"Call"_s);
    z->VStr = c.von;
    z->BStr = c.bis;
    z->VonSprung = c.vonSprung;
    z->BisAbbruch = c.bisAbbruch;
    z->MitSelect = c.markiert;
    z->Laenge = 10;
    z->HKey = oStrings->Str2KeyStr(c.hkey);
    list->marked = c.markiert ? QList<int>{refs[0], refs[5]} : QList<int>{};
    Progress progress;
    progress.abortAtPrinted = c.abortAt;
    ASSERT_TRUE(oToolsListeDruckFkt->DruckeListe(z.get(), progress.callback(), false));
    EXPECT_EQ(progress.calls, QStringList{u"Init"_s} + c.calls + QStringList{u"End"_s});
    EXPECT_TRUE(z->sqlzusatz.isEmpty());
  }
  EXPECT_FALSE(oPrintSS->IsPrinting());
}

TEST_F(ListPrinting, DateRangeOverTheLogBook) {
  toPdf(300);
  for (int day = 1; day <= 6; ++day) add(u"DL%1AA"_s.arg(day), u"%1.05.2024"_s.arg(day, 2, 10, QChar(u'0')));
  auto z = range(eVonBisDate, 1, u"Datum"_s);
  z->VDate = oDates->DMYtoDate(3, 5, 2024);
  z->BDate = oDates->DMYtoDate(4, 5, 2024);
  z->VonSprung = true;
  z->BisAbbruch = true;
  Progress progress;
  ASSERT_TRUE(oToolsListeDruckFkt->DruckeListe(z.get(), progress.callback(), false));
  EXPECT_EQ(progress.calls, QStringList({u"Init"_s, u"print DL3AA"_s, u"print DL4AA"_s, u"End"_s}));
}

// The range class of a list's own table supplies the compared values.
class NumberRange : public TZDVonBis {
 public:
  using TZDVonBis::TZDVonBis;
  int GetVonBisLong(int ref) override {
    asked.append(ref);
    return numbers.value(ref);
  }
  QMap<int, int> numbers;  // by record reference
  QList<int> asked;
};

TEST_F(ListPrinting, RangeOverTheListsOwnTable) {
  toPdf(300);
  NumberRange z(list, project.get(), &list->log(), u"Nummern"_s);
  for (int i = 1; i <= 5; ++i) z.numbers[add(u"DL%1NR"_s.arg(i), u"%1.05.2024"_s.arg(i, 2, 10, QChar(u'0')))] = i * 10;
  z.VBTyp = eVonBisLong;
  z.Vlong = 20;
  z.BLong = 40;
  z.BisAbbruch = true;
  Progress progress;
  ASSERT_TRUE(oToolsListeDruckFkt->DruckeListe(&z, progress.callback(), false));
  EXPECT_EQ(progress.calls, QStringList({u"Init"_s, u"skip DL1NR"_s, u"print DL2NR"_s, u"print DL3NR"_s,
                                         u"print DL4NR"_s, u"End"_s}));
  EXPECT_EQ(z.asked, QList<int>(z.numbers.keys()));  // in key (date) order, the fifth stops the walk
  EXPECT_EQ(z.dbQSO, nullptr);
}

}  // namespace
}  // namespace qy::test
