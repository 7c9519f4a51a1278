#include "contest/notes/memo_editor.h"

namespace qy {
namespace {
const MemoEditor kDefault;
const MemoEditor* installed = nullptr;
}  // namespace

bool MemoEditor::EingabeMemo(const QString&, QStringList*, QString&, const QString&, bool, bool, bool,
                             const QString&, WindowRect*, const QString&) const {
  return false;
}

const MemoEditor& memoEditor() { return installed ? *installed : kDefault; }

void installMemoEditor(const MemoEditor* editor) { installed = editor; }

}  // namespace qy
