#include "widgets/picture_file.h"

#include <emscripten.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "platform/core/file_write_error.h"
#include "widgets/application.h"
#include "widgets/dom.h"

// A browser encodes a canvas only as long as it has the memory for it.
extern "C" EMSCRIPTEN_KEEPALIVE void zw_save_failed(char* name) {
  const std::unique_ptr<char, decltype(&std::free)> owned(name, &std::free);
  TApplication::Instance().ReportError(FileWriteError(owned.get(), ENOMEM).Message());
}

void SavePictureAs(TForm& /*owner*/, const TBitmap& picture, const std::string& defaultName) {
  // The page copies the pixels before this returns: the plane goes on
  // drawing.
  zw_download_image(picture.Bits(), picture.Width(), picture.Height(), defaultName.c_str());
}
