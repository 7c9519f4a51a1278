/*
 * Passes broadcasts to the installed window services and waits to the event loop; protocol lines
 * are dropped unless a subclass overrides ssProt.
 */
#include "foundation/services/ssobject.h"

#include "foundation/services/event_wait.h"
#include "foundation/services/window_services.h"

void Tssobject::ssProt(const QString&, bool) {}

void Tssobject::ssMeldunganAlle(std::uint32_t Meldung, std::uint32_t wp, std::int32_t lp, const QString& s) {
  qy::Hook<qy::WindowServices>::get().broadcast(Meldung, wp, lp, s);
}

void Tssobject::waitms(std::int32_t Milliseconds) { qy::waitProcessingEvents(Milliseconds); }
