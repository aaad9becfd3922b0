#include "widgets/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "widgets/qt_image.h"

void CopyPictureToClipboard(const TBitmap& picture) {
  // The clipboard keeps a copy of its own: the plane goes on drawing.
  QGuiApplication::clipboard()->setImage(ImageOf(picture).copy());
}
