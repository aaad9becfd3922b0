#include "platform/components/clipboard.h"

#include "platform/components/widget_set.h"

void CopyPictureToClipboard(const TBitmap& picture) { WidgetSet().CopyToClipboard(picture); }
