#pragma once
// The program's help: a local HTML page per help context in the folder
// "hilfe" of the data folder ("hilfe/<context>.htm"), handed to the
// desktop's browser. Without the page the operator is told which page is
// missing.

#include <QString>

namespace qy {

// The page of a help context.
QString hilfeseite(int context);
// Opens the page of the context when it exists, else names the missing
// page in a message; true when handed on.
bool zeigeHilfeseite(int context);

}  // namespace qy
