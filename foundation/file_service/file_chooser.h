#pragma once
// Where the file service's dialogs come from: the toolkit's open, save and
// folder dialogs by default. Tests install a chooser that answers as
// scripted and notes what was asked.
//
// And what the file service answers the toolkit's windows that offer
// files (the print dialog's "..." beside its output file): its own save
// dialog, which starts in the operator's folders, and its message on a
// file the program holds open.

#include <QString>

#include "platform/widgets/standard_dialogs.h"

#include "platform/hook.h"
#include "platform/widgets/file_listing.h"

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

class FileServiceChoosers : public ProgramChoosers {
 public:
  QString fileToWrite(const QString& title, const QString& folder, const QString& name) const override;
  void refuseHeldOpen(const QString& path) const override;
};

}  // namespace qy
