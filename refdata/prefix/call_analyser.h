#pragma once
// ToPrefix, the call-sign analyser (oPrefix), with the process-wide state of
// the prefix lookup: the built-in records of German calls, which a prefix
// table object fills when it loads its prefix cache (main-table records
// whose Prefix and DXCC are both "DL", "DLDM" or "DMY2").

#include "refdata/prefix/prefix_records.h"

class ToPrefix {
 public:
  TPrefix PrefixDL{};
  TPrefix PrefixDLDM{};
  TPrefix PrefixDMY2{};
};

// Created by the reference-data layer; nullptr outside it.
extern ToPrefix* oPrefix;
