#pragma once
// TBrowSortState: the state of a list panel's sort list: the selected
// entry, the one the user last chose from the menu, and the visibility of
// the list and of the sort label. The panel owns it and hands it out
// through sorting().

class TBrowSortState {
 public:
  // The selected entry (in grouped lists its number); -1: none.
  int tssortlistindex = -1;
  // The entry last chosen from the menu.
  int sortlistitemindexmanuell = -1;
  bool sortlabel_visible = false;
  // Whether the sort list shows, where there is no sort button.
  bool tssortlistvisible = false;
};
