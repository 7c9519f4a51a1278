#pragma once
// The application object (global Application): the main form, the title,
// message processing and the last stop of exceptions raised in event
// handlers. It owns the forms created with it as owner and destroys them
// when the window layer stops.

#include <QString>
#include <exception>
#include <functional>

#include "platform/widgets/component.h"

class TForm;

class TApplication : public TComponent {
 public:
  TApplication();
  ~TApplication() override;

  // The program's main window; nullptr until the program sets it.
  TForm* MainForm() const { return mainForm_; }
  void SetMainForm(TForm* form) { mainForm_ = form; }

  QString Title() const;
  void SetTitle(const QString& title);

  // Handles the events that are waiting, then returns.
  void ProcessMessages();
  // Ends the program's event loop; Terminated() tells that it was asked.
  void Terminate();
  bool Terminated() const { return terminated_; }

  // An exception that an event handler let through. OnException gets it
  // when set; otherwise it is written to the diagnostic output.
  void HandleException(std::exception_ptr error);
  std::function<void(TObject* Sender, std::exception_ptr error)> OnException;

 private:
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
};

// Created by the window layer (window_layer.h); nullptr outside it.
extern TApplication* Application;
