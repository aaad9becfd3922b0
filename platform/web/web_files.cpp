/*
 * Hands pictures and texts to the page to save or copy, first keeping the caller's refusal texts
 * under the kind of request, so that a refusal can be put in the caller's words.
 */
#include "platform/web/web_files.h"

#include "platform/components/dialog_service.h"
#include "platform/core/errors.h"
#include "platform/web/dom.h"
#include "platform/web/web_refusals.h"

void TWebFiles::SavePicture(TForm& /*owner*/, const TBitmap& picture,
                            const TSaveDialogOptions& options) {
  // The page copies the pixels before this returns.
  refusals_.Keep(TWebRefusals::TKind::Save, options.Refusal);
  zw_save_image(picture.Bits(), picture.Width(), picture.Height(), options.FileName.c_str(),
                options.FileKind.c_str());
}

void TWebFiles::CopyPicture(const TBitmap& picture, const TRefusalTexts& refused) {
  // The page copies the pixels before this returns: the plane goes on
  // drawing.
  refusals_.Keep(TWebRefusals::TKind::PictureCopy, refused);
  const int cause = zw_copy_image(picture.Bits(), picture.Width(), picture.Height());
  // Started is not yet done: only a copy that could not start throws here, while the caller is
  // still running.
  if (cause != kZwCopyStarted)
    throw AppError(refusals_.CopyMessage(TWebRefusals::TKind::PictureCopy, cause));
}

void TWebFiles::CopyText(const std::string& text, const TRefusalTexts& refused) {
  // Kept before the copy starts, as CopyMessage below is given only the kind and the cause.
  refusals_.Keep(TWebRefusals::TKind::TextCopy, refused);
  const int cause = zw_copy_text(text.c_str());
  if (cause != kZwCopyStarted)
    throw AppError(refusals_.CopyMessage(TWebRefusals::TKind::TextCopy, cause));
}
