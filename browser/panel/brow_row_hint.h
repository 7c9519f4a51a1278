#pragma once
// TBrowRowHint: the SQL list's hint for the row under the mouse, a panel
// with a label made on the list's form when first shown. The list panel
// owns it and hands it out through rowHint().

class TLabel;
class TvqBrowPanel;
class TvqPaintPanel;

class TBrowRowHint {
 public:
  explicit TBrowRowHint(TvqBrowPanel& panel) : panel_(panel) {}
  TBrowRowHint(const TBrowRowHint&) = delete;
  TBrowRowHint& operator=(const TBrowRowHint&) = delete;

  // The SQL list's hint for the row under the mouse; true when its place
  // or visibility changed (hiding: whether it showed).
  bool ShowRowHint(bool vis);
  TvqPaintPanel* brHintPanel = nullptr;
  TLabel* brHintLabel = nullptr;

 private:
  TvqBrowPanel& panel_;
};
