#pragma once
// TBrowMenus: the sort and view menus of a list panel with their entries:
// the sort entries (grouped or not) and the key number of each, the view
// entries and the one shown, and how the sort menu draws and acts. The
// layout object makes the menus when missing, owned by the panel; the
// panel hands them out through menus().

#include <QStringList>
#include <functional>

#include "foundation/records/record_types.h"

class TPopupMenu;

// The key number of sort entry i and its key range.
using TBrowGetKeyFunc = std::function<int(int i, TKeyStr& LKey, TKeyStr& HKey)>;

class TBrowMenus {
 public:
  TPopupMenu* SortlistMenu = nullptr;
  TPopupMenu* AnsichtMenu = nullptr;
  bool SortListIstGruppiert = false;
  // Set while the panel only asks SortList2Key for key numbers.
  bool SortList2KeyOhneAction = false;
  // Sort markers after a date entry of the menus.
  bool DatumZeichen = false;
  QStringList tsSortList;  // "Name (Gruppe)" in a grouped list
  QStringList tsAnsicht;
  int tsansichtindex = 0;  // the current view entry

  // The key number of sort entry i from OnSortList2Key (0 without it);
  // both keys become empty first.
  int SortList2Key(int i, TKeyStr& LKey, TKeyStr& HKey) const {
    LKey = TKeyStr{};
    HKey = TKeyStr{};
    return OnSortList2Key ? OnSortList2Key(i, LKey, HKey) : 0;
  }
  TBrowGetKeyFunc OnSortList2Key;
};
