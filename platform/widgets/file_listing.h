#pragma once
// Which windows may list files, and how: decided here for every window
// of the program and of the toolkit.
//
// The database files belong to SQLite alone. Closing any descriptor of a
// file drops every POSIX lock the process holds on it, and another
// program may then take the database's journal away under the running
// one. So a window that lists files tells each entry by its name alone
// (the toolkit's own way reads the start of every listed file to tell its
// type); a window of the toolkit that would open a chooser of its own
// opens the program's instead; and no chooser, nor the print dialog,
// takes a file the program holds open as the file to read or write.

#include <QString>
#include <memory>

class QDialog;
class QFileDialog;
class QPrinter;
class QWidget;

namespace qy {

// What the toolkit's windows ask of the program where they offer files;
// the file service installs its own. The defaults: the chooser below in
// the folder given, and the toolkit's message box.
class ProgramChoosers {
 public:
  virtual ~ProgramChoosers() = default;
  // The file to write into, name in folder proposed; empty when
  // cancelled.
  virtual QString fileToWrite(const QString& title, const QString& folder, const QString& name) const;
  // Tells the operator that the file cannot be taken: the program holds
  // it open.
  virtual void refuseHeldOpen(const QString& path) const;
};

// Whether this process holds the file open already (a database, its
// journal or its index): opened beside its holder and closed again, it
// would lose the holder's locks.
bool heldOpenHere(const QString& path);

// The program's chooser over parent: the toolkit's file dialog (a
// desktop's native one looks into the files it lists by ways of its own),
// which refuses a file the program holds open and stays.
std::unique_ptr<QFileDialog> makeChooser(QWidget* parent, const QString& title, const QString& folder,
                                         const QString& filter);

// The toolkit's print dialog over printer: its "..." beside the output
// file opens the program's chooser, and an output file the program holds
// open is refused (the toolkit's dialog would open it to see whether it
// can write it, and the printer would then write over it).
std::unique_ptr<QDialog> makePrintDialog(QPrinter& printer, QWidget* parent);

// Every dialog of the toolkit comes here before it shows (execDialog):
// each list of files in it, a completer's included, tells its entries by
// their names.
void listFilesByNames(QDialog& dialog);

}  // namespace qy
