#pragma once
// A reference to a component that becomes nullptr when the component is
// destroyed (through the component's free notification), for holders that
// are not components themselves.
//
//   qy::ComponentRef<TWinControl> locked(form);
//   ...
//   if (locked) locked->EnableRedraw();

#include <memory>

#include "platform/widgets/component.h"

namespace qy {

template <class T>
class ComponentRef {
 public:
  ComponentRef() = default;
  explicit ComponentRef(T* target) { reset(target); }
  ComponentRef& operator=(T* target) {
    reset(target);
    return *this;
  }

  void reset(T* target = nullptr) {
    if (watch_->target) watch_->RemoveFreeNotification(watch_->target);
    watch_->target = target;
    if (target) watch_->FreeNotification(target);
  }
  T* get() const { return static_cast<T*>(watch_->target); }
  T* operator->() const { return get(); }
  operator T*() const { return get(); }

 private:
  struct Watch : TComponent {
    Watch() : TComponent(nullptr) {}
    void Notification(TComponent* component, TOperation operation) override {
      if (operation == opRemove && component == target) target = nullptr;
    }
    TComponent* target = nullptr;
  };
  std::unique_ptr<Watch> watch_ = std::make_unique<Watch>();
};

}  // namespace qy
