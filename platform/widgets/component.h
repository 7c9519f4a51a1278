#pragma once
// Components: objects with a name, a tag and an owner. The owner keeps a
// list of the components it owns and destroys them when it is destroyed
// (last created first). A component destroyed earlier leaves its owner's
// list by itself. Components that hold a reference to another component ask
// for a free notification and drop the reference in Notification().

#include <QList>
#include <QString>

#include "platform/widgets/basic_types.h"

enum TOperation { opInsert, opRemove };

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_.at(index); }
  // The owned component of that name (case-insensitive), or nullptr.
  TComponent* FindComponent(const QString& name) const;

  QString Name() const { return name_; }
  virtual void SetName(const QString& name) { name_ = name; }
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  // True from BeforeDestruction on: handlers no longer run.
  bool Destroying() const { return destroying_; }

  // Runs before the destructors (fires OnDestroy of forms). Free() and the
  // owner call it; a plain delete skips it.
  virtual void BeforeDestruction() { destroying_ = true; }
  // BeforeDestruction, then delete.
  void Free();
  // Frees every owned component, the last created first. A descendant whose
  // owned components use it while they go calls this in its destructor.
  void DestroyComponents();

  // other is told through Notification(this, opRemove) when this component
  // is destroyed, and this one when other is.
  void FreeNotification(TComponent* other);
  void RemoveFreeNotification(TComponent* other);

 protected:
  virtual void Notification(TComponent* AComponent, TOperation Operation);
  // From now on handlers no longer run (a destructor that starts taking
  // the object apart calls it).
  void MarkDestroying() { destroying_ = true; }

 private:
  void insertComponent(TComponent* component);
  void removeComponent(TComponent* component);

  TComponent* owner_ = nullptr;
  QList<TComponent*> components_;
  QList<TComponent*> freeNotifies_;
  QString name_;
  int tag_ = 0;
  bool destroying_ = false;
};
