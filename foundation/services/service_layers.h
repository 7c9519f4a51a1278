#pragma once
// Start-up and shutdown of the process-wide service objects (oStrings,
// oDates, oSetups, ...). Each subsystem folder exposes one ServiceLayer: a
// list of steps that start() runs in order and stop() undoes in reverse, so
// a layer reads as the list of what it creates. The program starts the
// layers of all folders in building order; tests start the layers their
// folder needs through the same calls, so no state leaks from one test into
// the next.

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/hook.h"

namespace qy::services {

// One step of a layer: `up` runs when the layer starts, `down` when it stops.
// Either may be empty.
struct Step {
  std::function<void()> up;
  std::function<void()> down;
};

// Creates the service object that `global` points at, and deletes it again.
template <class Object, class Held = Object>
Step owned(Held*& global) {
  return {[&global] { global = new Object; },
          [&global] {
            delete global;
            global = nullptr;
          }};
}

// Installs `object` behind Interface, and takes it out again.
template <class Interface>
Step hooked(Interface* object) {
  return {[object] { Hook<Interface>::install(object); }, [] { Hook<Interface>::install(nullptr); }};
}

// Installs the object that an earlier step created in `global`.
template <class Interface, class Object>
Step hookedOwned(Object*& global) {
  return {[&global] { Hook<Interface>::install(global); }, [] { Hook<Interface>::install(nullptr); }};
}

class ServiceLayer {
 public:
  ServiceLayer(const char* name, std::initializer_list<Step> steps) : name(name), steps_(steps) {}

  const char* name;

  void start() const {
    for (const Step& step : steps_)
      if (step.up) step.up();
  }
  void stop() const {
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step)
      if (step->down) step->down();
  }

 private:
  std::vector<Step> steps_;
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
