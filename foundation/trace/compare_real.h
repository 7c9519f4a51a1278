#pragma once
// Comparing two reals at a fixed precision.

#include <cstdint>

// Formats both numbers zero-filled with ganz integer places and nachkomma
// decimals (rounded half away from zero) and compares the texts: op "!"
// differ, "<", "=", ">"; any other op gives false. The sign does not take
// part (-5 equals 5), and numbers too wide for the places all compare equal.
bool VergleicheReal(std::uint8_t ganz, std::uint8_t nachkomma, char16_t op, double r1, double r2);
