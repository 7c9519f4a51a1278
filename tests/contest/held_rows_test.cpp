// The full count over rows held in memory against the count that walks the
// table: every kind on every band, under several rules, on a log whose
// keys tie, differ only in case, run past the first six DOK characters,
// carry duplicates, old band moves and other modes.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "contest/multipliers/held_rows.h"
#include "contest/records/multi_typ.h"
#include "refdata/modes/modi.h"
#include "tests/contest/multiplier_fixture.h"

namespace qy::test {
namespace {

using namespace Qt::StringLiterals;
namespace mt = multiTyp;

// The order matters: countAll runs the twelve kinds in this order, and the failure message works
// out the kind from a count's position.
const std::vector<std::uint8_t> allKinds{mt::dxcc,     mt::dok,          mt::district,     mt::locator4,
                                         mt::locator6, mt::callMulti,    mt::prefix,       mt::germanPrefix,
                                         mt::usState,  mt::postcodeOrAge, mt::memberOrZone, mt::clubNumber};
// Case counts here: 'e' and 'E' are two bands, and the log has contacts on both.
const QString bands = u"bceE"_s;

// What one count gives: its figures and the first values of its list.
struct Counted {
  std::int32_t result, qso;
  std::int16_t m1, m2, m3;
  // Holds the first 20 entries of the kind just counted; lists() covers the whole table.
  QStringList listed;
  bool operator==(const Counted&) const = default;
  friend void PrintTo(const Counted& c, std::ostream* os) {
    *os << c.result << " (contacts " << c.qso << ", columns " << c.m1 << "/" << c.m2 << "/" << c.m3 << ") "
        << c.listed.join(u'|').toStdString();
  }
};

// Supplies one log and one full pass of counts over it. The passes write to the shared *multies,
// so the test clears it before each pass and copies what it wants to compare.
class HeldRowsTest : public MultiplierTest {
 protected:
  void fillLog() {
    // A movedFrom of 0 means that the contact was never moved. The DOKs are chosen to collide:
    // JUBILAEUM1 and JUBILAEUM0 differ only in their tenth character, k12 and K12 only in case.
    struct Contact {
      const char16_t* call;
      char16_t band;
      const char16_t* mode;
      const char16_t* dok;
      const char16_t* dxcc;
      const char16_t* prefix;
      const char16_t* loc;
      const char16_t* waz;
      const char16_t* call2;
      bool duplicate;
      char16_t movedFrom;
    };
    // Stored out of every key's order, so that each walk reorders them.
    const Contact contacts[] = {
        {u"DL1ZZ", u'c', u"CW", u"Z99", u"DL", u"DL1", u"JO62QM", u"14", u"123", false, 0},
        {u"DL1AA", u'b', u"CW", u"A01", u"DL", u"DL1", u"JO62AA", u"14", u"123", false, 0},
        {u"DK2BB", u'b', u"SSB", u"a01", u"dl", u"DK2", u"JO63BB", u"05", u"77", false, 0},
        {u"DL3CC", u'b', u"CW", u"B02", u"DL", u"DL3", u"JO62QM", u"14", u"77", true, 0},
        {u"F5ABC", u'b', u"CW", u"", u"F", u"F5", u"JN18AA", u"14", u"", false, 0},
        {u"DL4DD", u'c', u"CW", u"JUBILAEUM1", u"DL", u"DL4", u"JO50", u"", u"9", false, 0},
        {u"DL5EE", u'c', u"SSB", u"JUBILAEUM0", u"DL", u"DL5", u"JO51AB", u"28", u"9", false, 0},
        {u"DL6FF", u'c', u"CW", u"A_1", u"DL", u"DL6", u"jo62aa", u"14", u"NM", false, u'b'},
        {u"DL7GG", u'c', u"CW", u"NM", u"DL", u"DL7", u"", u"14", u"123", false, 0},
        {u"DL8HH", u'b', u"SSB", u"A01", u"DL", u"DL8", u"JO62AA", u"14", u"123", false, 0},
        {u"G3XYZ", u'E', u"CW", u"", u"G", u"G3", u"IO91", u"27", u"", false, 0},
        {u"DL9II", u'e', u"CW", u"B02", u"DL", u"DL9", u"JO40", u"14", u"55", false, 0},
        {u"DL1AA", u'e', u"CW", u"A01", u"DL", u"DL1", u"JO62AA", u"14", u"123", true, 0},
        {u"DM1JJ", u'e', u"SSB", u"Y21", u"DL", u"DM1", u"JO61", u"14", u"55", false, 0},
        {u"DL2KK", u'e', u"CW", u"WN", u"DL", u"DL2", u"JO31", u"14", u"3", false, 0},
        {u"DL3LL", u'e', u"CW", u"U05N", u"DL", u"DL3", u"JO32", u"14", u"3", false, 0},
        {u"DL5NN", u'c', u"CW", u"k12", u"DL", u"DL5", u"JO33", u"14", u"3", false, 0},
        {u"DL5OO", u'c', u"CW", u"K12", u"DL", u"DL5", u"JO34", u"14", u"3", false, 0},
    };
    for (const Contact& c : contacts)
      store(QChar(c.band), QString::fromUtf16(c.call), [&](TdbContest& t) {
        t.setclMode(QString::fromUtf16(c.mode));
        const QString dok = QString::fromUtf16(c.dok);
        // The letter comes from rec as it stands when fillLog runs, before the rules are changed,
        // so every rule counts the same stored letters.
        const QString district = dok.isEmpty() ? QString() : log.GetDistriktBuchstabe(dok, rec);
        // front() needs a non-empty string, so a contact without a district gets a null character.
        t.setclDOK(dok, district.isEmpty() ? QChar() : district.front());
        t.setclDXCC(QString::fromUtf16(c.dxcc));
        t.setclPrefix(QString::fromUtf16(c.prefix));
        t.setclLOC(QString::fromUtf16(c.loc));
        t.setclWAZ(QString::fromUtf16(c.waz));
        t.setclCall2(QString::fromUtf16(c.call2));
        t.setclistdoppelt(c.duplicate);
        if (c.movedFrom) t.setclZuBand_alt(QChar(c.movedFrom));
      });
  }

