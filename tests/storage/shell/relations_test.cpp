// Relations between drivers: following links on reads, refusing double
// links and deletes of referenced records, and walking relations.

#include "foundation/strings/vqstrings.h"
#include "storage/isam/shell_internals.h"
#include "tests/storage/shell/shell_test_support.h"

namespace qy::test::shell {
namespace {

using namespace Qt::StringLiterals;

// The dependent table: key 1 the name, key 2 the link and the name (its
// derived key), key 3 the second link and the name.
QString dependentKey(const void* record, int keyNr) {
  // The link stands in front of the name, so the records that belong to one number lie together in
  // the key and can be found by the number alone. The name behind it keeps the keys of several
  // dependents apart.
  const auto* r = static_cast<const ShellRec*>(record);
  const QString name = shellKey(record, 1);
  if (keyNr == 1) return name;
  return oStrings->LongToKey(keyNr == 2 ? r->link : r->link2) + name;
}

// Three countries with the numbers 1 to 3 and three addresses: A links to 1, B to 0, meaning no
// link, and C to 2. Each test sets up the relations it needs.
class ShellRelations : public ShellTest {
 protected:
  void SetUp() override {
    start();
    laender = driver(u"LAENDER"_s);
    for (const auto& [name, nr] : {std::pair{"DL", 1}, {"F", 2}, {"OE", 3}})
      ASSERT_EQ(add(*laender, shellRec(name, name, nr)), 0);
    adressen = driver(u"ADRESSEN"_s);
    // The key function and the longer keys must be in place before the first record is added. The
    // length 15 is 5 for the number and 10 for the name. The file is then created with this
    // layout.
    adressen->UserBuildKey = &dependentKey;
    adressen->IFDDefineKey(2, 15, true);
    adressen->IFDDefineKey(3, 15, true);
    adressen->IFDCreateFile();
    for (const auto& [name, link] : {std::pair{"A", 1}, {"B", 0}, {"C", 2}})
      ASSERT_EQ(add(*adressen, shellRec(name, "", 0, link)), 0);
  }
  void TearDown() override {
    // The dependent driver goes first, since a driver that others still relate to is not released.
    adressen.reset();
    laender.reset();
  }
  void findCountry(std::int32_t nr) { laender->IFDFindRec(3, qy::isam::NumberKey(nr)); }

