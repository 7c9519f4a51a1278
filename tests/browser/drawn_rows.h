#pragma once
// What a painted list shows of its rows in a picture of its window: a row
// counts as drawn when its panel lies inside the part of the window the
// list's grid shows and inside the grid's room beside the scroll bar, its
// cells were written while the window was grabbed, and the picture holds
// more than one colour there. Data sets and row counts cannot tell a list
// that holds its rows but draws none of them.

#include <QImage>
#include <QRegion>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include "browser/list/vqbrow_dbliste.h"
#include "controls/grids/vqpaintdbcgrids.h"
#include "platform/widgets/db_ctrl_grid.h"
#include "tests/fixtures/windows/window_driver.h"

namespace qy::test {

// The cells the list writes into each row it draws, top to bottom, as the
// list notes them ("text{left,width};" per cell).
inline QStringList drawnRows(TvqBrowDBListeCtrl* list) {
  TDBCtrlGrid* grid = list->DBControl;
  QWidget* widget = widgetOf(grid);
  QWidget* window = widget->window();
  list->arrZellen.clear();
  const QImage picture = window->grab().toImage();
  const QRect shown = widget->visibleRegion().boundingRect() &
                      QRect(0, 0, widget->width() - grid->ScrollBarSize(), widget->height());
  QStringList rows;
  for (int i = 0; i < grid->PanelCount(); ++i) {
    const QRect panel = grid->GetPanelBounds(i);
    if (grid->RecordOfPanel(i) < 0 || panel.isEmpty() || !shown.contains(panel)) continue;
    QString written;
    for (const TZellenArrayCtrl& z : list->arrZellen)
      if (z.index == i) written = z.text;
    const QRect inPicture(widget->mapTo(window, panel.topLeft()), panel.size());
    QSet<QRgb> colours;
    for (int y = inPicture.top(); y <= inPicture.bottom() && colours.size() < 2; ++y)
      for (int x = inPicture.left(); x <= inPicture.right() && colours.size() < 2; ++x)
        colours.insert(picture.pixel(x, y));
    if (!written.isEmpty() && colours.size() > 1) rows << written;
  }
  return rows;
}

}  // namespace qy::test
