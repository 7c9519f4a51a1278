#pragma once
// The modal windows the toolkit opens on its own, inside a run of the
// program (a chooser's "file not found" or "replace it?", a print
// dialog's question): each is a run of its own for the one queue while it
// shows, so that it takes the keys typed and the clicks given to it once
// it shows painted, as the program's own forms do, and the input held
// meanwhile goes on to the window beneath it, the one that opened it.

#include <QPointer>
#include <list>
#include <memory>

class QWidget;

namespace qy {

class InputRun;

class ToolkitModals {
 public:
  ToolkitModals();
  ~ToolkitModals();
  ToolkitModals(const ToolkitModals&) = delete;
  ToolkitModals& operator=(const ToolkitModals&) = delete;

  // A top-level window shows or hides; ownRun tells whether the program
  // runs it itself.
  void shown(QWidget* window, bool ownRun);
  void hidden(QWidget* window);

 private:
  struct Modal;
  void end(std::list<Modal>::iterator modal);

  std::list<Modal> modals_;
};

}  // namespace qy
