// The plane's context menu, for worksheets and slides: the picture as it is
// shown, copied or saved as PNG. The window itself is not touched.
#include "plane/zahyoukei2.h"
#include "platform/components/clipboard.h"
#include "platform/components/picture_file.h"
#include "window/form_zahyou.h"
#include "window/platform_texts.h"

void TFormZahyou::MenuCopyPictureClick(TComponent* /*Sender*/) {
  CopyPictureToClipboard(Plane->Picture(), platform_texts::kPictureCopyRefused);
}

void TFormZahyou::MenuSavePictureClick(TComponent* /*Sender*/) {
  SavePictureAs(*this, Plane->Picture(), platform_texts::PictureSave());
}
