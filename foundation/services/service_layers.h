#pragma once
// Start-up and shutdown of the process-wide service objects (oStrings,
// oDates, oSetups, ...). Each subsystem folder exposes one ServiceLayer whose
// start() creates its services in a fixed order and whose stop() destroys
// them in reverse. The program starts the layers of all folders in building
// order; tests start the layers their folder needs through the same calls,
// so no state leaks from one test into the next.

#include <initializer_list>

namespace qy::services {

struct ServiceLayer {
  const char* name;
  void (*start)();
  void (*stop)();
};

// Starts each layer in order. Layers already running are left alone, so a
// test may ask for a layer that another scope has started.
void startLayers(std::initializer_list<const ServiceLayer*> layers);

// Stops every running layer in reverse start order.
void stopAllLayers();

// Keeps the given layers running for the lifetime of the scope.
class ServicesScope {
 public:
  ServicesScope(std::initializer_list<const ServiceLayer*> layers) { startLayers(layers); }
  ~ServicesScope() { stopAllLayers(); }
  ServicesScope(const ServicesScope&) = delete;
  ServicesScope& operator=(const ServicesScope&) = delete;
};

}  // namespace qy::services
