#include "widgets/button.h"

#include "widgets/access_key_caption.h"
#include "widgets/application.h"
#include "widgets/dom.h"

namespace {

constexpr int kClick = 3;

}  // namespace

TButton::TButton(TControl* parent) : TControl(parent, "button") {
  zw_set_attribute(Element(), "type", "button");
  zw_set_class(Element(), "zw-button");
  zw_listen(Element());
}

void TButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  const TAccessKeyCaption split = SplitAccessKey(caption);
  accessKey_ = split.AccessKey;
  zw_set_button_caption(Element(), split.Before.c_str(), split.Key.c_str(), split.After.c_str());
}

void TButton::MouseEvent(int kind, int /*detail*/, bool /*onSelf*/) {
  // The browser clicks a button on a press and release over it, a tap, and
  // Enter or Space while it has the focus; never while it is disabled.
  if (kind == kClick && Enabled()) DispatchEvent(OnClick, this);
}

bool TButton::AccessKeyPressed(char key) {
  if (accessKey_ == 0 || key != accessKey_ || !Enabled()) return false;
  DispatchEvent(OnClick, this);
  return true;
}
