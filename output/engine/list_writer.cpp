/*
 * Maps an output target to its format's constant table of functions, handed out by reference, so
 * callers own nothing.
 */
#include "output/engine/list_writer.h"

namespace qy {

const ListWriter& listWriter(enumPrinterContest target) {
  switch (target) {
    case ePrinterContest_STF:
      return stfListWriter;
    case ePrinterContest_ADIF:
      return adifListWriter;
    case ePrinterContest_Cabrillo:
      return cabrilloListWriter;
    case ePrinterContest_EDI:
      return ediListWriter;
    case ePrinterContest_CSV_UKW:
      return vhfCsvListWriter;
    // A target added without its own case also gets the text list.
    default:
      return textListWriter;
  }
}

}  // namespace qy
