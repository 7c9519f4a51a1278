#include "platform/widgets/chooser_look.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace qy {

namespace {

class GermanColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    enum { Size = 1, Modified = 3 };
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || (index.column() != Size && index.column() != Modified))
      return QIdentityProxyModel::data(index, role);
    const QModelIndex file = mapToSource(index);
    const QLocale german(QLocale::German, QLocale::Germany);
    if (index.column() == Modified)
      return german.toString(files->lastModified(file), QStringLiteral("dd.MM.yyyy HH:mm"));
    // A folder has no size of its own.
    return files->isDir(file) ? QString() : german.formattedDataSize(files->size(file));
  }
};

}  // namespace

void lookAsTheProgram(QFileDialog& chooser) {
  chooser.setOption(QFileDialog::HideNameFilterDetails);
  chooser.setProxyModel(new GermanColumns(&chooser));
}

}  // namespace qy