  DriverPtr laender;
  DriverPtr adressen;
};

TEST_F(ShellRelations, ReadsFollowTheLinkAndAFailedLinkKeepsTheRead) {
  // The relation joins the link field in the work buffer of the addresses with key 3 of the
  // countries. The 2 names the derived key, and the last argument switches on following, so each
  // read of an address also reads its country.
  adressen->IFDSetRelationDriver(laender.get(), 3, work(*adressen).link, 2, true);
  ASSERT_EQ(IFDErrorClass, 0);
  adressen->IFDFindRec(1, "A");
  EXPECT_EQ(IFDErrorClass, 0);
  EXPECT_EQ(laender->IFDGetLastLinkOp(), LinkOk);
  EXPECT_STREQ(work(*laender).name, "DL");

  // The countries stand on OE before the read. That they still do afterwards shows that link 0
  // left their buffer alone.
  laender->IFDGetRecByRefNr(3);
  adressen->IFDFindRec(1, "B");  // link 0: nothing to read
  EXPECT_EQ(laender->IFDGetLastLinkOp(), LinkNotReq);
  EXPECT_STREQ(work(*laender).name, "OE");

  findCountry(2);
  laender->IFDDeleteRec(IPNone);
  ASSERT_EQ(IFDErrorClass, 0);
  // C links to 2, which was just deleted. The address itself is read without error; the failed
  // link shows in IFDMaxLinkOp and in the link result of the countries, which callers have to look
  // at separately.
  adressen->IFDFindRec(1, "C");
  EXPECT_EQ(IFDErrorClass, 0);
  EXPECT_STREQ(work(*adressen).name, "C");
  EXPECT_EQ(IFDMaxLinkOp, LinkFailed);
  EXPECT_EQ(laender->IFDGetLastLinkOp(), LinkFailed);

  // With the check on, an add must name an existing record.
  adressen->IFDSetCheckRelations(true);
  // Link 2 points to the deleted country and is refused, while link 3 still exists.
  EXPECT_EQ(add(*adressen, shellRec("D", "", 0, 2)), 1);
  EXPECT_EQ(IFDLastErrorKind(), 6);
  EXPECT_EQ(add(*adressen, shellRec("D", "", 0, 3)), 0);
}

TEST_F(ShellRelations, AReferencedRecordIsNotDeleted) {
  // The 0 means that no derived key is given. Without one the countries cannot look up their
  // dependents, so the check on delete cannot be switched on until the relation is set again with
  // key 2.
  adressen->IFDSetRelationDriver(laender.get(), 3, work(*adressen).link, 0, false);
  raised([&] { laender->IFDSetCheckDepExOnDelete(true); });
  EXPECT_EQ(errors(), std::vector<std::int32_t>{28751});  // no derived key
  adressen->IFDRemoveRelationDriver(laender.get());

  adressen->IFDSetRelationDriver(laender.get(), 3, work(*adressen).link, 2, false);
  laender->IFDSetCheckDepExOnDelete(true);
  ASSERT_EQ(IFDErrorClass, 0);
  findCountry(1);
  EXPECT_EQ(laender->IFDDependentExist(), adressen.get());
  findCountry(1);
  laender->IFDDeleteRec(IPNone);
  EXPECT_EQ(IFDErrorClass, 1);
  EXPECT_EQ(IFDLastErrorKind(), 9);
  EXPECT_EQ(laender->IFDUsedRecs(), 3);
  // OE has the number 3, to which no address links, so this delete goes through and leaves two
  // countries.
  findCountry(3);
  laender->IFDDeleteRec(IPNone);
  EXPECT_EQ(IFDErrorClass, 0);
  EXPECT_EQ(laender->IFDUsedRecs(), 2);
  // A driver others relate to is not released.
  EXPECT_EQ(raised([&] { laender->Destroy(); }).ErrorClass, 5);
  EXPECT_EQ(errors(), std::vector<std::int32_t>{28723});
}

TEST_F(ShellRelations, AutomaticLinksNeverReachADriverTwice) {
  auto owner = driver(u"A"_s);
  auto b = driver(u"B"_s);
  auto c = driver(u"C"_s);
  auto d = driver(u"D"_s);
  IFDriver& a = *owner;
  // A leads to B and C, and B leads to D. A link from C to D would bring a read of A to D by two
  // ways, and both would fill the same work buffer; it is refused.
  a.IFDSetRelationDriver(b.get(), 3, work(a).link, 0, true);
  a.IFDSetRelationDriver(c.get(), 3, work(a).link2, 0, true);
  b->IFDSetRelationDriver(d.get(), 3, work(*b).link, 0, true);
  ASSERT_EQ(IFDErrorClass, 0);
  EXPECT_EQ(raised([&] { c->IFDSetRelationDriver(d.get(), 3, work(*c).link, 0, true); }).ErrorClass,
            5);
  EXPECT_EQ(errors(), std::vector<std::int32_t>{28720});
  // The refused relation must leave no trace: C still has no partner.
  EXPECT_EQ(c->IFDGetNextRelationDriver(nullptr), nullptr);
  // This would close a circle from A over B back to A, which a read could follow without end.
  raised([&] { b->IFDSetRelationDriver(&a, 3, work(*b).link2, 0, true); });
  EXPECT_EQ(errors(), std::vector<std::int32_t>{28720});
  // Without following, the link is allowed.
  c->IFDSetRelationDriver(d.get(), 3, work(*c).link, 0, false);
  EXPECT_EQ(IFDErrorClass, 0);
  // The way from A to D is cut at its last link, so B is returned, and B no longer follows its
  // relation to D.
  EXPECT_EQ(a.IFDCutAutoRelation(d.get()), b.get());
  EXPECT_FALSE(b->IFDGetRelationDriverLinkOption(d.get()));
  // A relation to the driver itself or one whose key is not the number.
  raised([&] { d->IFDSetRelationDriver(d.get(), 3, work(*d).link, 0, false); });
  EXPECT_EQ(errors(), std::vector<std::int32_t>{28734});
  raised([&] { d->IFDSetRelationDriver(b.get(), 1, work(*d).link, 0, false); });
  EXPECT_EQ(errors(), std::vector<std::int32_t>{28753});
  // The relations are taken off first, since otherwise the drivers could not be released at the
  // end of the test.
  for (auto* dependent : {b.get(), c.get(), &a}) dependent->RemoveRelationDriverList();
}

TEST_F(ShellRelations, RelatednessEndsOnACycle) {
  auto b = driver(u"B"_s);
  auto c = driver(u"C"_s);
  // B and C relate to each other, which is allowed here because neither link is followed on
  // reading.
  b->IFDSetRelationDriver(c.get(), 3, work(*b).link, 0, false);
  c->IFDSetRelationDriver(b.get(), 3, work(*c).link, 0, false);
  c->IFDSetRelationDriver(laender.get(), 3, work(*c).link2, 0, false);
  ASSERT_EQ(IFDErrorClass, 0);
  EXPECT_TRUE(b->IFDIsRelated(laender.get()));
  // This is the harder case: nothing leads to the addresses, so the search has to go through the
  // whole circle and still stop.
  EXPECT_FALSE(b->IFDIsRelated(adressen.get()));
  // The countries have a dependent and no relation of their own. The addresses have no relation
  // either, but nothing depends on them, so they do not count as a root.
  EXPECT_TRUE(laender->IFDIsRootDriver());
  EXPECT_FALSE(adressen->IFDIsRootDriver());
  EXPECT_EQ(laender->IFDGetNextDependentDriver(nullptr), c.get());
  // In a circle each driver is still needed by the other, so both lists have to be emptied before
  // either driver is released.
  b->RemoveRelationDriverList();
  c->RemoveRelationDriverList();
}

}  // namespace
}  // namespace qy::test::shell
