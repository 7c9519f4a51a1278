#pragma once
// The options and list kinds of the log field catalogue and field lists
// (TdbProject, field_catalogue.cpp and field_lists.cpp), and what their
// grouped-choice helpers see of a combo box.

#include <QStringList>
#include <cstdint>

#include "foundation/records/set_of.h"

// Options of the field names (bit n for value n).
enum enumProjectFeldOptions : std::uint8_t {
  eProjectFeldKlein,            // capitalised
  eProjectFeldADIF,             // ADIF names
  eProjectFeldSpalten,          // column headings: also "CN" (58) and "LN" (67)
  eProjectFeldMitPunkt,         // padded with "." to the field's width
  eProjectFeldMitGruppen,       // lists grouped under headings
  eProjectFeldMitNr,            // list entries with their numbers
  eProjectFeldAuchUnsichtbare,  // no effect
  eProjectFeldSQL,              // column names of the log-book tables
};
using enumsetProjectFeldOptions = qy::SetOf<enumProjectFeldOptions, eProjectFeldSQL + 1>;

// The list kinds of the log windows; 14 to 16 are the award-status lists.
enum enumLbWas : std::uint8_t {
  eLbLog,
  eLbQSO,
  eLbQSO2,
  eLbExpLog,
  eLbExpQSO,
  eLbExpQSO2,
  eLbLog2,
  eLbLogLCS,
  eLbQsoEing,
  eLbLabelLog,
  eLbLabelQSO,
  eLbFiGesamt,
  eLbFiVorauswahl,
  eLbFiAuswahl,
  eLbFiEingereicht,
  eLbFiBestaetigt,
  eLbFiGesperrt,
  eLbDXAW,
  eLbUndo,
};

namespace qy {
// A combo box as the grouped-choice helpers see it: its item texts and its
// selected item (-1: none).
class ChoiceBox {
 public:
  virtual ~ChoiceBox() = default;
  virtual QStringList items() const = 0;
  virtual int itemIndex() const = 0;
  virtual void setItemIndex(int index) = 0;
};
}  // namespace qy
