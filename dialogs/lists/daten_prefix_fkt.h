#pragma once
// TDatenPrefixFkt (one instance, oDatenPrefixFkt): the data functions of
// the prefix table and the pick of a DXCC entity from the prefix list. The
// list edits nothing; it deletes after a safety question.

#include <QString>
#include <memory>

#include "dialogs/lists/daten_fkt.h"
#include "platform/widgets/basic_types.h"

class TControl;
class TDatenPrefixListeCtrl;
class TvqPanel;

class TDatenPrefixFkt : public TDatenFkt {
 public:
  TDatenPrefixFkt();
  ~TDatenPrefixFkt() override;

  using TDatenFkt::Aendern;
  using TDatenFkt::Loeschen;
  using TDatenFkt::Neu;
  bool Aendern(int, TComponent*) override { return false; }
  bool Neu(int&, TComponent*) override { return false; }
  bool Loeschen(const QStringList& TS) override;
  bool Open() override { return true; }
  void Close() override {}

  // Opens the prefix list to pick an entity: modally without a host panel,
  // else on the host panel below RefControl (a second call closes it).
  void HolePrefixPrefix(const QString& vloc, TvqPanel* AufPanel, TControl* RefControl, TNotifyEvent FktUebernahme,
                        bool klein);
  // The picked record's prefix, and its entity in dxcc; both empty when
  // nothing was picked.
  QString HolePrefixPrefixErgebnis(QString& dxcc);
  void BeendeHolePrefixPrefix();
  // Writes every record as a ";"-separated line into "RI6VUVAVI.DUR" in the
  // data folder; only for the maker's stations. False when not allowed or
  // the file cannot be written.
  bool ExportAlle();

  std::unique_ptr<TDatenPrefixListeCtrl> DatenPrefixListeCtrl;
  int HoleRef = 0;
  // The entity the next modal pick opens on; empty for the list's start.
  QString StartDXCC;
};

// Created by the dialogs' service layer; nullptr outside it.
extern TDatenPrefixFkt* oDatenPrefixFkt;

namespace qy {
// Lets the operator pick a DXCC entity from the prefix list: true with the
// record's prefix and entity, false (both empty) when the list was left
// with Escape or Cancel.
// The list opens on the main record of the entity startDXCC when given.
bool pickPrefixDXCC(QString& prefix, QString& dxcc, const QString& startDXCC = QString());
}  // namespace qy
