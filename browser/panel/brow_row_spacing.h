#pragma once
// TBrowRowSpacing: the row spacing of a list by the settings: narrow rows
// for the lists of the new look named so (every list in the classic look),
// the spacing level and the row height factor. The panel hands out the one
// of its list through rowSpacing().

class TBrowRowSpacing {
 public:
  explicit TBrowRowSpacing(int browID) : browID_(browID) {}

  // Narrow rows: the lists of the new look named so (every list in the
  // classic look).
  bool BrowHatEngeZeilen() const;
  // The spacing level of the settings: 0 to 3.
  int Zeilenabstandsstufe() const;
  double GetRowHeightFaktor() const;
  // The line spacing of two-line rows is the larger one.
  bool GrosserZeilenabstand() const;

 private:
  int browID_;
};
