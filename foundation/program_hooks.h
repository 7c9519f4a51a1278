#pragma once
// The program hook object: the shared units call back into the program
// through it (trace lines, the form whose scaling all windows follow).
// The main window registers itself as the scaling form when it exists.

#include <QString>

#include "platform/hook.h"

class TImageCollection;
class TImageList;
class TvqForm;

namespace qy {
// The trace monitor window, while one is open: it takes the trace lines.
class TraceMonitor {
 public:
  virtual ~TraceMonitor() = default;
  virtual void SchreibeZeile(const QString& s) = 0;
};

// A host program that collects the searches of the lists; the program that
// hosts the module installs it. None here: a search goes nowhere.
class SearchQueries {
 public:
  virtual ~SearchQueries() = default;
  virtual void send(int /*browid*/, const QString& /*suchtext*/, const QString& /*sql*/) {}
};
}  // namespace qy

class TProgrammFkt {
 public:
  // Trace hook: hands the line to the trace monitor window while one is
  // installed (qy::TraceMonitor); the program opens none, so the lines are
  // dropped.
  void SQLMonitor(const QString& s, bool dummy = false, bool dummy2 = false, bool dummy3 = false);
  // Without a monitor window: false, and nothing is set.
  bool SQLMonitorGetSetAnzeige(bool b);
  // Hands a list's search (its list id, the typed text and the WHERE text
  // made of it) to the host program (qy::SearchQueries).
  void SendeSuchabfrage(int browid, const QString& suchtext, const QString& sql) {
    qy::Hook<qy::SearchQueries>::get().send(browid, suchtext, sql);
  }
  // A host would close its right-hand panel; this program has none.
  void SchliesseRechtsCtrl() {}
  // The host's pictures for symbol buttons and full-page titles. This
  // program hosts none: no collection, no image list, and a picture name
  // stays as it is.
  TImageCollection* imagecollectionrechts() const { return nullptr; }
  // The right-hand image list of window f at that size (eFontFaktor: an
  // enumFontFaktor of the form's scaling).
  TImageList* GetImageListRechts(TvqForm* /*f*/, int /*size*/, int /*eFontFaktor*/) const { return nullptr; }
  QString CheckImagenameRechts(TImageList* /*images*/, const QString& name) const { return name; }
  // The main window, whose pixels per inch the other forms follow; nullptr
  // before the main window exists.
  TvqForm* GetHauptSkalForm() const { return hauptSkalForm_; }
  void setHauptSkalForm(TvqForm* form) { hauptSkalForm_ = form; }

 private:
  TvqForm* hauptSkalForm_ = nullptr;
};

// Created by the foundation layer; nullptr outside it. Callers check it.
extern TProgrammFkt* oProgrammFkt;

namespace qy {
// Hands a trace line to oProgrammFkt when it exists.
inline void traceLine(const QString& line) {
  if (oProgrammFkt) oProgrammFkt->SQLMonitor(line);
}
}  // namespace qy
