/*
 * Describes the output services as one named, ordered list that ties global pointers such as
 * Printer and oAlleRout to their classes. Two objects local to the file, the output command and
 * the notes editor, are hooked in as OutputJobs and MemoEditor.
 */
#include "output/output_layer.h"

#include "output/alle_rout.h"
#include "output/output_command.h"
#include "output/printing/liste_druck.h"
#include "output/printing/print_ss.h"
#include "output/tools/kalkloc.h"
#include "output/tools/memo_editor.h"
#include "output/tools/tools_fkt.h"
#include "output/tools/zeile_eing.h"
#include "platform/widgets/printer.h"

namespace qy {
namespace {
// The configuration's output jobs run through the output command.
OutputCommand outputCommand;
// The notes of the contest services open in the notes editor.
ToolsMemoEditor memoEditor;

}  // namespace

using namespace services;

// The entry with EntfernePreloads works through oToolsFkt, so it may run only while that object
// exists; keep it next to the entry that owns TToolsFkt when the list is rearranged.
const ServiceLayer outputLayer{"output",
                               {owned<TPrinter>(Printer),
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
