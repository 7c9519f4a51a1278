#pragma once
// A band/time window of a contest: a period and the bands worked in it.

#include <QChar>
#include <QString>

#include "foundation/records/one_based_array.h"

struct TBandBisZeit {
  QString Datumvon;  // "dd.mm.yyyy"
  QString Datumbis;  // "dd.mm.yyyy"; empty: the same day as Datumvon
  QString zeitvon;   // "hh:mm:ss"
  QString zeitbis;
  qy::OneBasedArray<QChar, 10> band;  // band codes from entry 1 on; empty entries are 0
};
