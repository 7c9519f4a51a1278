#include "output/output_layer.h"

#include "output/alle_rout.h"
#include "output/output_command.h"
#include "output/printing/liste_druck.h"
#include "output/printing/print_ss.h"
#include "output/tools/tools_fkt.h"
#include "platform/widgets/printer.h"

namespace qy {
namespace {
// The configuration's output jobs run through the output command.
OutputCommand outputCommand;

void startOutput() {
  Printer = new TPrinter;
  oAlleRout = new TAlleRout;
  Hook<OutputJobs>::install(&outputCommand);
  oPrintSS = new TPrintSS;
  oToolsListeDruckFkt = new TToolsListeDruckFkt;
  oToolsFkt = new TToolsFkt;
}

void stopOutput() {
  if (oToolsFkt) oToolsFkt->EntfernePreloads();
  delete oToolsFkt;
  oToolsFkt = nullptr;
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
