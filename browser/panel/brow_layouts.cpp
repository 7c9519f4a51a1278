// The list panel's layouts: the view entries offered, choosing one from
// the view menu, the footer's layout buttons or the more menu, and
// switching the layout, which may switch the view and bind the panel anew.

#include "browser/list/vqbrow_dbliste.h"
#include "browser/panel/brow_window_lock.h"
#include "browser/panel/vqbrow_panel.h"
#include "foundation/program_hooks.h"
#include "layout/vqlayout.h"
#include "platform/widgets/menus.h"
#include "platform/widgets/speed_button.h"
#include "settings/setups.h"
#include "storage/table/dbbase.h"

// These texts are also the keys by which menu entries are matched back to layouts, so a changed
// name must be changed before the menu is filled.
QString TvqBrowPanel::LayoutEntry(enumbrLayoutInhalt l) const {
  switch (l) {
    case ebrLayoutLang: return QStringLiteral("Details");
    case ebrLayoutKurz: return QStringLiteral("Liste");
    case ebrLayoutIcons: return QStringLiteral("Miniaturansicht");
    case ebrLayoutListe1: return layouts_.brLayoutListe1Name;
    case ebrLayoutListe2: return layouts_.brLayoutListe2Name;
    case ebrLayoutListe3: return layouts_.brLayoutListe3Name;
  }
  // A value outside the enumeration has no name. InitAnsichtDirekt leaves out named lists whose
  // text is empty.
  return QString();
}

// The first layout with this name wins; an empty or unknown entry falls back to the detailed
// table.
enumbrLayoutInhalt TvqBrowPanel::layoutOfEntry(const QString& entry) const {
  for (int l = ebrLayoutLang; l <= ebrLayoutListe3; ++l)
    if (!entry.isEmpty() && LayoutEntry(enumbrLayoutInhalt(l)) == entry) return enumbrLayoutInhalt(l);
  return ebrLayoutLang;
}

void TvqBrowPanel::Ansichtitemsclear() {
  menus().tsAnsicht.clear();
  if (menus().AnsichtMenu) menus().AnsichtMenu->Items()->Clear();
}

// The names are kept in tsAnsicht even when there is no menu, so the choice can be remembered by
// index. A name already present is not added again.
void TvqBrowPanel::AnsichtItemsadd(const QString& s) {
  if (menus().tsAnsicht.contains(s)) return;
  menus().tsAnsicht.append(s);
  if (!menus().AnsichtMenu) return;
  menus().AnsichtMenu->SetOwnerDraw(!(oLayout && oLayout->UseThemes()));
  TMenuItem* items = menus().AnsichtMenu->Items();
  for (int n = 0; n < items->Count(); ++n)
    if (items->Items(n)->Caption() == s) return;
  auto* item = new TMenuItem(menus().AnsichtMenu);
  item->SetCaption(s);
  item->SetRadioItem(true);
  // Every tenth entry is followed by a new menu column: with 10 items present, the 11th gets the
  // break.
  if (items->Count() > 0 && items->Count() % 10 == 0) item->SetBreak(mbBarBreak);
  item->OnClick = [this](TObject* sender) { AnsichtChange(sender); };
  menuItemDrawing(item);
  items->Add(item);
}

// An empty value selects the first entry. An unknown one sets the index to 0 but leaves every menu
// item unchecked.
void TvqBrowPanel::SetAnsichtItem(const QString& value) {
  menus().tsansichtindex = value.isEmpty() ? 0 : std::max(int(menus().tsAnsicht.indexOf(value)), 0);
  if (!menus().AnsichtMenu) return;
  TMenuItem* items = menus().AnsichtMenu->Items();
  for (int n = 0; n < items->Count(); ++n)
    items->Items(n)->SetChecked(value.isEmpty() ? n == 0 : items->Items(n)->Caption() == value);
}

// A checked menu item takes precedence. With no menu or no check mark the remembered index is
// used, and "Details" if that index lies outside the list.
QString TvqBrowPanel::AnsichtItem() const {
  if (menus().AnsichtMenu) {
    for (int n = 0; n < menus().AnsichtMenu->Items()->Count(); ++n)
      if (menus().AnsichtMenu->Items()->Items(n)->Checked()) return menus().AnsichtMenu->Items()->Items(n)->Caption();
  }
  return menus().tsAnsicht.value(menus().tsansichtindex, QStringLiteral("Details"));
}

