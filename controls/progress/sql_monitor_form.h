#pragma once
// TFormSQLMonitor: the trace monitor window. The program opens none; while
// one exists it takes the trace lines of the program hook object
// (TProgrammFkt::SQLMonitor) and writes each, when it is visible and
// "Anzeigen" is checked, with the time of day in front: as the memo's
// first line, or with "Hintergrund" appended to a pending text; with
// "Datei" the memo's lines then go to "SQLMonitor.txt" in the data folder.

#include "foundation/forms/vqform.h"
#include "foundation/program_hooks.h"

class TCheckBox;
class TMemo;

class TFormSQLMonitor : public TvqForm, public qy::TraceMonitor {
 public:
  explicit TFormSQLMonitor(TComponent* AOwner);
  ~TFormSQLMonitor() override;

  void SchreibeZeile(const QString& s) override;
  // The lines written in the background, each after CR LF.
  QString PendingText() const { return pending_; }

  TCheckBox* canzeigen = nullptr;
  TCheckBox* chintergrund = nullptr;
  TCheckBox* CheckBoxDatei = nullptr;
  TMemo* Memo_ = nullptr;

 private:
  QString pending_;
};
