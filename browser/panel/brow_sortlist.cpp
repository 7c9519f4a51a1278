// The list panel's sort list: its entries with group headings in the sort
// button's menu, the selected entry, re-sorting by an entry, resetting the
// key and range, and the sort entry of a table column.

#include "browser/list/vqbrow_dbliste.h"
#include "browser/panel/brow_window_lock.h"
#include "browser/panel/vqbrow_panel.h"
#include "controls/buttons/vqbitbtn.h"
#include "controls/edits/vqedit.h"
#include "foundation/program_hooks.h"
#include "foundation/strings/vqstrings.h"
#include "layout/vqlayout.h"
#include "platform/widgets/menus.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table/dbbase.h"
#include "storage/table/dbtreiber.h"

namespace {

// The heading text of a group letter; empty for letters of no group.
QString groupHeading(QChar letter) {
  // Upper-casing first lets "a07" and "A07" land under the same heading.
  switch (letter.toUpper().unicode()) {
    case u'A': return QStringLiteral("Hauptfelder");
    case u'B': return QStringLiteral("Zusatzfelder");
    case u'C': return QStringLiteral("Gegenstation");
    case u'D': return QStringLiteral("Mitgliedschaften");
    case u'E': return QStringLiteral("Eigene Station");
    case u'F': return QStringLiteral("Bemerkungen");
    default: return QString();
  }
}

// The prefix marks a menu caption as a heading. AktualisiereSortButton looks for it too, to keep
// headings from being taken for entries.
const QString kHeadingPrefix = QStringLiteral("<h>");

// The group letter whose heading a menu caption is; a null char for none.
QChar headingGroup(const QString& caption) {
  // A heading is recognised by its full text, so the letter has to be found by trying each group.
  // For A to C an upper-case heading counts as well, so "<h>HAUPTFELDER" gives A just as
  // "<h>Hauptfelder" does.
  for (QChar letter : QStringLiteral("ABCDEF")) {
    const QString text = groupHeading(letter);
    if (caption == kHeadingPrefix + text) return letter;
    if (letter <= u'C' && caption == kHeadingPrefix + text.toUpper()) return letter;
  }
  return QChar();
}

}  // namespace

// ---- Entries

void TvqBrowPanel::menuItemDrawing(TMenuItem* item) {
  // Both handlers capture this panel, so an item must not be drawn or measured after the panel is
  // gone.
  item->OnDrawItem = [this](TObject* sender, TCanvas* canvas, QRect rect, bool selected) {
    MenuItemallgDrawItem(sender, canvas, rect, selected);
  };
  item->OnMeasureItem = [this](TObject* sender, TCanvas* canvas, int& width, int& height) {
    MenuItemallgMeasureItem(sender, canvas, width, height);
  };
}

void TvqBrowPanel::MenuItemallgDrawItem(TObject* Sender, TCanvas* ACanvas, QRect ARect, bool Selected) {
  oLayout->menuItems().GlobPopupDrawItemallg(Sender, ACanvas, ARect, Selected, GetSkalForm(), menus().DatumZeichen);
}

void TvqBrowPanel::MenuItemallgMeasureItem(TObject* Sender, TCanvas* ACanvas, int& Width, int& Height) {
  oLayout->menuItems().GlobPopupMeasureItemallg(Sender, ACanvas, Width, Height, GetSkalForm());
}

// Adds entry s to the menu, with a heading before it where a new group starts. With i = "B12"
// after entries of group A, the heading "Zusatzfelder" goes in first and the entry then carries
// the tag 12. An empty i adds a plain entry without heading or number.
void TvqBrowPanel::SortlistItemsadd2(const QString& s, const QString& i) {
  if (!menus().SortlistMenu) return;
  TMenuItem* items = menus().SortlistMenu->Items();
  if (!i.isEmpty()) {
    bool needed = items->Count() == 0;
    if (!needed) {
      // Headings are added disabled, so the last disabled item from the end is the heading the new
      // entry would fall under. The search stops there, as earlier groups don't matter.
      for (int n = items->Count() - 1; n >= 0; --n) {
        if (items->Items(n)->Enabled()) continue;
        const QChar group = headingGroup(items->Items(n)->Caption());
        needed = !group.isNull() && group != i.at(0).toUpper();
        break;
      }
    }
    if (needed) {
      auto* heading = new TMenuItem(menus().SortlistMenu);
      heading->SetCaption(kHeadingPrefix + groupHeading(i.at(0)));
      heading->SetEnabled(false);
      heading->SetBreak(mbBarBreak);
      menuItemDrawing(heading);
      menus().SortlistMenu->SetOwnerDraw(true);
      items->Add(heading);
    }
  }
  auto* item = new TMenuItem(menus().SortlistMenu);
  item->SetCaption(s);
  item->SetRadioItem(true);
  // The letter is dropped and the rest read as the number, so "A07" becomes 7. In grouped lists
  // this tag, not the menu position, identifies the entry.
  if (!i.isEmpty()) item->SetTag(i.mid(1).toInt());
  const int count = items->Count();
  // Ungrouped menus start a new column after every ten entries: with 10 items already present, the
  // eleventh gets the break. Grouped menus break at their headings instead.
  if (count > 1 && count % 10 == 0 && items->Items(count - 1)->Break() == mbNone && !menus().SortListIstGruppiert)
    item->SetBreak(mbBarBreak);
  item->OnClick = [this](TObject* sender) { SortListChange(sender); };
  menuItemDrawing(item);
  items->Add(item);
}

