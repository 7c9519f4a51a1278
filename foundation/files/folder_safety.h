#pragma once
// Which folder trees the program may delete with everything in them: a
// folder inside the data folder, or a folder the operator chose (or one
// inside it). Never an empty path, the root, the home folder, the data
// folder, or a folder that holds one of them, whoever chose it.

#include <QString>
#include <QStringList>

namespace qy {

bool mayDeleteFolderTree(const QString& dir, const QStringList& chosenFolders);

}  // namespace qy
