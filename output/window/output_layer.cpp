#include "output/window/output_layer.h"

#include "output/engine/alle_rout.h"
#include "output/printing/liste_druck.h"
#include "output/printing/print_ss.h"
#include "output/tools/kalkloc.h"
#include "output/tools/memo_editor.h"
#include "output/tools/tools_fkt.h"
#include "output/tools/zeile_eing.h"
#include "output/window/edi_station_dialog.h"
#include "output/window/output_command.h"
#include "output/window/output_devices.h"
#include "platform/widgets/printer.h"

namespace qy {
namespace {
// The configuration's output jobs run through the output command.
OutputCommand outputCommand;
// The notes of the contest services open in the notes editor.
ToolsMemoEditor memoEditor;
// The engine prints on the printer object, asks for its files through the
// file service and shows the EDI station data in their form.
PrinterPaper printerPaper;
SaveFileDialog saveFileDialog;
EdiStationForm ediStationForm;

}  // namespace

using namespace services;

const ServiceLayer outputLayer{"output",
                               {owned<TPrinter>(Printer),
                                hooked<OutputPaper>(&printerPaper),
                                hooked<OutputFileDialog>(&saveFileDialog),
                                hooked<EdiStationDialog>(&ediStationForm),
                                owned<TAlleRout>(oAlleRout),
                                hooked<OutputJobs>(&outputCommand),
                                owned<TPrintSS>(oPrintSS),
                                owned<TToolsListeDruckFkt>(oToolsListeDruckFkt),
                                owned<TToolsZeileEingFkt>(oToolsZeileEingFkt),
                                owned<TToolKalkLocFkt>(oToolKalkLocFkt),
                                owned<TToolsFkt>(oToolsFkt),
                                {{}, [] { oToolsFkt->EntfernePreloads(); }},
                                owned<TToolsMemoFkt>(oToolsMemoFkt),
                                hooked<MemoEditor>(&memoEditor)}};
}  // namespace qy
