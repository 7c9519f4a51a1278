#pragma once
// What the call analysis, the call lookup and the choice of an entity read
// of a logged contact. The log book's record object provides it; callers
// that have no contact pass nullptr.

#include <QString>
#include <cstdint>

namespace qy {

class ContactFields {
 public:
  // Log-book field numbers read here.
  static constexpr std::uint8_t Date = 1;  // "dd.mm.yyyy"
  static constexpr std::uint8_t Call = 2;
  static constexpr std::uint8_t Dxcc = 3;  // entity prefix stored with the contact
  static constexpr std::uint8_t Name = 19;
  static constexpr std::uint8_t Qth = 20;

  virtual ~ContactFields() = default;
  // The text of log-book field Wert of the current contact.
  virtual QString LbGet(std::uint8_t Wert) const = 0;
};

}  // namespace qy
