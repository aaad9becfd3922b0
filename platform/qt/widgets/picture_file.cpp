/*
 * Encodes a bitmap as PNG in memory, then hands the finished bytes to a TReplacingFile in a single
 * write; the dialog variant only chooses the path first.
 */
#include "widgets/picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <cerrno>
#include <span>

#include "platform/core/file_write_error.h"
#include "platform/core/replacing_file.h"
#include "widgets/qt_image.h"
#include "widgets/save_dialog.h"

void SavePicture(const TBitmap& picture, const std::filesystem::path& file) {
  TReplacingFile out(file);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  // Encoding into memory fails only when memory runs out.
  if (!writer.write(ImageOf(picture))) throw FileWriteError(file, ENOMEM);
  out.Write(std::as_bytes(std::span(png.constData(), static_cast<std::size_t>(png.size()))));
  // Must come last: an exception from the encoding or the write leaves the function before this
  // call.
  out.Commit();
}

void SavePictureAs(TForm& owner, const TBitmap& picture, const std::string& defaultName) {
  const auto file = ExecuteSaveDialog(owner, {.Title = "画像を保存",
                                              .FileName = defaultName,
                                              .Filter = "PNG 画像 (*.png)",
                                              .Extension = "png"});
  // A cancelled dialog yields an empty result, so nothing is encoded or written.
  if (file) SavePicture(picture, *file);
}
