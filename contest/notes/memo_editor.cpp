/*
 * Supplies the base answer of the notes editor: false, with every argument left untouched.
 */
#include "contest/notes/memo_editor.h"

namespace qy {
bool MemoEditor::EingabeMemo(const QString&, QStringList*, QString&, const QString&, bool, bool, bool,
                             const QString&, WindowRect*, const QString&) const {
  return false;
}

}  // namespace qy