  // Every kind on every band, as the full count runs them, each count's
  // figures in order; the value lists end in multies.
  std::vector<Counted> countAll(const QString& mode) {
    std::vector<Counted> out;
    for (const QChar band : bands) {
      // Zeroed once per band, not per kind: a figure that one count leaves alone carries over into
      // the next. Both passes use the same order, so such a carry is the same in both.
      Counted c{};
      for (const std::uint8_t kind : allKinds) {
        c.result = log._prim_Zaehle_Multi_auf_Band(kind, band, c.qso, c.m1, c.m2, c.m3, true, true, &rec, *multies,
                                                   QString(), mode, &kopf, &window, nullptr);
        c.listed.clear();
        // Entries are numbered from 1. They are read right after their own count, before the next
        // kind runs.
        for (int n = 1; n <= 20; ++n) c.listed.append((*multies)[multiesEntry(kind, n)].s);
        out.push_back(c);
      }
    }
    return out;
  }
  // Copies every entry, also those past the 20 that Counted keeps, so a value written to an
  // unexpected place shows up too.
  std::vector<QString> lists() const {
    std::vector<QString> values;
    for (const TMultiItem& item : *multies) values.push_back(item.s);
    return values;
  }
};

TEST_F(HeldRowsTest, CountsOverHeldRowsEqualTheTableWalk) {
  // One set of rules: typ goes to setTyp, pro to MultiPro and kinds to MultiSet. countAll still
  // runs all twelve kinds, so kinds outside the set are compared as well.
  struct Rules {
    const char* name;
    int typ;
    std::uint8_t pro;
    std::vector<std::uint8_t> kinds;
    bool districtList = true;  // the districts A to Z allowed, else any
  };
  const Rules table[] = {
      {"every kind per band", 'x', 0, allKinds},
      {"DOK and district", 'K', 0, {mt::dok, mt::district}},
      {"DOK counting every contact", 'L', 0, {mt::dok, mt::district}},
      {"missing DOK cancels", '1', 0, {mt::dok}},
      {"N-DOKs worth more", '2', 0, {mt::dok, mt::locator4}},
      {"per band and mode", 'x', 2, allKinds},
      {"member numbers", 'p', 0, {mt::clubNumber, mt::memberOrZone, mt::callMulti}},
      {"any DOK", 'x', 0, {mt::dok, mt::district}, false},
      {"any DOK per band and mode", 'x', 2, {mt::dok, mt::district}, false},
  };
  // Filled once, so all the rules are checked on the same contacts.
  fillLog();
  for (const Rules& r : table) {
    SCOPED_TRACE(r.name);
    // Slot 1 gets A and slot 26 gets Z. All 26 are written each round, because the rule before may
    // have left them filled or cleared.
    for (int i = 1; i <= 26; ++i) rec.DistriktMultiErlaubtArray[i] = r.districtList ? QChar(u'A' + i - 1) : QChar();
    setTyp(r.typ);
    setOwnDok(u"B02"_s);
    // include only adds, so the kinds of the rule before must go first.
    rec.MultiSet = {};
    for (const std::uint8_t k : r.kinds) rec.MultiSet.include(k);
    rec.MultiPro = r.pro;
    for (const QString& mode : {QString(), QString(oModi->GetModeCode(u"CW"_s)), QString(oModi->GetModeCode(u"SSB"_s))}) {
      // Only the rules with MultiPro 2 are also counted for CW and SSB alone; the others run once,
      // without a mode.
      if (r.pro != 2 && !mode.isEmpty()) continue;
      *multies = {};
      // The table walk comes first, while no rows are held, and gives the values to compare with.
      const std::vector<Counted> walked = countAll(mode);
      const std::vector<QString> walkedLists = lists();
      const std::int32_t foundA01 = count(mt::dok, u'b', u"A01"_s, mode);
      const std::int32_t foundZ99 = count(mt::dok, u'c', u"Z99"_s, mode);
      *multies = {};
      std::vector<Counted> held;
      {
        // The rows are not passed to countAll: they serve the counts simply by being alive. The
        // inner block ends their life before the next round walks the table again.
        const multipliers::HeldRows rows(log, &window, rec, allKinds);
        // Stops here if the rows cannot be used, since the comparisons below would then say
        // nothing about them.
        ASSERT_TRUE(rows.usable());
        held = countAll(mode);
        // A test of one value while the rows are held searches the table.
        EXPECT_EQ(count(mt::dok, u'b', u"A01"_s, mode), foundA01);
        EXPECT_EQ(count(mt::dok, u'c', u"Z99"_s, mode), foundZ99);
      }
      // Position i stands for band i / 12 and kind i % 12: 13 is the DOK count on band c.
      for (std::size_t i = 0; i < walked.size(); ++i)
        EXPECT_EQ(held[i], walked[i]) << "band " << bands[qsizetype(i / allKinds.size())].toLatin1() << " kind "
                                      << int(allKinds[i % allKinds.size()]) << " mode " << mode.toStdString();
      const std::vector<QString> heldLists = lists();
      for (std::size_t i = 0; i < walkedLists.size(); ++i)
        EXPECT_EQ(heldLists[i], walkedLists[i]) << "entry " << i;
    }
  }
  // Once the rows are let go, the counts walk the table again and find a
  // contact stored since.
  rec.MultiSet = {mt::dok};
  // The last rule left 2 here, which would count per band and mode.
  rec.MultiPro = 0;
  setTyp('x');
  const std::int32_t before = count(mt::dok, u'e', {}, {}, true);
  // No contact on band e has the DOK C33 yet, so the new one must raise the count by exactly one.
  storeDok(u'e', u"DL4MM"_s, u"C33"_s);
  EXPECT_EQ(count(mt::dok, u'e', {}, {}, true), before + 1);
}

}  // namespace
}  // namespace qy::test
