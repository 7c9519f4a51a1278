#include "output/output_layer.h"

#include "output/alle_rout.h"
#include "output/output_command.h"
#include "platform/widgets/printer.h"

namespace qy {
namespace {
// The configuration's output jobs run through the output command.
OutputCommand outputCommand;

void startOutput() {
  Printer = new TPrinter;
  oAlleRout = new TAlleRout;
  Hook<OutputJobs>::install(&outputCommand);
}

void stopOutput() {
  Hook<OutputJobs>::install(nullptr);
  delete oAlleRout;
  oAlleRout = nullptr;
  delete Printer;
  Printer = nullptr;
}
}  // namespace

const services::ServiceLayer outputLayer{"output", &startOutput, &stopOutput};
}  // namespace qy