// The entries are built before ChangebrLayout runs, because that checks the menu item by its
// caption. Bit n of aset offers layout n, so 0x3F offers 0 to 5. If t is already the current
// layout, only the menu changes and nothing is bound again.
void TvqBrowPanel::InitAnsichtDirekt(enumsetbrLayoutInhalt aset, enumbrLayoutInhalt t) {
  layouts().brLayoutSet = aset;
  Ansichtitemsclear();
  const bool blind = oSetups && oSetups->getLayout()->Blinde;
  const auto offers = [aset](enumbrLayoutInhalt l) { return (aset & (1u << l)) != 0; };
  // With the Blinde setting on, the short list and the thumbnails are withheld; the table and the
  // named lists remain.
  if (offers(ebrLayoutKurz) && !blind) AnsichtItemsadd(LayoutEntry(ebrLayoutKurz));
  if (offers(ebrLayoutLang)) AnsichtItemsadd(LayoutEntry(ebrLayoutLang));
  if (offers(ebrLayoutIcons) && !blind) AnsichtItemsadd(LayoutEntry(ebrLayoutIcons));
  for (enumbrLayoutInhalt l : {ebrLayoutListe1, ebrLayoutListe2, ebrLayoutListe3})
    if (offers(l) && !LayoutEntry(l).isEmpty()) AnsichtItemsadd(LayoutEntry(l));
  SetAnsichtItem(LayoutEntry(t));
  if (t != brLayout) ChangebrLayout(t, 0, 0, false);
}

// The sender is first looked for in the view menu, where its caption names the layout, and
// otherwise compared with the footer's buttons and more menu. Either way the result is a name,
// which the last loop turns back into a layout.
void TvqBrowPanel::AnsichtChange(TObject* Sender) {
  if (!PBrowser) return;
  QString choice;
  auto* item = dynamic_cast<TMenuItem*>(Sender);
  if (item && menus().AnsichtMenu && item->Parent() == menus().AnsichtMenu->Items()) {
    for (int n = 0; n < menus().AnsichtMenu->Items()->Count(); ++n)
      menus().AnsichtMenu->Items()->Items(n)->SetChecked(menus().AnsichtMenu->Items()->Items(n) == item);
    choice = item->Caption();
  } else if (Sender == footer().btnFooterbrLayoutKurz || Sender == footer().menbrLayoutKurz) {
    choice = LayoutEntry(ebrLayoutKurz);
  } else if (Sender == footer().btnFooterbrLayoutDetails || Sender == footer().menbrLayoutDetails) {
    choice = LayoutEntry(ebrLayoutLang);
  } else if (Sender == footer().btnFooterbrLayoutIcons || Sender == footer().menbrLayoutIcons) {
    choice = LayoutEntry(ebrLayoutIcons);
  } else if (Sender == footer().btnFooterbrLayoutListe || Sender == footer().menbrLayoutListe) {
    choice = LayoutEntry(ebrLayoutListe1);
  }
  // An unknown sender must stop here: an empty choice would equal the empty name of an unnamed
  // list layout and switch to it.
  if (choice.isEmpty()) return;
  for (int l = ebrLayoutLang; l <= ebrLayoutListe3; ++l) {
    const auto layout = enumbrLayoutInhalt(l);
    if (LayoutEntry(layout) == choice) ChangebrLayout(layout, 0, 0, false);
  }
}

// This only stores the layout and marks its button and menu item; binding the view is left to
// ChangebrLayout. The four buttons and items must exist, as they are used without a test.
void TvqBrowPanel::SetzebrLayout(enumbrLayoutInhalt value) {
  brLayout = value;
  const std::pair<TSpeedButton*, TMenuItem*> choices[] = {
      {footer().btnFooterbrLayoutDetails, footer().menbrLayoutDetails},
      {footer().btnFooterbrLayoutKurz, footer().menbrLayoutKurz},
      {footer().btnFooterbrLayoutIcons, footer().menbrLayoutIcons},
      {footer().btnFooterbrLayoutListe, footer().menbrLayoutListe}};
  for (const auto& [button, item] : choices) {
    button->SetGroupIndex(1991);
    // A grouped speed button that is down can be released by code only if its group may be all up,
    // so this comes before SetDown(false).
    button->SetAllowAllUp(true);
    button->SetDown(false);
    item->SetChecked(false);
  }
  // The index follows the order of choices above. The three named lists share the last pair, so
  // Liste2 and Liste3 also press the list button.
  const int at = value == ebrLayoutLang ? 0 : value == ebrLayoutKurz ? 1 : value == ebrLayoutIcons ? 2 : 3;
  choices[at].first->SetDown(true);
  choices[at].second->SetChecked(true);
}

