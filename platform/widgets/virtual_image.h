#pragma once
// Named pictures: an image collection holds pictures by name, and a
// virtual image shows the picture of its ImageName from its collection,
// drawn at ImageWidth x ImageHeight (0: the picture's own size) at the top
// left, centred (Center), and keeping its shape (Proportional). Without a
// collection or a picture of that name it shows nothing.

#include <QHash>
#include <QImage>
#include <QString>

#include "platform/widgets/component_ref.h"
#include "platform/widgets/custom_control.h"

class TImageCollection : public TComponent {
 public:
  explicit TImageCollection(TComponent* AOwner) : TComponent(AOwner) {}

  void Add(const QString& name, const QImage& picture) { pictures_.insert(name, picture); }
  bool Contains(const QString& name) const { return pictures_.contains(name); }
  // The picture of that name, or a null image.
  QImage Picture(const QString& name) const { return pictures_.value(name); }

 private:
  QHash<QString, QImage> pictures_;
};

class TVirtualImage : public TGraphicControl {
 public:
  explicit TVirtualImage(TComponent* AOwner);

  TImageCollection* ImageCollection() const { return collection_.get(); }
  void SetImageCollection(TImageCollection* collection);
  QString ImageName() const { return imageName_; }
  void SetImageName(const QString& name);
  int ImageWidth() const { return imageWidth_; }
  void SetImageWidth(int width);
  int ImageHeight() const { return imageHeight_; }
  void SetImageHeight(int height);
  bool Proportional() const { return proportional_; }
  void SetProportional(bool on);
  bool Center() const { return center_; }
  void SetCenter(bool on);

 protected:
  void Paint() override;

 private:
  qy::ComponentRef<TImageCollection> collection_;
  QString imageName_;
  int imageWidth_ = 0;
  int imageHeight_ = 0;
  bool proportional_ = false;
  bool center_ = false;
};
