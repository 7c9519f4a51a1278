/*
 * Restyles parts of a QFileDialog from outside, in two steps. lookAsTheProgram puts a proxy over
 * the dialog's file model, which rewrites the size and date cells, and a delegate on its list of
 * places, which cuts long entries to the list's width. fitPlaces then divides the splitter between
 * places and files. The inner widgets are found by their object names, and where one is not found
 * the work that needs it is skipped.
 */
#include "platform/widgets/chooser_look.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHelpEvent>
#include <QIdentityProxyModel>
#include <QLayout>
#include <QListView>
#include <QScrollBar>
#include <QLocale>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>

namespace qy {

namespace {

// Rows, columns and the other roles pass through unchanged, so the file model stays the source of
// icons, names and raw data.
class GermanColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    // Column numbers of QFileSystemModel, which orders its columns name, size, type, date
    // modified.
    enum { Size = 1, Modified = 3 };
    // Null for no source model or one of another class; the cells then show the source's own text.
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || (index.column() != Size && index.column() != Modified))
      return QIdentityProxyModel::data(index, role);
    // The file model's accessors take its own indexes, not the proxy's.
    const QModelIndex file = mapToSource(index);
    const QLocale german(QLocale::German, QLocale::Germany);
    if (index.column() == Modified)
      return german.toString(files->lastModified(file), QStringLiteral("dd.MM.yyyy HH:mm"));
    // A folder has no size of its own.
    return files->isDir(file) ? QString() : german.formattedDataSize(files->size(file));
  }
};

// An entry of a list that does not scroll sideways: painted within the
// list's width, where a name too long for it ends in "…"; its tip tells
// the name whole.
class WithinTheList : public QStyledItemDelegate {
 public:
  explicit WithinTheList(QListView* list) : QStyledItemDelegate(list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem within(option);
    // The style elides against the width of the rectangle. In a viewport 150 wide an entry
    // reaching to 219 is cut at 149; left wide, its text would run out of sight with no "…".
    within.rect.setRight(std::min(within.rect.right(), list_->viewport()->rect().right()));
    within.textElideMode = Qt::ElideRight;
    QStyledItemDelegate::paint(painter, within, index);
  }

  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    if (event->type() != QEvent::ToolTip || !index.isValid())
      return QStyledItemDelegate::helpEvent(event, view, option, index);
    // Shown for short names too, since nothing here checks whether the entry was elided.
    QToolTip::showText(event->globalPos(), index.data().toString(), view);
    return true;
  }

 private:
  QListView* list_;
};

QListView* placesOf(QFileDialog& chooser) { return chooser.findChild<QListView*>(QStringLiteral("sidebar")); }

}  // namespace

void lookAsTheProgram(QFileDialog& chooser) {
  chooser.setOption(QFileDialog::HideNameFilterDetails);
  chooser.setProxyModel(new GermanColumns(&chooser));
  if (QListView* places = placesOf(chooser)) {
    places->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A view does not own its delegate, so the list is made its parent and deletes it.
    places->setItemDelegate(new WithinTheList(places));
  }
}

void fitPlaces(QFileDialog& chooser) {
  QListView* places = placesOf(chooser);
  auto* splitter = chooser.findChild<QSplitter*>(QStringLiteral("splitter"));
  if (!places || !splitter || splitter->count() != 2 || !places->model()) return;
  // The chooser's size reaches its views before it shows.
  if (QLayout* layout = chooser.layout()) layout->activate();
  int widest = 0;
  for (int row = 0; row < places->model()->rowCount(); ++row)
    widest = std::max(widest, places->sizeHintForIndex(places->model()->index(row, 0)).width());
  // The list's frame and a vertical scroll bar beside the entries.
  const int needed = widest + 2 * places->frameWidth() + places->verticalScrollBar()->sizeHint().width();
  const int total = splitter->width();
  // With 600 to share, names needing 150 give 150 and 450; names needing 250 are held to 200,
  // leaving 400 for the files.
  const int side = std::min(needed, total / 3);
  splitter->setSizes({side, total - side});
}

}  // namespace qy
