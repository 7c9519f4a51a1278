#pragma once
// The dialog area of a shared table and the steps of its protocol that the
// open, the frame of an operation and the locks share.
//
// The dialog file holds a reserved byte, the tag 2000 and one change set of
// SetLen bytes per station number 0..SupNrOfWS (set 0 unused). Bit k of a
// set (k = 0: the data header, 1..NrOfKeys: the keys) tells that another
// station changed that header, bit NrOfKeys + 1 that it changed anything.

#include <QByteArray>
#include <cstdint>

#include "storage/isam/isam_block.h"

namespace qy::isam {

// What an existing dialog file holds: a valid area, a fresh one-byte file,
// or anything else (a journal, a station that ended inside a change, the
// wrong size).
enum class DialogState { Valid, Fresh, Damaged };

inline std::uint16_t setLengthFor(int nrOfKeys) { return std::uint16_t((nrOfKeys + 1) / 8 + 1); }

// length receives the file's length.
DialogState checkDialogFile(IsamFile& dialog, int setLen, bool netActive, std::int64_t& length);
// Writes the tag and ORs changes into every other station's set (clearing
// this station's own); the file ends behind the last set.
bool writeDialogArea(IsamFileBlock& fb, const QByteArray& changes);
// A change set with every bit set.
QByteArray allChanged(const IsamFileBlock& fb);

// The open gate: held while a station opens the table.
bool lockOpenGate(IsamFile& dialog);
bool unlockOpenGate(IsamFile& dialog);
// No other station has the table open.
bool noOtherStation(IsamFile& dialog);
// Takes a free station number (10306 when none is free) / gives it back.
bool takeStationNumber(IsamFileBlock& fb);
bool releaseStationNumber(IsamFileBlock& fb);

// The read lock of the station (10332 / 10399 when not obtained, mapped by
// the caller from 10140) and giving it up.
bool takeReadLock(IsamFileBlock& fb);
bool releaseReadLock(IsamFileBlock& fb);
// The exclusive lock (10330 when not obtained), and giving it up after the
// changes were written with their notice.
bool takeExclusiveLock(IsamFileBlock& fb);
bool releaseExclusiveLock(IsamFileBlock& fb);
// Writes the pending pages and headers and tells the other stations what
// changed (nothing to do when nothing changed outside save mode).
bool writeChangesWithNotice(IsamFileBlock& fb);

}  // namespace qy::isam
