/*
 * Hands the string service's word tests on to the global call, band, mode and locator objects,
 * which are looked up at each call, so the static object may exist before they do.
 */
#include "refdata/entities/reference_word_tests.h"

#include "refdata/bands/baender.h"
#include "refdata/locator/locator.h"
#include "refdata/modes/modi.h"
#include "refdata/prefix/call_analyser.h"

namespace qy {
namespace {

class RefdataWordTests : public ReferenceWordTests {
 public:
  std::uint8_t callWord(enumStrTest e, const QString& word, QString& sresult) const override {
    // With false the entity and prefix tests open no database of their own.
    return oPrefix->strTest(e, word, sresult, false);
  }
  std::uint8_t bandWord(const QString& word, QString& sresult) const override {
    return oBaender->strTest(word, sresult);
  }
  std::uint8_t modeWord(bool codes, const QString& word, QString& sresult) const override {
    return oModi->strTest(codes, word, sresult);
  }
  bool isLocator(const QString& word) const override { return oLocator->CheckLocPrim(word); }
};

RefdataWordTests wordTests;

}  // namespace

ReferenceWordTests& refdataWordTests() { return wordTests; }

}  // namespace qy
