// The error report, the save dialog, the progress dialog of long work and
// the dialog that shows a picture (a link's QR code) at the screen's own
// pixels.
#include "platform/qt/qt_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "platform/components/form.h"
#include "platform/qt/qt_image.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_widget_set.h"

namespace {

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

void TQtDialogs::ShowError(TForm* owner, const std::string& title, const std::string& message,
                           std::function<void()> closed) {
  QMessageBox box(QMessageBox::Critical, ToQString(title), ToQString(message), QMessageBox::Ok,
                  owner ? &QtWidgetOf(*owner) : nullptr);
  box.exec();
  closed();
}

void TQtDialogs::ExecuteSaveDialog(TForm& owner, const TSaveDialogOptions& options,
                                   std::function<void(const std::filesystem::path&)> chosen) {
  QFileDialog dialog(&QtWidgetOf(owner), ToQString(options.Title),
                     QDir(PicturesFolder()).filePath(ToQString(options.FileName)),
                     ToQString(options.FileKind + " (*." + options.Extension + ")"));
  // Qt's own dialog speaks the translation the application loaded; a
  // desktop's native one would follow the desktop's language instead.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(ToQString(options.Extension));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  // The dialog blocks: the caller's handler is still running.
  chosen(std::filesystem::path(dialog.selectedFiles().constFirst().toStdString()));
}

void TQtDialogs::StartProgress(TForm& owner, TProgress progress) {
  auto* dialog = new ProgressDialog(QtWidgetOf(owner), std::move(progress));  // owned by owner
  dialog->show();
}

void TQtDialogs::ShowPictureDialog(TForm& owner, const TBitmap& picture,
                                   const TPictureDialogTexts& texts) {
  QDialog dialog(&QtWidgetOf(owner));
  dialog.setWindowTitle(ToQString(texts.Title));
  auto* layout = new QVBoxLayout(&dialog);
  // Each pixel of the picture on one of the screen's: Qt scales a pixmap by
  // its ratio, so it is given the screen's own.
  QPixmap pixmap = QPixmap::fromImage(ImageOf(picture).copy());
  pixmap.setDevicePixelRatio(QtWidgetOf(owner).devicePixelRatioF());
  auto* image = new QLabel(&dialog);
  image->setObjectName(QStringLiteral("PictureDialogImage"));
  image->setPixmap(pixmap);
  image->setAlignment(Qt::AlignCenter);
  layout->addWidget(image);
  // Text, never markup.
  auto* label = new QLabel(&dialog);
  label->setObjectName(QStringLiteral("PictureDialogText"));
  label->setTextFormat(Qt::PlainText);
  label->setText(ToQString(texts.Text));
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  label->setMaximumWidth(std::max(static_cast<int>(pixmap.deviceIndependentSize().width()), 320));
  layout->addWidget(label);
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* close = buttons->addButton(ToQString(texts.Close), QDialogButtonBox::RejectRole);
  close->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  // Escape closes a QDialog by itself (reject).
  dialog.exec();
}
