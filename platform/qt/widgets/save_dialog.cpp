/*
 * Runs a Qt file dialog built on the stack, blocking in exec() until the user answers, and turns
 * the answer into a path or nullopt.
 */
#include "widgets/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "widgets/form.h"
#include "widgets/qt_text.h"

namespace {

QString PicturesFolder() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  // The empty case needs its own test: QDir of an empty string means the current directory, which
  // exists.
  return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

}  // namespace

std::optional<std::filesystem::path> ExecuteSaveDialog(TForm& owner,
                                                       const TSaveDialogOptions& options) {
  QFileDialog dialog(&owner, ToQString(options.Title),
                     QDir(PicturesFolder()).filePath(ToQString(options.FileName)),
                     ToQString(options.Filter));
  // Qt's own dialog speaks the translation the application loaded; a
  // desktop's native one would follow the desktop's language instead.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // AnyFile lets the user type the name of a file that does not exist yet.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(ToQString(options.Extension));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(dialog.selectedFiles().constFirst().toStdString());
}