// ---- The selected entry

int TvqBrowPanel::AktualisiereSortButton(int& p) {
  p = -1;
  int result = btnFooterSortListNeu ? 2 : 0;
  if (menus().SortlistMenu) {
    for (int n = 0; n < menus().SortlistMenu->Items()->Count(); ++n) {
      if (btnFooterSortListNeu) result = 0;
      TMenuItem* item = menus().SortlistMenu->Items()->Items(n);
      // In grouped lists the index is compared with the tag. Headings are given no number of their
      // own, so the caption test keeps them from matching an entry's number.
      const bool selected = menus().SortListIstGruppiert
                                ? item->Tag() == sorting().tssortlistindex && !item->Caption().contains(kHeadingPrefix)
                                : n == sorting().tssortlistindex;
      // Set on each item, not just the selected one, so that the former mark goes away.
      // SortlistItemIndex reads the selection back from these marks.
      item->SetChecked(selected);
      if (!selected) continue;
      if (btnFooterSortListNeu) btnFooterSortListNeu->SetCaption(item->Caption());
      p = n;
    }
  }
  if (!btnFooterSortListNeu) return result;
  // The new look's button of two lines names what it does; the classic
  // row is one line high and has its label "Sortierung:" before the
  // button, so there the button shows the entry alone.
  const QString prefix = QStringLiteral("Sortieren nach:") + u'|';
  // Without a selected entry the caption is still the one from the last call, prefix included.
  // Stripping it first keeps the prefix from piling up.
  QString text = btnFooterSortListNeu->Caption();
  if (text.startsWith(prefix)) text = text.mid(prefix.size());
  const bool newLook = (layouts().brLayoutSet & (1u << ebrLayoutListe1)) != 0;
  btnFooterSortListNeu->SetCaption(newLook && !text.isEmpty() ? prefix + text : text);
  const int before = btnFooterSortListNeu->Width();
  TvqForm* f = GetSkalForm();
  btnFooterSortListNeu->SetvqautoWidth(f ? f->Wert2ScreenX(16, eFontFaktorWidth) : 16);
  if (btnFooterSortListNeu->Width() != before) result = 1;
  return result;
}

void TvqBrowPanel::SetSortlistItemIndex(int Value) {
  sorting().tssortlistindex = Value;
  int p = -1;
  const int r = AktualisiereSortButton(p);
  if (p >= 0) {
    // The keys are dropped here; the call is made for what else SortList2Key does. sortEntryOfKey
    // sets SortList2KeyOhneAction around the same call to hold that back.
    TKeyStr low, high;
    menus().SortList2Key(menus().SortListIstGruppiert ? menus().SortlistMenu->Items()->Items(p)->Tag() : p, low, high);
  }
  if (r == 1) AnpassungPanels();
  if (r == 2 && p >= 0) SortListChange(nullptr);
  // With no entry selected, the selection falls back to the entry of the current key number. It
  // stays -1 if no entry has that key.
  if (menus().SortlistMenu && menus().SortlistMenu->Items()->Count() > 0 && sorting().tssortlistindex == -1) {
    sorting().tssortlistindex = sorting().sortEntryOfKey(GetCurrentKeyNr());
    AktualisiereSortButton(p);
  }
}

