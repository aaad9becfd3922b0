/*
 * Words a file listing's sizes and dates by the default QLocale, and passes everything else
 * through from the source model.
 */
#include "platform/qt/qt_file_details.h"

#include <QFileSystemModel>
#include <QLocale>

QVariant QtFileDetails::data(const QModelIndex& index, int role) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (role != Qt::DisplayRole || files == nullptr) return QIdentityProxyModel::data(index, role);
  // The file model knows only its own indexes, not the proxy's.
  const QModelIndex file = mapToSource(index);
  constexpr int kSize = 1;  // QFileSystemModel's columns
  constexpr int kDate = 3;
  // Folders fall through and keep the source model's text.
  if (index.column() == kSize && !files->isDir(file))
    return QLocale().formattedDataSize(files->size(file));
  if (index.column() == kDate)
    return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
  return QIdentityProxyModel::data(index, role);
}
