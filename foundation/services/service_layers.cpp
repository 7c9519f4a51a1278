/*
 * Starts layers in the given order and stops them in reverse, using one process-wide list of
 * running layers.
 */
#include "foundation/services/service_layers.h"

#include <algorithm>
#include <vector>

namespace qy::services {
namespace {
std::vector<const ServiceLayer*>& running() {
  static std::vector<const ServiceLayer*> layers;
  return layers;
}
}  // namespace

void startLayers(std::initializer_list<const ServiceLayer*> layers) {
  for (const ServiceLayer* layer : layers) {
    if (std::find(running().begin(), running().end(), layer) != running().end()) continue;
    layer->start();
    // Listed after start() returns, so a layer whose start throws is not stopped later.
    running().push_back(layer);
  }
}

void stopAllLayers() {
  while (!running().empty()) {
    const ServiceLayer* layer = running().back();
    running().pop_back();
    layer->stop();
  }
}

}  // namespace qy::services
