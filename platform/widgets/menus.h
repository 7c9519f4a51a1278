#pragma once
// Popup menus and their items. An item whose caption is "-" is a separator;
// "&" marks an item's accelerator. Items are components (owned and named
// like controls); an item lists its sub-items, which open as a submenu.
//
// Popup shows the menu at a screen point and returns at once; choosing an
// item fires its OnClick after the menu has closed. OnPopup fires before
// the menu shows, so its handler can still change the items. With
// OwnerDraw, each item with handlers is measured by OnMeasureItem (Width and
// Height come in with the menu's own size) and drawn by OnDrawItem on a
// canvas over the item's rectangle; items without handlers keep the menu's
// look. An item whose Break is set starts a new column (mbBarBreak with a
// line between the columns); the items of a column share its width. Radio
// items drawn in the menu's look show a round mark. A control's PopupMenu
// opens at the pointer on a right click, with the control as
// PopupComponent.
//
// By keys, as the toolkit's menus: Up and Down go through the items that
// are no separators (disabled ones too, which cannot be chosen), Left and
// Right to the neighbouring column or out of and into a submenu, Enter or
// the blank chooses, Escape closes, and an item's access key chooses it.
//
//   auto* menu = new TPopupMenu(this);
//   auto* item = new TMenuItem(this);
//   item->SetCaption("&Neu");
//   item->OnClick = [this](TObject*) { ... };
//   menu->Items()->Add(item);
//   list->SetPopupMenu(menu);

#include <QRect>
#include <QString>
#include <functional>
#include <memory>

#include "platform/widgets/component.h"

class TCanvas;

using TMenuMeasureItemEvent = std::function<void(TObject* Sender, TCanvas* ACanvas, int& Width, int& Height)>;
using TMenuDrawItemEvent = std::function<void(TObject* Sender, TCanvas* ACanvas, QRect ARect, bool Selected)>;

// Where an item starts a new column of its menu.
enum TMenuBreak { mbNone, mbBreak, mbBarBreak };

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption) { caption_ = caption; }
  bool IsLine() const { return caption_ == QStringLiteral("-"); }
  bool Checked() const { return checked_; }
  // Checking a radio item unchecks the other radio items of its parent.
  void SetChecked(bool checked);
  bool RadioItem() const { return radioItem_; }
  void SetRadioItem(bool radioItem) { radioItem_ = radioItem; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  TMenuBreak Break() const { return break_; }
  void SetBreak(TMenuBreak value) { break_ = value; }

  // Sub-items; an item is in one parent at a time.
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(index); }
  TMenuItem* Parent() const { return parent_; }
  void Add(TMenuItem* item) { Insert(Count(), item); }
  void Insert(int index, TMenuItem* item);
  // Take a sub-item out of the menu; its owner still frees it.
  void Remove(TMenuItem* item);
  void Delete(int index);
  // Frees every sub-item.
  void Clear();
  int IndexOf(const TMenuItem* item) const { return static_cast<int>(items_.indexOf(item)); }

  // Fires OnClick (a checked radio item stays checked).
  virtual void Click();

  TNotifyEvent OnClick;
  TMenuMeasureItemEvent OnMeasureItem;
  TMenuDrawItemEvent OnDrawItem;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  QString caption_;
  bool checked_ = false;
  bool radioItem_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  TMenuBreak break_ = mbNone;
  TMenuItem* parent_ = nullptr;
  QList<TMenuItem*> items_;
};

// Whether the menu gives its items access keys of its own (maAutomatic) or
// keeps those of their captions (maManual). Qt adds none, so both keep the
// captions' keys.
enum TMenuAutoFlag { maAutomatic, maManual, maParent };

class TPopupMenu : public TComponent {
 public:
  explicit TPopupMenu(TComponent* AOwner);
  ~TPopupMenu() override;

  // The menu's items are the sub-items of this one.
  TMenuItem* Items() { return items_.get(); }
  bool OwnerDraw() const { return ownerDraw_; }
  void SetOwnerDraw(bool ownerDraw) { ownerDraw_ = ownerDraw; }
  TMenuAutoFlag AutoHotkeys() const { return autoHotkeys_; }
  void SetAutoHotkeys(TMenuAutoFlag flag) { autoHotkeys_ = flag; }
  // The control whose right click opened the menu last.
  TComponent* PopupComponent() const { return popupComponent_; }
  void SetPopupComponent(TComponent* component);

  // Shows the menu with its top left corner at the screen point.
  void Popup(int X, int Y);
  // Closes the menu when it shows.
  void CloseMenu();

  TNotifyEvent OnPopup;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  struct Shown;
  std::unique_ptr<TMenuItem> items_;
  std::unique_ptr<Shown> shown_;
  bool ownerDraw_ = false;
  TMenuAutoFlag autoHotkeys_ = maAutomatic;
  TComponent* popupComponent_ = nullptr;
};
