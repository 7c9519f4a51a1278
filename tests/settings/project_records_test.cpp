// The project, evaluation, label and note records travel through their
// tables as byte images of the suite's shared layout.

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <cstring>
#include <memory>

#include "settings/projects/project_record.h"
#include "settings/projects/project_tables.h"
#include "settings/projects/side_records.h"
#include "storage/table/dbbase.h"
#include "tests/settings/project_fixture.h"

namespace qy::test {
namespace {

// A bare record object of one project kind: read and edited copies moved as
// bytes, the stored length taken from the table's column mapping.
template <class Rec>
class StoredRow : public TdbBase {
 public:
  explicit StoredRow(enumProject kind) : TdbBase(eTreiberSQLite), kind_(kind) {
    zeroRecord(*current);
    zeroRecord(*edited);
    opened_ = oDatProject->Open(enumsetProject{kind}, TreiberLocal, 0, TreiberTyp);
  }
  ~StoredRow() override {
    if (opened_) oDatProject->Close(enumsetProject{kind_}, false, TreiberLocal, TreiberTyp);
  }
  TdbTreiber* getDB() override { return oDatProject->GetDB(kind_, TreiberTyp, TreiberLocal.get()); }
  void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override {
    reloadRecord(current.get(), edited.get(), sizeof(Rec), updateNeuRec, updateIRec, erzwingen);
  }
  bool Add() { return addRecord(edited.get(), current.get(), sizeof(Rec), eDBAddStd); }

  std::unique_ptr<Rec> current = std::make_unique<Rec>();
  std::unique_ptr<Rec> edited = std::make_unique<Rec>();

 private:
  enumProject kind_;
  bool opened_ = false;
};

template <class Rec>
void fillWithPattern(Rec& rec, quint32 seed) {
  QRandomGenerator random(seed);
  auto* bytes = reinterpret_cast<unsigned char*>(&rec);
  for (std::size_t i = 0; i < sizeof(Rec); ++i) bytes[i] = static_cast<unsigned char>(random.bounded(256));
}

template <class Rec>
QByteArray recordBytes(const Rec& rec, int length = int(sizeof(Rec))) {
  return QByteArray(reinterpret_cast<const char*>(&rec), length);
}

using ProjectRecords = ProjectTables;

// Every byte of a full record, reserved ones and those behind a short
// string's length included, comes back as written; only autore is the
// table's.
// Writes a pattern-filled record of the kind (its block length set by
// setLength) and compares the record read back; autore is the table's.
template <class Rec, class SetLength>
void expectPatternRoundTrip(enumProject kind, quint32 seed, SetLength setLength) {
  SCOPED_TRACE(int(kind));
  auto rec = std::make_unique<Rec>();
  fillWithPattern(*rec, seed);
  setLength(*rec);
  StoredRow<Rec> row(kind);
  *row.edited = *rec;
  ASSERT_TRUE(row.Add());
  if (kind != eProjectLabel) rec->autore = row.edited->autore;  // labels have no auto key
  StoredRow<Rec> reader(kind);
  ASSERT_TRUE(reader.Erste(1, eDBLimit1));
  EXPECT_EQ(recordBytes(*reader.current), recordBytes(*rec));
}

TEST_F(ProjectRecords, PatternFilledRecordsKeepEveryByte) {
  expectPatternRoundTrip<TRecProject>(eProjectProject, 1, [](TRecProject& r) {
    r.LBlockGroesse = project::kBlockBytes;
  });
  expectPatternRoundTrip<TAuswertung>(eProjectAuswertung, 2, [](TAuswertung&) {});
  expectPatternRoundTrip<TRecLabel>(eProjectLabel, 3, [](TRecLabel& r) {
    r.LBlockGroesse = project::kLabelBlockBytes;
  });
  expectPatternRoundTrip<TRecLabelNotiz>(eProjectLabelNotiz, 4, [](TRecLabelNotiz& r) {
    r.Laenge = project::kLabelBlockBytes;
  });
  EXPECT_TRUE(presenter.messages.isEmpty());
}

TEST_F(ProjectRecords, OnlyTheUsedPartOfTheBlockIsStored) {
  const auto stored = [](enumTreiberTabelleGruppe group, const char* table) {
    return column(group, QStringLiteral("SELECT length(Rec) FROM ") + QString::fromLatin1(table) +
                             QStringLiteral(" ORDER BY hrowID"));
  };
  {
    StoredRow<TRecProject> row(eProjectProject);
    for (int used : {0, 40000}) {
      zeroRecord(*row.edited);
      row.edited->LBlockGroesse = used;
      ASSERT_TRUE(row.Add());
    }
    EXPECT_EQ(stored(eTreiberTabUserLogbuch, "QY6PRO"), (QVariantList{14699, 54699}));
  }
  {
    StoredRow<TRecLabel> row(eProjectLabel);
    row.edited->LBlockGroesse = 100;
    ASSERT_TRUE(row.Add());
    EXPECT_EQ(stored(eTreiberTabUserLabel, "QYLABELS"), QVariantList{3417});
  }
  {
    StoredRow<TRecLabelNotiz> row(eProjectLabelNotiz);
    row.edited->Laenge = 5;
    ASSERT_TRUE(row.Add());
    zeroRecord(*row.edited);
    row.edited->Laenge = 3;
    std::memcpy(row.edited->LBB, "abc", 3);
    ASSERT_TRUE(row.Add());
    EXPECT_EQ(stored(eTreiberTabUserLabel, "QYLABELN"), (QVariantList{1021, 1019}));
    const QByteArray blob =
        column(eTreiberTabUserLabel, QStringLiteral("SELECT Rec FROM QYLABELN WHERE hrowID=2"))
            .value(0)
            .toByteArray();
    EXPECT_EQ(blob.mid(project::kNoteFixedBytes), QByteArray("abc"));
  }
  {
    StoredRow<TAuswertung> row(eProjectAuswertung);
    ASSERT_TRUE(row.Add());
    const QByteArray blob =
        column(eTreiberTabUserDiplom2, QStringLiteral("SELECT Rec FROM QYDIPA")).value(0).toByteArray();
    ASSERT_EQ(blob.size(), 20098);
    EXPECT_EQ(blob.mid(offsetof(TAuswertung, dummy)), QByteArray(7982, '\0'));
  }
}

TEST(ProjectRecordFields, SixByteRealWithZeroExponentReadsZero) {
  TLogBuchY2000 rec{};
  std::memset(rec.amFreq1_r48.bytes, 0x5A, 6);
  rec.amFreq1_r48.bytes[0] = 0;
  EXPECT_EQ(rec.amFreq1_r48.value(), 0.0);
  rec.amFreq1_r48.set(14.074);
  EXPECT_NEAR(rec.amFreq1_r48.value(), 14.074, 1e-9);
}

}  // namespace
}  // namespace qy::test
