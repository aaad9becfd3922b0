/*
 * Hands pictures and text straight to the widget set, keeping nothing here.
 */
#include "platform/components/clipboard.h"

#include "platform/components/widget_set.h"

void CopyPictureToClipboard(const TBitmap& picture) { WidgetSet().CopyToClipboard(picture); }

void CopyTextToClipboard(const std::string& text) { WidgetSet().CopyTextToClipboard(text); }
