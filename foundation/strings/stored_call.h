#pragma once
// The one form in which a call is stored, compared, counted and searched.
// Where the settings ask for it, the entry shows the digit 0 slashed ("Ø");
// the operator types what he sees, a Nordic keyboard types "ø" for it, and
// a file or a paste may bring either. A call is made of letters, digits and
// "/", so every one of them is the digit: a call typed or read any of these
// ways is the same call. What is only shown keeps its slashed zero.

#include <QChar>
#include <QString>

namespace qy {

// The zero as the entry shows it where the settings ask for it.
inline constexpr QChar kSlashedZero{0x00D8};

// The call with each slashed zero ("Ø", "ø") as the digit 0; nothing else
// of it changes.
QString storedCall(QString call);

}  // namespace qy
