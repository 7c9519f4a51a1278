#pragma once
// The word tests that the string service hands to the reference data:
// calls, prefixes and entities, bands, modes and locators. The reference-data
// folder sits above the foundation and installs its implementation at
// start-up. Until then, and in tests of the lower folders, the defaults below
// recognise nothing.

#include <QString>
#include <cstdint>

#include "foundation/strings/word_test_kinds.h"

#include "platform/hook.h"

namespace qy {

class ReferenceWordTests {
 public:
  virtual ~ReferenceWordTests() = default;
  // A call, prefix or entity word (kinds eStrCall, eStrDXCC, eStrDXCC3,
  // eStrDXCC4, eStrPrefix) without looking it up in the prefix tables.
  virtual std::uint8_t callWord(enumStrTest e, const QString& word, QString& sresult) const;
  // A band term; sresult the band code or codes.
  virtual std::uint8_t bandWord(const QString& word, QString& sresult) const;
  // A mode term; sresult the mode name, or with codes the mode codes.
  virtual std::uint8_t modeWord(bool codes, const QString& word, QString& sresult) const;
  // Whether word is a valid locator of 4 or 6 characters.
  virtual bool isLocator(const QString& word) const;
};

}  // namespace qy
