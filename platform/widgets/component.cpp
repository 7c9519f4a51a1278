/*
 * Keeps the tree of owners and the links between components that watch each other. A link stands
 * in the lists of both sides, so either may go first. A dying component tells its watchers, then
 * frees what it owns, then leaves its owner.
 */
#include "platform/widgets/component.h"

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->insertComponent(this);
}

TComponent::~TComponent() {
  destroying_ = true;
  // The link is cut on both sides before the call, as Notification may change the lists. Only the
  // TComponent part of this object is left here: a receiver may compare the pointer but not use it
  // as its former class.
  while (!freeNotifies_.isEmpty()) {
    TComponent* other = freeNotifies_.takeLast();
    other->freeNotifies_.removeAll(this);
    if (!other->destroying_) other->Notification(this, opRemove);
  }
  DestroyComponents();
  if (owner_) owner_->removeComponent(this);
}

TComponent* TComponent::FindComponent(const QString& name) const {
  if (name.isEmpty()) return nullptr;
  for (TComponent* component : components_)
    if (component->Name().compare(name, Qt::CaseInsensitive) == 0) return component;
  return nullptr;
}

void TComponent::Free() {
  if (!destroying_) BeforeDestruction();
  delete this;
}

// The loop ends because each component freed takes itself out of the list in its destructor.
void TComponent::DestroyComponents() {
  while (!components_.isEmpty()) components_.last()->Free();
}

void TComponent::FreeNotification(TComponent* other) {
  if (!other || other == this) return;
  if (!freeNotifies_.contains(other)) freeNotifies_.append(other);
  if (!other->freeNotifies_.contains(this)) other->freeNotifies_.append(this);
}

void TComponent::RemoveFreeNotification(TComponent* other) {
  if (!other) return;
  freeNotifies_.removeAll(other);
  other->freeNotifies_.removeAll(this);
}

void TComponent::Notification(TComponent*, TOperation) {}

void TComponent::insertComponent(TComponent* component) {
  component->owner_ = this;
  components_.append(component);
}

void TComponent::removeComponent(TComponent* component) {
  components_.removeAll(component);
  component->owner_ = nullptr;
  if (!destroying_) Notification(component, opRemove);
}