void TvqBrowPanel::InitSortList() {
  InitFooterElemente(false);
  if (events().OnInitSortList) events().OnInitSortList();
  // A choice needs at least two entries, so a list of one is hidden and disabled, though its
  // single entry is still selected below. OnInitSortList has to run before the count is taken.
  const bool more = sorting().SortListItemsCount() > 1;
  // Compared before the button and the list are switched, since both answers are read from the
  // controls themselves.
  const bool changed = more != sorting().SortlistVisible() || more != sorting().SortlistEnabled();
  if (btnFooterSortListNeu) btnFooterSortListNeu->SetEnabled(more);
  SetSortlistVisible(more);
  if (sorting().SortListItemsCount() == 1) SetSortlistItemIndex(0);
  if (changed) {
    int p = -1;
    AktualisiereSortButton(p);
    AnpassungPanels();
  }
}

void TvqBrowPanel::SetSortlistVisible(bool b) {
  // Read before the change, because SortlistVisible answers from the control set below. The panels
  // are laid out again only on a real change.
  const bool before = sorting().SortlistVisible();
  sorting().sortlabel_visible = b;
  if (footer().btnFooterSortListNeuUG) {
    footer().btnFooterSortListNeuUG->SetVisible(b);
    if (!b && !(layouts().brLayoutSet & (1u << ebrLayoutListe1)) && footer().ImageFooterSortierung_alt)
      footer().ImageFooterSortierung_alt->SetVisible(false);
  } else {
    sorting().tssortlistvisible = b;
  }
  if (before != b) {
    qy::traceLine(QStringLiteral("TvqBrow.SetSortlistVisible in"));
    AnpassungPanels();
    qy::traceLine(QStringLiteral("TvqBrow.SetSortlistVisible out"));
  }
}

void TvqBrowPanel::SortListNeuOnClick(TObject*) {
  if (btnFooterSortListNeu) btnFooterSortListNeu->Click();
}

// ---- Re-sorting

void TvqBrowPanel::Wechsle_Sortierung(bool aktualisierebrowser) {
  // The flag holds just while OnSetHeaderFooter runs, so that handlers can tell a re-sort that is
  // not to refresh the list.
  holds().keineAktualisierung_bei_wechslesortierung = !aktualisierebrowser;
  if (events().OnSetHeaderFooter) events().OnSetHeaderFooter();
  holds().keineAktualisierung_bei_wechslesortierung = false;
}

// Sets the key number and, with mitanpassungSchalter, moves the sort selection along. insetkeynr
// stops a nested call from repeating that second part; the nested call still sets the key number.
void TvqBrowPanel::SetKeyNr(int Value, bool mitanpassungSchalter) {
  if (CanCallLowBrowser()) PBrowser->KeyNr = std::uint16_t(Value);
  if (!mitanpassungSchalter || insetkeynr) return;
  insetkeynr = true;
  if (menus().SortlistMenu && menus().SortlistMenu->Items()->Count() > 0) {
    // A key without a sort entry leaves the selection as it was.
    if (const int n = sorting().sortEntryOfKey(Value); n >= 0) {
      sorting().tssortlistindex = n;
      int p = -1;
      AktualisiereSortButton(p);
    }
  }
  UpdateNachSetKeyNr();
  insetkeynr = false;
}

void TvqBrowPanel::SortListChange(TObject* Sender) {
  SortListChangePrim(Sender, true, true, true);
  if (TWinControl* c = GetDBControl(); c && c->CanFocus()) c->SetFocus();
}

// Rebuilds the list and keeps the cursor on its record. The new key number must be set beforehand:
// the driver is moved to the record first and then builds that record's key for PBrowser->KeyNr.
// Without a current record the key is empty and the reference not positive.
void TvqBrowPanel::rebuildOnCurrentRecord() {
  TdbTreiber* driver = PBrowser->UsedDriver;
  const int ref = GetCurrentDatRef();
  if (ref > 0) driver->trFindByRef(ref);
  SetAndUpdateBrowserEx(ref > 0 ? driver->trBuildkeywithnumber(PBrowser->KeyNr) : QString(), ref,
                        eBrowRefExakt, true);
}

