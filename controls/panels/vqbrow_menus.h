#pragma once
// TBrowMenus: the sort and view menus of a list panel with their entries:
// the sort entries (grouped or not), the view entries and the one shown,
// and how the sort menu draws and acts. The layout object makes the menus
// when missing, owned by the panel; the panel hands them out through
// menus().

#include <QStringList>

class TPopupMenu;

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
};
