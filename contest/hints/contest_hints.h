#pragma once
// The fixed hints of the contest configuration.

namespace qy {

// The serial number typed in the configuration counts up by itself.
void hinweisLfdNrAuto();
// Web lookups may slow down typing contacts.
void hinweisWebAbfrage();
// Sending contacts at once may slow down typing contacts.
void hinweisDirektAbfrage();

}  // namespace qy
