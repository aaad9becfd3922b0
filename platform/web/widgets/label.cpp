/*
 * Shows a caption as the text of a div and keeps a copy.
 */
#include "widgets/label.h"

#include "widgets/dom.h"

TLabel::TLabel(TControl* parent) : TControl(parent, "div") { zw_set_class(Element(), "zw-label"); }

void TLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  zw_set_text(Element(), caption.c_str());
}
