/*
 * Words the browser's refusals of copies and saves. Keep stores the caller's texts by kind, and
 * CopyMessage and SaveMessage later choose among them by the cause code. The exported functions
 * are the late path: the page calls them with a cause, and they report the message through the
 * application.
 */
#include "platform/web/web_refusals.h"

#include <emscripten.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "platform/components/application.h"
#include "platform/core/file_write_error.h"
#include "platform/web/dom_codes.h"
#include "platform/web/web_widget_set.h"

namespace {

void Report(const std::string& message) {
  // A refusal can come when no application exists; it is then dropped.
  if (TApplication::Exists()) TApplication::Instance().ReportError(message);
}

}  // namespace

extern "C" {

// The browser refused a write to the clipboard after the handler that
// started it had returned.
EMSCRIPTEN_KEEPALIVE void zw_copy_failed(int cause) {
  Report(WebWidgetSet().Refusals().CopyMessage(TWebRefusals::TKind::PictureCopy, cause));
}

EMSCRIPTEN_KEEPALIVE void zw_copy_text_failed(int cause) {
  Report(WebWidgetSet().Refusals().CopyMessage(TWebRefusals::TKind::TextCopy, cause));
}

// A file the browser could not make or would not take, after the handler
// that saved it had returned.
EMSCRIPTEN_KEEPALIVE void zw_save_failed(char* name, int cause) {
  // Takes over the page's buffer and frees it on return; a null name is reported as an empty one.
  const std::unique_ptr<char, decltype(&std::free)> owned(name, &std::free);
  Report(WebWidgetSet().Refusals().SaveMessage(owned ? owned.get() : "", cause));
}

}  // extern "C"

// Each kind holds one set of texts, so a new request replaces the last one's, even if that one's
// refusal is still to come.
void TWebRefusals::Keep(TKind kind, const TRefusalTexts& texts) {
  switch (kind) {
    case TKind::PictureCopy:
      pictureCopy_ = texts;
      break;
    case TKind::TextCopy:
      textCopy_ = texts;
      break;
    case TKind::Save:
      save_ = texts;
      break;
  }
}

const TRefusalTexts& TWebRefusals::Texts(TKind kind) const {
  switch (kind) {
    case TKind::PictureCopy:
      return pictureCopy_;
    case TKind::TextCopy:
      return textCopy_;
    case TKind::Save:
      // Save leaves the switch for the return below, which also gives the function a result on
      // every path.
      break;
  }
  return save_;
}

std::string TWebRefusals::CopyMessage(TKind kind, int cause) const {
  const TRefusalTexts& texts = Texts(kind);
  // With kZwUnsupported the report is Failed, a line break, then NotSupported.
  const std::string first = texts.Failed + "\n";
  switch (cause) {
    case kZwNotAllowed:
      return first + texts.NotAllowed;
    case kZwUnsupported:
      return first + texts.NotSupported;
    default:
      return first + texts.NotAccepted;
  }
}

std::string TWebRefusals::SaveMessage(const std::string& name, int cause) const {
  // Memory and space map to errno values; the other causes use the caller's texts, and
  // kZwUnsupported would get NotAccepted.
  switch (cause) {
    case kZwNoMemory:
      return FileWriteError(name, ENOMEM).Message();
    case kZwNoSpace:
      return FileWriteError(name, ENOSPC).Message();
    case kZwNotAllowed:
      return FileWriteError(name, save_.NotAllowed).Message();
    default:
      return FileWriteError(name, save_.NotAccepted).Message();
  }
}
