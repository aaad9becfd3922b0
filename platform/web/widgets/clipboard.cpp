/*
 * Hands a picture's pixels to the page and words a failure the same way whether it is known at
 * once, and thrown, or only later, and reported.
 */
#include "widgets/clipboard.h"

#include <emscripten.h>

#include <string>

#include "platform/core/errors.h"
#include "widgets/application.h"
#include "widgets/dom.h"

namespace {

// A cause without a case of its own gets the general sentence.
std::string CopyFailedMessage(int cause) {
  std::string message = "画像をクリップボードにコピーできませんでした。\n";
  switch (cause) {
    case kZwNotAllowed:
      return message + "ブラウザーがクリップボードへの書き込みを許可していません。";
    case kZwUnsupported:
      return message + "このブラウザーでは、画像をクリップボードに書き込めません。";
    default:
      return message + "ブラウザーが書き込みを受け付けませんでした。";
  }
}

}  // namespace

// Runs outside any handler's guard, so it reports instead of throwing; once the program has ended,
// ReportError drops the message.
extern "C" EMSCRIPTEN_KEEPALIVE void zw_copy_failed(int cause) {
  TApplication::Instance().ReportError(CopyFailedMessage(cause));
}

void CopyPictureToClipboard(const TBitmap& picture) {
  // The page copies the pixels before this returns: the plane goes on
  // drawing.
  const int cause = zw_copy_image(picture.Bits(), picture.Width(), picture.Height());
  // The guard around the calling handler turns this into the error report.
  if (cause != kZwCopyStarted) throw AppError(CopyFailedMessage(cause));
}
