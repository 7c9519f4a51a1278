#pragma once
// The contest pictures of the contest image collection, drawn by the
// program itself: a badge per organiser picture name (the name the contest
// list gives, "AGCW", "DARC", "USKA", ...) with that name on a colour of
// its own, so that each organiser keeps its look from run to run.

#include <QImage>
#include <QString>

namespace qy {

// Size of a contest picture in pixels.
inline constexpr int contestPictureWidth = 180;
inline constexpr int contestPictureHeight = 120;

// The badge of that organiser name; a null image for an empty name.
QImage contestPicture(const QString &name);

}  // namespace qy
