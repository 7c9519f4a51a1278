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

void startOutput() {
  Printer = new TPrinter;
  oAlleRout = new TAlleRout;
  Hook<OutputJobs>::install(&outputCommand);
  oPrintSS = new TPrintSS;
  oToolsListeDruckFkt = new TToolsListeDruckFkt;
  oToolsZeileEingFkt = new TToolsZeileEingFkt;
  oToolKalkLocFkt = new TToolKalkLocFkt;
  oToolsFkt = new TToolsFkt;
  oToolsMemoFkt = new TToolsMemoFkt;
  Hook<MemoEditor>::install(&memoEditor);
}

void stopOutput() {
  Hook<MemoEditor>::install(nullptr);
  delete oToolsMemoFkt;
  oToolsMemoFkt = nullptr;
  if (oToolsFkt) oToolsFkt->EntfernePreloads();
  delete oToolsFkt;
  oToolsFkt = nullptr;
  delete oToolKalkLocFkt;
  oToolKalkLocFkt = nullptr;
  delete oToolsZeileEingFkt;
  oToolsZeileEingFkt = nullptr;
  delete oToolsListeDruckFkt;
  oToolsListeDruckFkt = nullptr;
  delete oPrintSS;
  oPrintSS = nullptr;
  Hook<OutputJobs>::install(nullptr);
  delete oAlleRout;
  oAlleRout = nullptr;
  delete Printer;
  Printer = nullptr;
}
}  // namespace

const services::ServiceLayer outputLayer{"output", &startOutput, &stopOutput};
}  // namespace qy
