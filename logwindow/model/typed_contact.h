#pragma once
// The contact being typed beside its record: the locks that keep the
// change handlers quiet while the model writes the entry, what the
// operator typed by hand over the call tables, the contact before it, and
// the serial numbers the next stored contact takes. The contest log model
// owns it and writes it; others read it.

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>

#include "contest/records/multi_typ.h"

namespace qy {

struct TypedContact {
  // How the entry was prepared (preeingabe's wie).
  std::uint8_t ewie = 0;

  // Locks: set while the model writes the call, the reports or the name,
  // so that their change handlers stay quiet.
  bool CallChangeSperre = false;
  bool RSTChangeSperre = false;
  bool namechangesperre = false;
  bool inNameChange = false;
  // The placeholder call "DL0" stands in the record for the multiplier
  // test of an exchange typed before the call.
  bool leercall = false;

  // Name, QTH and locator the operator typed, kept over the call tables.
  bool enamemanuell = false;
  bool eqthmanuell = false;
  QString manuellloc;
  // The received exchange parts 2 to 4 the operator typed into: his own
  // for this contact. A part the log or the call tables filled in belongs
  // to the call it was filled for and goes when another call replaces it.
  std::array<bool, 3> partTyped{};
  QString wagCallname;
  QString wagCallQTH;

  // The contact before: its call and country, date and time.
  QString AltCall;
  QString altdxcc;
  std::int32_t AltDatum = -1;
  std::int32_t altzeit = -1;

  // The serial numbers over the log, on the band and in the mode, and the
  // QSL state, that the contact takes when stored.
  std::int32_t aktlfdnummer = 0;
  std::int32_t aktnraufband = 0;
  std::int32_t aktnraufmode = 0;
  QChar aktqsls;
  // The number a sent part of a serial kind takes: over the log, on the
  // band or in the mode.
  std::int32_t serialNumber(int kind) const {
    return kind == multiTyp::serialOverLog   ? aktlfdnummer
           : kind == multiTyp::serialPerBand ? aktnraufband
                                             : aktnraufmode;
  }
  // The operator typed the sent serial number: the save keeps it.
  bool ownNumberTyped = false;
  // The operator began the contact (the first key in its call): the
  // numbers the entry shows stay put, held in the log, until the contact
  // is stored with them or the entry is emptied.
  bool begun = false;
  // The log refused the hold (its table of holds is a file's that cannot
  // be written): the entry shows its numbers unheld, the only ones its
  // operator has to send, and the save keeps them.
  bool unheld = false;
  // The numbers the entry shows are to be held (the first key, a band or
  // mode change, a hold lost): the hold timer takes them; once they are
  // held it goes on ticking to watch them.
  bool toHold = false;
  // The contact is an imported record, which takes the log's next numbers
  // when it is stored.
  bool imported = false;
  // The sent exchange came from an imported file, as it was sent: the save
  // keeps it and does not put its own serial numbers into it.
  bool sentExchangeFromFile = false;
  // The time follows the clock.
  bool zeitauto = false;
};

}  // namespace qy
