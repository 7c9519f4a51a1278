#pragma once
// Where the main window's layout routine puts the picture, the list area,
// the left panel, the list's panel and the hints below it, worked out from
// the window's measures alone.

#include <QRect>
#include <QSize>
#include <functional>

namespace qy {

struct ContestBrowMasse {
  int clientWidth = 0;   // the main panel's client size
  int clientHeight = 0;
  int panelWidth = 0;    // the main panel's width
  int titelHeight = 0;   // the title panel's height (0 when hidden)
  QSize bild;            // the picture control's size
  int bildBreite = 0;    // the width of the picture shown (0: none)
  int knopfBreiten = 0;  // the widths of the list's five buttons together
  // The width the widest caption of the left panel's buttons needs.
  int linkerKnopf = 0;
  // The height of the two hint lines at a width (none when empty).
  std::function<int(int)> hinweisHoehe;
  // Design units to pixels: across (w), down (h), unscaled (u).
  std::function<int(int)> w, h, u;
};

struct ContestBrowPlatz {
  QRect bild;     // the picture, before it moves into the left panel
  QRect liste;    // the list area
  QRect links;    // the left panel
  QRect contest;  // the panel holding the list
  QRect hinweis;  // the two hint lines below the list
  // The left panel's buttons: their left edge and width.
  int knopfLeft = 0;
  int knopfBreite = 0;
};

// What the window's parts need of its height at the width it has.
struct ContestBrowHoehen {
  int ueberListe = 0;  // above the list area: the title and the gap below it
  // The list area besides the search bar: the list with its heads, a few
  // rows and its footer, and the button bar below it.
  int liste = 0;
  int unterListe = 0;  // below the list area: the hints
  // The left panel from the window's top: the contest's title and picture,
  // and the buttons below them.
  int links = 0;
  // The search bar's height at a client height (none when empty).
  std::function<int(int)> suche;
};

ContestBrowPlatz berechnePlatz(const ContestBrowMasse& m);
// The lowest client height that gives each part its height, the search
// bar its share of the window beside the list.
int kleinsteHoehe(const ContestBrowHoehen& h);
// The narrowest client width whose button bar (and the hints below it,
// which share its edges) is at least leiste wide, and whose left panel
// holds its buttons with their widest caption (m.linkerKnopf).
int kleinsteBreite(const ContestBrowMasse& m, int leiste);
// The size the contest's picture (of size picture) takes in the room the
// left panel gives it: its own size, or width wide in its shape when width
// is above 0; made smaller in its shape where the room is smaller, so that
// it always shows whole.
QSize pictureInRoom(QSize picture, int width, QSize room);

}  // namespace qy