bool TvqBrowPanel::MitMaxButton() const {
  return MitMax && (brLayout == ebrLayoutKurz || brLayout >= ebrLayoutListe1);
}

// Binds the panel again to the same table with its present sort key and key range, so a caller
// that wants another range must change PBrowser's keys beforehand.
void TvqBrowPanel::rebind(bool keinTestbrlayout) {
  if (!PBrowser || !dbFeld) return;
  // Copies: binding replaces the page engine that holds the keys.
  const TKeyStr lowKey = PBrowser->LowKey_;
  const TKeyStr highKey = PBrowser->HighKey_;
  InitBrowser(BrowID, dbFeld, PBrowser->KeyNr, false, lowKey, highKey, MitSuche, GetSkalForm(), false, MitMax,
              MitHochrunter, keinTestbrlayout);
}

// Editmodus 0 is a plain switch, 1 forces a new binding with the key range cleared, and 2 forces
// one for the detailed table. aid names the record to stand on and counts only on the way to the
// table.
void TvqBrowPanel::ChangebrLayout(enumbrLayoutInhalt neu, int Editmodus, int aid, bool keinTestbrlayout) {
  qy::traceLine(QStringLiteral("TvqBrow.ChangebrLayout in"));
  {
    // The lock lasts to the end of this block, so it also covers the event and the arranging of
    // the panels.
    const TBrowWindowLock lock(this, QStringLiteral("TvqBrow.ChangebrLayout"));
    const enumbrLayoutInhalt alt = brLayout;
    // The record the old view stands on.
    const int current = GetCurrentDatRef();
    SetzebrLayout(neu);
    if (menus().AnsichtMenu) {
      for (int n = 0; n < menus().AnsichtMenu->Items()->Count(); ++n)
        menus().AnsichtMenu->Items()->Items(n)->SetChecked(menus().AnsichtMenu->Items()->Items(n)->Caption() ==
                                                           LayoutEntry(neu));
    } else {
      menus().tsansichtindex = std::max(int(menus().tsAnsicht.indexOf(LayoutEntry(neu))), 0);
    }
    bool rebound = false;
    // rebind calls InitBrowser, so while that is running only the marks are set and no second
    // binding is nested in it.
    if (!inInitBrowser) {
      // With mode 0, table to short list sets toList, short list to table sets toTable, and short
      // list to short list sets neither. Table to table binds again only in mode 1 or 2.
      const bool toList = neu != ebrLayoutLang && (neu != alt || Editmodus == 1);
      const bool toTable = neu == ebrLayoutLang && ((alt != ebrLayoutLang && Editmodus == 0) || Editmodus == 2);
      if (toList || Editmodus == 1) {
        const int ref = current;
        if (Editmodus == 1 && PBrowser) {
          // The keys are cleared before rebind, which copies them from here into the new binding.
          PBrowser->LowKey_ = TKeyStr{};
          PBrowser->HighKey_ = TKeyStr{};
        }
        rebind(keinTestbrlayout);
        rebound = true;
        Reinit();
        // Asked only after the rebind, which may have switched the view. A list view starts
        // without a reference; another view returns to the record held before.
        if (getBrowTyp() == eBrowTypDBliste)
          SetAndUpdateBrowser(0, eBrowRefNone, true, QString());
        else
          SetAndUpdateBrowser(ref, eBrowRefExakt, true, QString());
      } else if (toTable) {
        const int ref = aid > 0 ? aid : current;
        rebind(keinTestbrlayout);
        rebound = true;
        Reinit();
        SetAndUpdateBrowser(ref, eBrowRefExakt, true, QString());
      }
      // Nothing was bound anew, so the view is refreshed through the change of sorting instead.
      if (!rebound) Wechsle_Sortierung(true);
    }
    if (events().OnChangebrLayout) events().OnChangebrLayout(this);
    AnpassungPanels();
  }
  qy::traceLine(QStringLiteral("TvqBrow.ChangebrLayout out"));
}
