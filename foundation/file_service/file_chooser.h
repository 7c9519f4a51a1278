#pragma once
// Where the file service's dialogs come from: the toolkit's open, save and
// folder dialogs by default. Tests install a chooser that answers as
// scripted and notes what was asked.

#include <QString>

#include "platform/widgets/standard_dialogs.h"

#include "platform/hook.h"

namespace qy {

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // The chosen file, or empty when cancelled.
  virtual QString chooseFile(const FileDialogRequest& request) const;
  // The chosen folder, or empty when cancelled.
  virtual QString chooseFolder(const QString& title, const QString& start, bool showFiles,
                               bool allowCreate) const;
};

}  // namespace qy