// Applies the selected sort entry to the list. A menu item as sender first becomes the selection;
// with a null sender the selection stands as it is. updatebrowser false sets the key number alone,
// and resetkeys false keeps the list's present range instead of the entry's.
void TvqBrowPanel::SortListChangePrim(TObject* sender, bool updatebrowser, bool resetkeys,
                                      bool aktualisierebrowser) {
  if (!PBrowser) return;
  if (auto* item = dynamic_cast<TMenuItem*>(sender)) {
    if (menus().SortlistMenu && item->Parent() == menus().SortlistMenu->Items()) {
      sorting().tssortlistindex =
          menus().SortListIstGruppiert ? item->Tag() : menus().SortlistMenu->Items()->IndexOf(item);
      int p = -1;
      AktualisiereSortButton(p);
    }
    // Recorded for menu items alone, so re-sorting from code with a null sender leaves the user's
    // last choice untouched.
    sorting().sortlistitemindexmanuell = sorting().SortlistItemIndex();
  }
  if (updatebrowser) {
    TKeyStr low, high;
    const int k = menus().SortList2Key(sorting().SortlistItemIndex(), low, high);
    if (!resetkeys) {
      low = PBrowser->LowKey_;
      high = PBrowser->HighKey_;
    }
    TdbTreiber* driver = PBrowser->UsedDriver;
    if (getBrowTyp() != eBrowTypStringgrid) {
      const bool qyci = driver && driver->sqlite() &&
                        driver->sqlite()->tableName() == QStringLiteral("QYCI");
      // For the table QYCI, key 9 counts as a new sorting even when the number stays the same.
      const bool resort = k != PBrowser->KeyNr || (k == 9 && qyci);
      if (k != 0) {
        // The old range must be compared before SetLowHighKey replaces it. With an unchanged key,
        // a changed range is what calls for a rebuild.
        const bool rangeChanged = oStrings->KeyStr2Str(low) != oStrings->KeyStr2Str(PBrowser->LowKey_) ||
                                  oStrings->KeyStr2Str(high) != oStrings->KeyStr2Str(PBrowser->HighKey_);
        SetKeyNr(k, true);
        SetLowHighKey(low, high);
        if (resort) {
          // The lock lasts to the end of this block and so covers the whole re-sort.
          const TBrowWindowLock lock(this, QStringLiteral("TvqBrow.SortListChangePrim (") + Name() + u')');
          Wechsle_Sortierung(aktualisierebrowser);
        } else if (aktualisierebrowser && rangeChanged) {
          rebuildOnCurrentRecord();
        }
      }
    } else if (k != 0 && k != PBrowser->KeyNr) {
      // A string grid is rebuilt on its current record before the header and footer event runs,
      // and just when the key number differs.
      SetKeyNr(k, true);
      SetLowHighKey(low, high);
      rebuildOnCurrentRecord();
      Wechsle_Sortierung(true);
    }
  } else {
    TKeyStr low, high;
    SetKeyNr(menus().SortList2Key(sorting().SortlistItemIndex(), low, high), true);
  }
  footer().LeereSuchfeld();
}

void TvqBrowPanel::ResetBrow(int sortlistindex, int KeyNr, const QString& Lkey, const QString& HKey,
                             bool aktualisierebrowser, bool resetkeys, enumBrowRefMode RefMode) {
  // A positive KeyNr takes precedence, and sortlistindex is then ignored.
  if (KeyNr > 0)
    SetKeyNr(KeyNr, true);
  else
    SetSortlistItemIndex(sortlistindex);
  const bool range = !Lkey.isEmpty() || !HKey.isEmpty();
  // Set before the re-sort so that it already works on this range, and again afterwards, because
  // with resetkeys SortListChangePrim puts the entry's own range in its place.
  if (range) SetLowHighKey(oStrings->Str2KeyStr(Lkey), oStrings->Str2KeyStr(HKey));
  SortListChangePrim(nullptr, true, resetkeys, aktualisierebrowser);
  if (range) {
    SetLowHighKey(oStrings->Str2KeyStr(Lkey), oStrings->Str2KeyStr(HKey));
    SetAndUpdateBrowser(0, RefMode, true, QString());
  }
  UpdateBrowserScreen();
}

// ---- Columns and sort entries

int TvqBrowPanel::GetCol2KeyVis(int acol) {
  if (brLayout != ebrLayoutLang) return -1;
  // brCol2Key counts columns from 1. String grid columns come in counted from 0, so column 0 there
  // becomes 1 and reads brCol2Key[0]; the other lists pass their number unchanged. A key of 0
  // means the column has no sorting.
  const int col = acol + (getBrowTyp() == eBrowTypStringgrid ? 1 : 0);
  if (col < 1 || col > 50 || layouts().brCol2Key[std::size_t(col - 1)] == 0) return -1;
  return sorting().sortEntryOfKey(layouts().brCol2Key[std::size_t(col - 1)]);
}

