#pragma once
// Copying and moving single files so that an existing target is never lost:
// the new content goes to a temporary file in the target's folder, which is
// renamed over the target only once it is complete. A move within one file
// system is a plain rename, which replaces the target in one step.

#include <QString>
#include <functional>

namespace qy {

enum class CopyResult { Done, SourceUnreadable, TargetUnwritable };

// Copies source to dest in blocks of 30,000 bytes; dest takes source's
// last-write time. step, when given, gets 0 and the size once both files
// are open, then the bytes copied so far after each block.
CopyResult copyFileReplacing(const QString& source, const QString& dest,
                             const std::function<void(qint64 copied, qint64 size)>& step = {});

// Moves source to dest, replacing dest.
bool moveFileReplacing(const QString& source, const QString& dest);

}  // namespace qy
