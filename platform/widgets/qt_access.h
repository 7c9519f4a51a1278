#pragma once
// The Qt side of the window layer, for platform/ and the window test driver
// only (the layering test keeps every other folder from including this
// file): the widget that draws a control, and the control of a widget.
// Code outside the layer changes controls through their own properties, so
// that visibility, alignment and anchors stay right.

class QRect;
class QWidget;
class TControl;
class TMenuItem;

namespace qy {

// The widget that draws control (its window, for a form).
QWidget* qtWidget(const TControl* control);
// The control that widget draws, or nullptr; an inner widget of a control
// (a scroll box's scrolled area) gives that control.
TControl* controlOf(const QWidget* widget);
// The shown popup window that holds the menu item, and the item's
// rectangle in it; nullptr when no shown menu holds it.
QWidget* menuShowing(const TMenuItem* item, QRect* itemRect = nullptr);

}  // namespace qy