bool TvqBrowPanel::GetCol2CurKeyVis(int acol) {
  if (brLayout != ebrLayoutLang || sorting().SortListItemsCount() == 0) return false;
  const int col = acol + 1;
  return col >= 1 && col <= 50 && layouts().brCol2Key[std::size_t(col - 1)] == GetCurrentKeyNr();
}

// ---- Entries, as the sort state answers for them

void TBrowSortState::Sortlistitemsclear() {
  panel_.menus().tsSortList.clear();
  if (panel_.menus().SortlistMenu) panel_.menus().SortlistMenu->Items()->Clear();
}

void TBrowSortState::SortlistItemsadd(const QString& s, const QString& i) {
  QString entry = s;
  if (!i.isEmpty()) {
    panel_.menus().SortListIstGruppiert = true;
    // Without a menu there is no tag to hold the number, so it is kept in the text, as in
    // "Name(A07)", where SortListItems finds it again.
    if (!panel_.menus().SortlistMenu) entry = s + u'(' + i + u')';
  }
  panel_.menus().tsSortList.append(entry);
  // The menu entry through the panel's base, which the layout object calls.
  static_cast<TvqBrow&>(panel_).SortlistItemsadd2(s, i);
}

int TBrowSortState::SortListItemsCount() const { return int(panel_.menus().tsSortList.size()); }

// In ungrouped lists i is the position, and a position out of range gives an empty text. In
// grouped lists i is the entry's number, looked up in the menu or, without one, in the stored
// texts.
QString TBrowSortState::SortListItems(int i) const {
  if (!panel_.menus().SortListIstGruppiert) return panel_.menus().tsSortList.value(i);
  if (panel_.menus().SortlistMenu) {
    for (int n = 0; n < panel_.menus().SortlistMenu->Items()->Count(); ++n) {
      TMenuItem* item = panel_.menus().SortlistMenu->Items()->Items(n);
      if (item->Enabled() && item->Tag() == i) return item->Caption();
    }
    return QString();
  }
  for (const QString& entry : panel_.menus().tsSortList) {
    const qsizetype open = entry.lastIndexOf(u'(');
    // Skips the bracket and the letter and leaves out the closing bracket: in "Name(A07)" open is
    // 4 and the size 9, so mid(6, 2) gives "07", which is 7. Searching for the last bracket allows
    // names that contain brackets.
    if (open >= 0 && entry.mid(open + 2, entry.size() - open - 3).toInt() == i) return entry.left(open);
  }
  return QString();
}

int TBrowSortState::sortEntryOfKey(int key) {
  const bool before = panel_.menus().SortList2KeyOhneAction;
  // SortList2Key is used here as a mere lookup, so its action is held back during the search. The
  // former value is put back afterwards, which keeps nested use intact.
  panel_.menus().SortList2KeyOhneAction = true;
  int result = -1;
  for (int n = 0; n < SortListItemsCount() && result < 0; ++n) {
    TKeyStr low, high;
    if (panel_.menus().SortList2Key(n, low, high) == key) result = n;
  }
  panel_.menus().SortList2KeyOhneAction = before;
  return result;
}

int TBrowSortState::SortlistItemIndex() const {
  if (!panel_.menus().SortlistMenu) return tssortlistindex;
  const int count = panel_.menus().SortlistMenu->Items()->Count();
  for (int n = 0; n < count; ++n) {
    TMenuItem* item = panel_.menus().SortlistMenu->Items()->Items(n);
    if (item->Checked()) return panel_.menus().SortListIstGruppiert ? item->Tag() : n;
  }
  // With no item checked, a filled menu answers 0 and an empty one the stored index.
  return count > 0 ? 0 : tssortlistindex;
}

bool TBrowSortState::SortlistVisible() const {
  return panel_.footer().btnFooterSortListNeuUG ? panel_.footer().btnFooterSortListNeuUG->Visible() : tssortlistvisible;
}

bool TBrowSortState::SortlistEnabled() const {
  return panel_.btnFooterSortListNeu && panel_.btnFooterSortListNeu->Enabled();
}

// The key number 0 makes ResetBrow go by the entry, and the empty keys leave it without a range of
// its own. The entry is also noted as the user's choice, as with a click in the menu.
void TBrowSortState::sortByHead(int entry, bool resetkeys) {
  if (entry < 0) return;
  sortlistitemindexmanuell = entry;
  panel_.ResetBrow(entry, 0, QString(), QString(), true, resetkeys, eBrowRefExakt);
}
