#pragma once
// The toolkit's standard dialogs: a yes/no message box, the open and save
// file dialogs and the folder dialog. Each runs modally over the
// application's windows; the file dialogs are the program's choosers
// (file_listing.h).

#include <QPoint>
#include <QString>

namespace qy {

// The yes/no message box with the question symbol, its top left corner at
// topLeft; mrYes (Yes is the default button) or mrNo (also for Escape and
// for closing the box).
int questionBoxAt(const QString& title, const QString& text, QPoint topLeft, const QString& yesCaption,
                  const QString& noCaption);

struct FileDialogRequest {
  bool open = true;          // open dialog, else save dialog
  QString title;             // empty: the dialog's own
  QString initialDir;        // empty: the dialog's own
  QString fileName;          // proposed name (with or without folder)
  QString filter;            // pairs "description|pattern;pattern|..."
  QString defaultExt;        // appended to a typed name without extension (save)
  bool mustExist = false;    // open: the file must exist
};

// The toolkit's filter text ("description (*.a *.b);;...") of a filter in
// pairs "description|*.a;*.b|..."; a description that names its patterns
// in brackets already keeps them.
QString toolkitFileFilter(const QString& filter);

// The chosen file, or an empty text when the dialog was cancelled. The
// save dialog asks before replacing an existing file.
QString runFileDialog(const FileDialogRequest& request);

// The chosen folder, or an empty text when the dialog was cancelled.
// showFiles lists the files too; without allowCreate no folder can be
// created from the dialog.
QString runFolderDialog(const QString& title, const QString& start, bool showFiles, bool allowCreate);

}  // namespace qy
