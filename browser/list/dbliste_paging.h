#pragma once
// TBrowListPaging: how far the SQL list's rows are paged sideways: they
// are drawn from linksstart on (0 or less) and their texts are
// Alltextwidth wide, as the controller last painted them. With
// breiteSpalten the controller gives its columns the width of their texts:
// they run past the list's right edge instead of ending at it. The list
// view owns it and hands it out through paging().

class TBrowListPaging {
 public:
  int linksstart = 0;
  int Alltextwidth = 0;
  bool breiteSpalten = false;
};
