#pragma once
// The program's own pictures, drawn when they are first asked for: the
// named pictures of the picture store (button pictures such as
// "imgbtnok24", status dots and strokes, splitter grips, the title band
// picture "imgverlauf") and the bitmap resources of the buttons ("VQBB"
// and the kind, "VQBAUSWAHL", ...) and of the list panel ("SUCH", "SORT",
// "LOESCH", "AKTUALISIEREN" at 32 x 16, the arrows "BTNENDH" ... "BTNENDR"
// at 10 x 10, "BTNCLOSE" at 14 x 14 and "BTNCLOSE2" at 60 x 15).
//
// A store picture's name states its size: the trailing number of pixels
// (12, 14, 15, 18, 24, 32, 36 or 40; "f832" is "f8" at 32), 31 x 4 for
// the "strich" strokes; a final g or b is a grey or blue recolouring of the
// plain picture. A resource bitmap holds its glyph cells side by side on
// its transparent colour, which is the lower-left pixel's.

#include <QImage>
#include <QString>
#include <QStringList>

namespace qy {

// Every name of the picture store.
const QStringList& storePictureNames();
// The store picture of that name (case counts), or a null image.
QImage storePicture(const QString& name);

// Pictures the suite's host program keeps in its image collection (the
// search bar's magnifiers "weitere\lupe-links_grau" and
// "weitere\lupe-links_weiss") and the glyphs of the symbol font the suite
// draws some buttons with, which is not installed here ("Segoe MDL2
// Assets\" and the code in hex, "Segoe MDL2 Assets\E10A"), and the list
// footer's button pictures ("Brow\brow_top_weiss", "Pfeile\pfeil_normal-
// fett_links_dgrau", ...): the program draws its own under these names, 32
// pixels square.
const QStringList& hostPictureNames();
// The picture of that name, or a null image.
QImage hostPicture(const QString& name);

// Every name of the bitmap resources.
const QStringList& resourceBitmapNames();
// The bitmap resource of that name, or a null image.
QImage resourceBitmap(const QString& name);

}  // namespace qy
