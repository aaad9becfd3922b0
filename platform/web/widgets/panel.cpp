#include "widgets/panel.h"

#include <string>

#include "widgets/application.h"
#include "widgets/dom.h"

namespace {

constexpr int kPress = 1;
constexpr int kRelease = 2;

}  // namespace

TPanel::TPanel(TControl* parent) : TControl(parent, "div") {
  zw_set_class(Element(), "zw-panel");
  // The caption lies under the children and lets the mouse through to the
  // panel itself.
  captionElement_ = zw_create("span", Element());
  zw_set_class(captionElement_, "zw-caption");
  zw_set_attribute(captionElement_, "aria-hidden", "true");
  zw_set_attribute(Element(), "role", "group");
  zw_listen(Element());
}

void TPanel::SetCaption(const std::string& caption) {
  caption_ = caption;
  zw_set_text(captionElement_, caption.c_str());
}

void TPanel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  zw_set_style(captionElement_, "justify-content",
               alignment == TAlignment::taLeftJustify ? "flex-start" : "center");
}

void TPanel::SetAccessKey(char key) {
  accessKey_ = key;
  // Screen readers announce the key with the panel.
  if (key == 0) {
    zw_remove_attribute(Element(), "aria-keyshortcuts");
  } else {
    const std::string shortcut = std::string("Alt+") + key;
    zw_set_attribute(Element(), "aria-keyshortcuts", shortcut.c_str());
  }
}

bool TPanel::AccessKeyPressed(char key) {
  if (accessKey_ == 0 || key != accessKey_ || !Enabled()) return false;
  DispatchEvent(OnClick, this);
  return true;
}

void TPanel::MouseEvent(int kind, int detail, bool onSelf) {
  if (kind == kPress) {
    // detail counts the clicks: 2 is the second press of a double-click.
    pressed_ = onSelf && detail <= 1;
  } else if (kind == kRelease) {
    const bool click = pressed_ && onSelf;
    pressed_ = false;
    if (click) DispatchEvent(OnClick, this);
  }
}
