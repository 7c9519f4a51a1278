/*
 * Sends file and folder questions to the installed chooser, or to a built-in one as long as none
 * is installed.
 */
#include "foundation/files/file_chooser.h"

namespace qy {
namespace {
const FileChooser kDialogs;
const FileChooser* installed = nullptr;
}  // namespace

QString FileChooser::chooseFile(const FileDialogRequest& request) const { return runFileDialog(request); }

QString FileChooser::chooseFolder(const QString& title, const QString& start, bool showFiles,
                                  bool allowCreate) const {
  return runFolderDialog(title, start, showFiles, allowCreate);
}

const FileChooser& fileChooser() { return installed ? *installed : kDialogs; }

// Only the pointer is kept, so chooser must outlive its use here; null brings back the built-in
// one.
void installFileChooser(const FileChooser* chooser) { installed = chooser; }

}  // namespace qy
