#pragma once
// TBrowHolds: the flags through which a list panel, its views and its
// windows hold parts of the panel's work off for a while: the refresh
// when the panel is bound, every data access, the window lock of a
// rebuild, the refresh of a change of sorting, and the views' after-scroll
// and calculated-field events. The panel owns them and hands them out
// through holds().

class TBrowHolds {
 public:
  bool StartOhneAktualisierung = false;
  bool Datenzugriff_gesperrt = false;
  bool BrowWindowLocked = false;
  bool keineAktualisierung_bei_wechslesortierung = false;
  bool sperreafterscroll = false;
  bool sperrecalcfields = false;
};
