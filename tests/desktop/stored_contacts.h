#pragma once
// The contacts a session's program stored, read from its data folder
// through the program's own tables once the log is closed.

#include <QString>
#include <QStringList>

namespace qy::test::desktop {

// The contacts of the data folder's logs in their stored order, each as
// "CALL|received exchange"; empty when there is no log.
QStringList storedContacts(const QString& dataFolder);

}  // namespace qy::test::desktop
