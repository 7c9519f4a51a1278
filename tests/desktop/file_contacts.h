#pragma once
// The contacts of an ADIF file of tests/fixtures/adif/ as its fields give
// them, read with the reader of the public ADIF description rather than
// with the program's import, for a rescore of what an import should store.

#include <QList>
#include <QString>

#include "tests/desktop/contest_rescore.h"

namespace qy::test::desktop {

// The band BAND names, else the one FREQ lies on in MHz or, failing that,
// in kHz (a record on no band is none); the serial from SRX where that is
// a number, else the first word of SRX_STRING; the locator from GRIDSQUARE or SRX_STRING, only a
// valid one, by its first six characters; else the word of SRX_STRING
// after the serial (a DOK) as the exchange. name is the file's name
// without ".adi".
QList<Contact> fileContacts(const QString& name);

}  // namespace qy::test::desktop
