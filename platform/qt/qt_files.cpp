// The picture on the clipboard and in PNG files, and text on the
// clipboard.
#include "platform/qt/qt_files.h"

#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageWriter>
#include <cerrno>
#include <span>

#include "platform/core/file_write_error.h"
#include "platform/core/replacing_file.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_image.h"
#include "platform/qt/qt_text.h"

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

void TQtFiles::CopyPicture(const TBitmap& picture, const TRefusalTexts& /*refused*/) {
  // The clipboard keeps a copy of its own: the plane goes on drawing.
  QGuiApplication::clipboard()->setImage(ImageOf(picture).copy());
}

void TQtFiles::CopyText(const std::string& text, const TRefusalTexts& /*refused*/) {
  QGuiApplication::clipboard()->setText(ToQString(text));
}

void TQtFiles::SavePicture(TForm& owner, const TBitmap& picture,
                           const TSaveDialogOptions& options) {
  dialogs_.ExecuteSaveDialog(owner, options, [&picture](const std::filesystem::path& file) {
    ::SavePicture(picture, file);
  });
}
