#pragma once
// The translation between the two stored settings records and the running
// program. The load copies the stored values into oSetups and into the
// settings that other services keep (UTC offsets of the date service, the
// font-scaling switch, the list colours, the call-suffix table and choice
// switch of oPrefix, the mode lists of oModi, the language byte) and looks
// up the labels of the two district fields from the own call's DXCC entity.
// The store writes every mapped field back into the records it is given and
// leaves every other byte as it is.
//
// The records hold the password of an outside call lookup service in the
// clear (the layout is shared with the suite's other programs): nothing here
// writes record contents or settings to a trace, a log or a message.

#include "settings/records/setup_qy.h"
#include "settings/records/setup_qy_zus.h"

// Needs the foundation, reference-data and settings services; the own-call
// lookup opens the prefix table.
void SetupNachGlobal(const TSetupQy& qy, const TSetupQyZus* zus);
// flag is not used.
void GlobalNachSetup(TSetupQy& qy, TSetupQyZus* zus, bool flag);
