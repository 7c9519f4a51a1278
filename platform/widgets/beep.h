#pragma once
// The system's default beep, for checks that announce a finding by sound
// before (or instead of) showing a message.

namespace qy {

void messageBeep();

}  // namespace qy
