#pragma once
// The records of an ADIF file of another log book imported into the open
// contest log, without the dialog: each record read into its contact
// (foundation/adif/adif_contact.h) and typed into the entry, then taken
// through the road of a typed contact (call check, multiplier test,
// pre-save check, save). The file is read and its tags assigned by
// adif_import_reader.h.
//
//   AdifImportCounts z = importAdif(model, *file.tsadifdatei, right, true, true);
//   oMessages->vqHinweis({}, {}, z.message(), false);

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "logwindow/model/adif_import_message.h"

namespace qy {

class ContestLogModel;

// Imports one record through the entry of model as a typed contact;
// raises read and at most one refusal counter, or imported when it was
// stored. A refused record leaves nothing in the entry for the next one:
// the entry is cleared on the band, mode and frequency it had before.
void ImportEinQSOADIF(ContestLogModel& model, const QString& s, bool modebandcheck, bool datumzeitcheck,
                      AdifImportCounts& counts, const QStringList& tsadiffelder);
// The same with the record read and the assignment read once for the
// whole file.
void ImportEinQSOADIF(ContestLogModel& model, const AdifRecord& s, bool modebandcheck, bool datumzeitcheck,
                      AdifImportCounts& counts, const AdifFieldMap& fieldMap);

// Told after each record of an import: the records done and the file's
// records. False stops the import there; what was stored stays.
using AdifProgress = std::function<bool(int done, int total)>;

// Imports every record in file order, with the clock stopped and the call
// checked at once on each change; both are back as before afterwards.
AdifImportCounts importAdif(ContestLogModel& model, const std::vector<AdifRecord>& records,
                            const QStringList& tsadiffelder, bool modebandcheck, bool datumzeitcheck,
                            const AdifProgress& progress = {});

}  // namespace qy
