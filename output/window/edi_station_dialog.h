#pragma once
// The station data form behind the EDI writer's station check: the station
// goes into the form Tuhfteilnehmer, the operator checks it, and what the
// form then holds comes back. Installed by the output layer.

#include "output/formats/edi_station.h"

namespace qy {

class EdiStationForm : public EdiStationDialog {
 public:
  bool check(EdiStation& station) const override;
};

}  // namespace qy
