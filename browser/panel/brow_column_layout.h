#pragma once
// TBrowColumnLayout: the column layout a list panel keeps: its key, its
// layout, the short list's width and the column widths of each key, and
// the line of text they make. The panel owns it and hands it out through
// columnLayout().

#include <QString>
#include <array>
#include <cstdint>

class TvqBrowPanel;

// The column layout a list panel keeps: its key, its layout, the short
// list's width and the column widths of each key.
struct TRegArr {
  std::uint8_t aktKey = 0;
  std::uint8_t aktAnsicht = 0;
  std::int32_t KurzBreite = 0;
  std::array<std::array<std::int32_t, 51>, 60> Spalten{};
};

class TBrowColumnLayout {
 public:
  explicit TBrowColumnLayout(TvqBrowPanel& panel) : panel_(panel) {}
  TBrowColumnLayout(const TBrowColumnLayout&) = delete;
  TBrowColumnLayout& operator=(const TBrowColumnLayout&) = delete;

  // The key, layout, short-list width and the column widths of each key
  // as one line for the trace; nothing without a list id.
  QString speicher_in_registry();
  // Starts from an empty text: the default layout, or the first named
  // list where the table is not offered.
  void lese_aus_registry(const QString& text = QString());
  // The width the column was left at under the current key (grid column
  // index), 0 when none is kept.
  int StoredColWidth(int col) const;
  TRegArr RegArr;

 private:
  TvqBrowPanel& panel_;
};
