// The picture on the clipboard and in files, the save dialog and the
// progress dialog of long work.
#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIdentityProxyModel>
#include <QImageWriter>
#include <QLocale>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <span>
#include <utility>

#include "platform/components/form.h"
#include "platform/core/file_write_error.h"
#include "platform/core/replacing_file.h"
#include "platform/qt/qt_image.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_widget_set.h"

namespace {

// Qt's file model writes sizes and dates in the system's locale; the save
// dialog shows them in the program's, Japanese, as it shows the rest.
class JapaneseFileDetails final : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr) return QIdentityProxyModel::data(index, role);
    const QModelIndex file = mapToSource(index);
    constexpr int kSize = 1;  // QFileSystemModel's columns
    constexpr int kDate = 3;
    if (index.column() == kSize && !files->isDir(file))
      return QLocale().formattedDataSize(files->size(file));
    if (index.column() == kDate)
      return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
    return QIdentityProxyModel::data(index, role);
  }
};

QString PicturesFolder() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

// The dialog owns the progress: freeing it (Cancel, the owner freed, the
// end) frees the work too.
class ProgressDialog final : public QProgressDialog {
 public:
  ProgressDialog(QWidget& owner, TProgress progress)
      : QProgressDialog(ToQString(progress.Label), QString(), 0, progress.Total, &owner),
        progress_(std::move(progress)) {
    setWindowTitle(ToQString(progress_.Title));
    setWindowModality(Qt::NonModal);
    setMinimumDuration(0);  // shown at once, not after Qt's default 4 s
    setAutoReset(false);
    setAutoClose(false);
    setAttribute(Qt::WA_DeleteOnClose);
    // The Cancel button with the translated caption (an empty one would hide it).
    setCancelButtonText(QProgressDialog::tr("Cancel"));
    connect(this, &QProgressDialog::canceled, this, &QObject::deleteLater);
    // The window manager cuts a title that does not fit beside its buttons;
    // the dialog is made as wide as the whole title needs.
    setMinimumWidth(std::max(minimumSizeHint().width(), TitleWidth(windowTitle())));
    ScheduleStep();
  }

  // The title's width in the title bar, with room for the frame's icon and
  // its three buttons.
  static int TitleWidth(const QString& title) {
    constexpr int kFrameButtons = 160;
    return QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title) +
           kFrameButtons;
  }

 private:
  // One slice per pass of the event loop, so the window goes on between
  // them.
  void ScheduleStep() {
    QTimer::singleShot(0, this, [this] { Step(); });
  }

  void Step() {
    if (wasCanceled()) return;  // freed once the event loop comes round
    const TProgress::TStepResult step = progress_.Step();
    // Done, or stopped by an error: an error report runs an event loop of
    // its own, in which no further slice may run.
    if (!step.More) {
      deleteLater();
      return;
    }
    setValue(step.Done);
    ScheduleStep();
  }

  TProgress progress_;
};

}  // namespace

void SavePicture(const TBitmap& picture, const std::filesystem::path& file) {
  TReplacingFile out(file);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  // Encoding into memory fails only when memory runs out.
  if (!writer.write(ImageOf(picture))) throw FileWriteError(file, ENOMEM);
  out.Write(std::as_bytes(std::span(png.constData(), static_cast<std::size_t>(png.size()))));
  out.Commit();
}

void TQtWidgetSet::CopyToClipboard(const TBitmap& picture) {
  // The clipboard keeps a copy of its own: the plane goes on drawing.
  QGuiApplication::clipboard()->setImage(ImageOf(picture).copy());
}

void TQtWidgetSet::SavePicture(TForm& owner, const TBitmap& picture,
                               const std::string& defaultName) {
  ExecuteSaveDialog(
      owner,
      {.Title = "画像を保存",
       .FileName = defaultName,
       .Filter = "PNG 画像 (*.png)",
       .Extension = "png"},
      [&picture](const std::filesystem::path& file) { ::SavePicture(picture, file); });
}

void TQtWidgetSet::ExecuteSaveDialog(TForm& owner, const TSaveDialogOptions& options,
                                     std::function<void(const std::filesystem::path&)> chosen) {
  QFileDialog dialog(&QtWidgetOf(owner), ToQString(options.Title),
                     QDir(PicturesFolder()).filePath(ToQString(options.FileName)),
                     ToQString(options.Filter));
  // Qt's own dialog speaks the translation the application loaded; a
  // desktop's native one would follow the desktop's language instead.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setProxyModel(new JapaneseFileDetails(&dialog));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(ToQString(options.Extension));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  // The dialog blocks: the caller's handler is still running.
  chosen(std::filesystem::path(dialog.selectedFiles().constFirst().toStdString()));
}

void TQtWidgetSet::StartProgress(TForm& owner, TProgress progress) {
  auto* dialog = new ProgressDialog(QtWidgetOf(owner), std::move(progress));  // owned by owner
  dialog->show();
}
