#pragma once
// The choice of one entity of a choice group (one prefix that stands for
// several DXCC entities): ZeigePrefAuswahl settles the group from the DXCC
// stored with the contact, silently when only one member is possible, or by
// asking the operator in the dialog TPrefAuswahl ("Auswahl DXCC"). The
// dialogs' service layer installs it as the call lookup's PrefixChoice.

#include <QString>
#include <array>
#include <cstdint>
#include <cstddef>
#include <memory>

#include "foundation/records/record_types.h"

#include "foundation/forms/vqform.h"
#include "refdata/prefix/prefix_choice.h"

class TdbPrefix;
class TEdit;
class TLabel;
class TvqBitBtn;
class TvqPanel;

// One member of the group as the dialog lists it.
#pragma pack(push, 1)
struct PrefArrayEl {
  std::int32_t Nr;
  vqstring<50> dxcc;
  vqstring<50> Country;
  vqstring<50> waz;
  vqstring<50> itu;
  vqstring<50> Bemerk;
};
#pragma pack(pop)
static_assert(sizeof(PrefArrayEl) == 259);
static_assert(offsetof(PrefArrayEl, Country) == 55);
static_assert(offsetof(PrefArrayEl, Bemerk) == 208);

constexpr int kPrefAuswahlMax = 30;
// Entries 1..30; an entry is in use when its dxcc is not empty.
using PrefArray = std::array<PrefArrayEl, kPrefAuswahlMax + 1>;

class TPrefAuswahl : public TvqForm {
 public:
  TPrefAuswahl(const QString& aPref, const QString& aCall, const QString& aName, const QString& aQTH,
               const QString& aDXCC, int aDatum);
  ~TPrefAuswahl() override;

  // The member the operator took, nullptr while none was.
  std::unique_ptr<TdbPrefix> ErgebnisPref;
  // The list as read from the group.
  const PrefArray& entries() const { return PA; }

  TvqPanel* Panel1 = nullptr;
  TLabel* ltext1 = nullptr;
  TLabel* ltext3 = nullptr;
  TLabel* lQSO1 = nullptr;
  TLabel* lQSO2 = nullptr;
  TvqPanel* ptab = nullptr;
  TEdit* Edit1 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label3 = nullptr;
  TvqBitBtn* btnEndeqy4 = nullptr;
  TvqBitBtn* btnabbruchqy4 = nullptr;
  // Row 1 is the column head, rows 2.. the members; nullptr past the end.
  std::array<TvqPanel*, kPrefAuswahlMax + 1> panelUG{};

 private:
  void FormCreate(TObject* Sender);
  void FormResize(TObject* Sender);
  void FormKeyDown(TObject* Sender, TKeyCode& Key, TShiftState Shift);
  void Edit1KeyDown(TObject* Sender, TKeyCode& Key, TShiftState Shift);
  void btnEndeqy3Click(TObject* Sender);
  void BaueListe();
  void MarkiereZeile(TObject* Sender);
  void UebernehmeZeile(TObject* Sender);
  void markRow(int row);
  int navyRow() const;
  int lastRow() const;

  PrefArray PA{};
  TvqPanel* ptab2 = nullptr;
  QString pref, call, pname, qth;
  int datum = 0;
};

namespace qy {

// The lookup's choice through the dialog.
class DialogPrefixChoice : public PrefixChoice {
 public:
  bool ZeigePrefAuswahl(TdbPrefix& db, const QString& aCall, const QString& aName, const QString& aQTH,
                        const QString& aDXCC, int Datum, bool ohneDatum) override;
};

}  // namespace qy
