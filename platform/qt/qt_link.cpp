// The graph's link on the desktop: the program's argument, where the page is
// hosted, the clipboard's text, and the dialog that shows a link's QR code
// at the screen's own pixels.
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "platform/components/form.h"
#include "platform/qt/qt_image.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_widget_set.h"

std::optional<std::string> TQtWidgetSet::SiteAddress() {
  std::string site;
  if (const char* variable = std::getenv("ZAHYOU_SITE_URL"); variable && *variable)
    site = variable;
  else
    site = ZAHYOU_SITE_URL;
  site = site.substr(0, site.find('#'));
  if (site.empty()) return std::nullopt;
  return site;
}

void TQtWidgetSet::CopyTextToClipboard(const std::string& text) {
  QGuiApplication::clipboard()->setText(ToQString(text));
}

int TQtWidgetSet::ShorterScreenSide(TForm& owner) {
  const QScreen* screen = QtWidgetOf(owner).screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return 0;
  const QSize size = screen->geometry().size();
  return static_cast<int>(std::min(size.width(), size.height()) * screen->devicePixelRatio());
}

void TQtWidgetSet::ShowPictureDialog(TForm& owner, const std::string& title, const TBitmap& picture,
                                     const std::string& text) {
  QDialog dialog(&QtWidgetOf(owner));
  dialog.setWindowTitle(ToQString(title));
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
  label->setText(ToQString(text));
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  label->setMaximumWidth(std::max(static_cast<int>(pixmap.deviceIndependentSize().width()), 320));
  layout->addWidget(label);
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* close = buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::RejectRole);
  close->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  // Escape closes a QDialog by itself (reject).
  dialog.exec();
}

void TQtWidgetSet::Post(std::function<void()> work) {
  QTimer::singleShot(0, QCoreApplication::instance(), std::move(work));
}
