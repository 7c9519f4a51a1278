#pragma once
// TBrowSortState: a list panel's sort list: its entries (kept in the
// panel's list and menu), the selected entry, the one the user last chose
// from the menu, and the visibility of the list and of the sort label. The
// panel owns it and hands it out through sorting().

#include <QString>

class TvqBrowPanel;

class TBrowSortState {
 public:
  explicit TBrowSortState(TvqBrowPanel& panel) : panel_(panel) {}
  TBrowSortState(const TBrowSortState&) = delete;
  TBrowSortState& operator=(const TBrowSortState&) = delete;

  // ---- Entries
  void Sortlistitemsclear();
  // Adds entry s of group i ("A07": heading A, number 7; empty: none).
  void SortlistItemsadd(const QString& s, const QString& i);
  int SortListItemsCount() const;
  QString SortListItems(int i) const;
  // The first sort entry of that key number, -1 for none.
  int sortEntryOfKey(int key);
  // The entry checked in the menu (in grouped lists its number).
  int SortlistItemIndex() const;
  bool SortlistVisible() const;
  bool SortlistEnabled() const;
  // A click on a column head with a sort entry (-1: none) sorts the list
  // by it; resetkeys also resets the range keys.
  void sortByHead(int entry, bool resetkeys);

  // ---- State
  // The selected entry (in grouped lists its number); -1: none.
  int tssortlistindex = -1;
  // The entry last chosen from the menu.
  int sortlistitemindexmanuell = -1;
  bool sortlabel_visible = false;
  // Whether the sort list shows, where there is no sort button.
  bool tssortlistvisible = false;

 private:
  TvqBrowPanel& panel_;
};
