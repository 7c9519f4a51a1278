#pragma once
// The program's own pictures, drawn when they are first asked for: the
// named pictures of the picture store (button pictures such as
// "imgbtnok24", status dots and strokes, splitter grips, the title band
// picture "imgverlauf") and the bitmap resources of the buttons ("VQBB"
// and the kind, "VQBAUSWAHL", ...).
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

// Every name of the bitmap resources.
const QStringList& resourceBitmapNames();
// The bitmap resource of that name, or a null image.
QImage resourceBitmap(const QString& name);

}  // namespace qy
