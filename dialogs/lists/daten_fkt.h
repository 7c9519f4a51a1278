#pragma once
// TDatenFkt: the data functions of one table (new, change, delete, search,
// open, close), apart from any window. A table's descendant replaces the
// primitives; the wrappers put them between the hooks of the table's
// browser controller, which choose the record and reposition the list.

#include <QStringList>
#include <functional>

class TComponent;
class TDatenBrowCtrl;

// Phase of a progress report of a long extra function.
enum enumDatenListeFormFortschritt { eDatenListeFormFInit, eDatenListeFormFProgress, eDatenListeFormFEnd };
// The progress callback: the phase, the position and the total; the
// callee sets abbruchangefordert when the operator asked to stop.
using PFortschrittDatenListeForm =
    std::function<void(enumDatenListeFormFortschritt mode, int aktuell, int gesamt, bool& abbruchangefordert)>;

class TDatenFkt {
 public:
  virtual ~TDatenFkt() = default;

  PFortschrittDatenListeForm OnFortschritt;

  // ---- The primitives of a table
  virtual bool Aendern(int /*aref*/, TComponent* /*aowner*/) { return false; }
  virtual bool Neu(int& /*aref*/, TComponent* /*aowner*/) { return false; }
  virtual bool Loeschen(const QStringList& /*TS*/) { return false; }
  virtual bool Open() { return false; }
  virtual void Close() {}

  // ---- What the list controller calls
  // ref (0 or more) is the record to change; with a browser controller its
  // current record, when VorAendern agrees.
  virtual bool Aendern(TComponent* aowner, TDatenBrowCtrl* BrowCtrl, int ref);
  virtual bool Neu(TComponent* aowner, TDatenBrowCtrl* BrowCtrl);
  // Without a browser controller the one record ref; with one the marked
  // records or the current one. Nothing to delete reports false to
  // NachLoeschen without calling the primitive.
  virtual bool Loeschen(TDatenBrowCtrl* BrowCtrl, int ref);
  virtual void Suche(TDatenBrowCtrl* /*BrowCtrl*/) {}
};
