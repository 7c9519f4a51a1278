#pragma once
// Files on the clipboard, ready to be pasted into a mail or a file manager:
// the clipboard then holds them as a list of file URLs.

#include <QStringList>

namespace qy {

// Replaces the clipboard's content by the files (empty entries are left
// out). False when the program has no clipboard (no graphical
// application).
bool copyFilesToClipboard(const QStringList& paths);

}  // namespace qy
