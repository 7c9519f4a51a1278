/*
 * Darkens part of a form with a child widget laid over it. The constructor asks the area function
 * for the place, raises the sheet and shows it. Each resize of the form asks that function again,
 * so whatever it captures must live as long as the sheet.
 */
#include "platform/widgets/dimming_sheet.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include "platform/widgets/form.h"
#include "platform/widgets/guard.h"
#include "platform/widgets/qt_access.h"

namespace {

class SheetWidget : public QWidget {
 public:
  SheetWidget(QWidget* parent, std::function<QRect()> area) : QWidget(parent), area_(std::move(area)) {
    setObjectName(QStringLiteral("dimmingSheet"));
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(area_());
    parent->installEventFilter(this);
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 0, 0, 160)); }

  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Resize) qy::guarded([this] { setGeometry(area_()); });
    // False lets the form handle its own resize as usual.
    return false;
  }

 private:
  std::function<QRect()> area_;
};

}  // namespace

namespace qy {

// The sheet goes with its form when the form goes first.
struct DimmingSheet::Sheet {
  QPointer<QWidget> widget;
};

DimmingSheet::DimmingSheet(TForm* over, std::function<QRect()> area)
    : sheet_(std::make_unique<Sheet>(Sheet{new SheetWidget(qtWidget(over), std::move(area))})) {
  sheet_->widget->raise();
  sheet_->widget->show();
}

// The pointer is null once the form has deleted its child, and deleting null does nothing.
DimmingSheet::~DimmingSheet() { delete sheet_->widget.data(); }

}  // namespace qy
