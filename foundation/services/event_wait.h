#pragma once
// Waiting without freezing the windows: the event loop runs for the given
// time, so timers fire and windows repaint and take input meanwhile.

namespace qy {

// Runs the event loop for milliseconds; returns early when the application
// quits. 0 or less returns at once without handling any event.
void waitProcessingEvents(int milliseconds);

}  // namespace qy
