#pragma once
// The quick scaling of the contest log window without the window: the
// percentage steps of the two "A" buttons, the font size and enlargement
// factor the entry area is scaled with, and the factors of the log list
// and the other parts. The percentage and its switches live in the layout
// settings (ContScalei, ContScaleFelder, ContScaleListe, ContScaleAndere,
// ContScaleSpeichern).

#include <cstdint>

#include "settings/setup_parts.h"

namespace qy {

// The quick-scaling switches of a project's log-book entry, for the
// scaling source 1.
struct ProjectScale {
  int LEScaleI = 100;
  bool LEScaleFelder = false;
  bool LEScaleListe = false;
  bool LEScaleAndere = false;
  bool LEScaleSpeichern = false;
};

// A font size scaled by the percentage of the source vonwo: 0 the contest
// log window (ContScalei while ContScaleFelder is on), 1 a project's
// log-book entry (LEScaleI while LEScaleFelder is on); any other source
// and a switch that is off keep 100 %. An fsize of 0 is the default font
// size, 10 for an edit and 9 otherwise. Halves round to the even neighbour.
int getFSize(std::uint8_t vonwo, int fsize, const ProjectScale* project, bool edit);

// The enlargement of the entry area for a scaled font size: nothing up to
// 10, then 0.08 for each point above.
double getAfaktor(int fsize);

// One step of the size buttons on the layout record: larger multiplies
// the percentage by 1.2, smaller divides it (halves to the even
// neighbour). Without any switch on, the step starts from 100 % for the
// entry fields; a percentage of 0 counts as 100.
void stepQuickScale(ToSetupLayout& layout, bool larger);

// The factor of the other parts (multiplier grid and score line).
double otherPartsScale(const ToSetupLayout& layout);

// The factor of the log list.
double logListScale(const ToSetupLayout& layout);

}  // namespace qy
