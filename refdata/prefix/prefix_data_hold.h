#pragma once
// The prefix data held at one state for a run of call lookups over a whole
// log (a count, the full road): the shipped reference data read in one
// snapshot, and the change stamps of the prefix tables and the day asked
// once, so that no lookup takes a lock, asks a database whether another
// connection committed or reads the clock. While it lives this program
// writes no prefix table.

#include "refdata/prefix/db_prefix.h"
#include "storage/database/reference_data_hold.h"

namespace qy {

struct PrefixDataHold {
  ReferenceDataHold referenceData;
  TdbPrefix::StateHeld lookups;
};

}  // namespace qy
