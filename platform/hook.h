#pragma once
// One registry for implementations that a higher folder (or a test)
// installs behind an interface that a lower folder declares: the lower
// folder calls Hook<Interface>::get() and never sees who answers.
//
// Interfaces with defaults of their own (not abstract) answer with those
// until something is installed; for abstract ones, callers ask installed()
// and handle nullptr themselves. The registry does not own what is
// installed.

#include <type_traits>

namespace qy {

template <class Interface>
class Hook {
 public:
  // The installed implementation, or nullptr.
  static Interface* installed() { return slot(); }

  // Installs impl (not owned); nullptr restores the defaults.
  static void install(Interface* impl) { slot() = impl; }

  // The installed implementation, or the interface's own defaults.
  static Interface& get()
    requires(!std::is_abstract_v<Interface>)
  {
    static Interface defaults;
    Interface* impl = slot();
    return impl ? *impl : defaults;
  }

  // Installs impl for the lifetime of the scope, then puts back what was
  // installed before.
  class Scope {
   public:
    explicit Scope(Interface* impl) : previous_(slot()) { slot() = impl; }
    ~Scope() { slot() = previous_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    Interface* previous_;
  };

 private:
  static Interface*& slot() {
    static Interface* impl = nullptr;
    return impl;
  }
};

}  // namespace qy
