/*
 * Describes the foundation services as one ordered table of entries. The order carries meaning:
 * the date, language and trace resets run after oStrings and before oDates, and the failure report
 * comes last, after the oMessages it speaks through.
 */
#include "foundation/foundation_layer.h"

#include "foundation/dates/vqdates.h"
#include "foundation/messages/handoff_message.h"
#include "foundation/messages/vqmessage.h"
#include "foundation/program_hooks.h"
#include "foundation/strings/vqstrings.h"
#include "foundation/trace/protokoll.h"

namespace qy {
using namespace services;

namespace {
HandOffMessage handOffMessage;
}  // namespace

const ServiceLayer foundationLayer{"foundation",
                                   {owned<ToStrings>(oStrings),
                                    {[] {
                                       // This entry has only a start step; the empty second part
                                       // means nothing is undone at the end.
                                       resetDateGlobals();
                                       resetLanguageAndTrace();
                                     },
                                     {}},
                                    owned<ToDates>(oDates),
                                    owned<TProgrammFkt>(oProgrammFkt),
                                    owned<ToMessages>(oMessages),
                                    hooked<DesktopFailureReport>(&handOffMessage)}};
}  // namespace qy
