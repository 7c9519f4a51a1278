#pragma once
// The trace: diagnostic lines " dd.mm hh:mm:ss text" in "protokoll.dat" in
// the data folder. Tracing is on for a run when that file exists at the
// first trace call after the settings are there; the old file is then
// deleted, so each run's trace starts empty. Every line is appended and the
// file closed again, so lines reach the disk even if the program ends
// abnormally.

#include <QString>
#include <cstdint>

// 0 not yet decided, 1 tracing on, 2 tracing off.
extern std::uint8_t ProtokollStatus;

// Appends one line when tracing is on. A line that cannot be written is lost.
void Protokoll(const QString& s);
// Trace of an area; writes nothing.
inline void ProtokollBereich(const QString&, const QString&) {}

namespace qy {
// The trace file.
QString protokollPath();
// Sprache and the trace back to their start values (the foundation layer
// calls it when it starts).
void resetLanguageAndTrace();
}  // namespace qy
