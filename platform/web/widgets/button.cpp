#include "widgets/button.h"

#include "widgets/application.h"
#include "widgets/dom.h"

namespace {

constexpr int kClick = 3;

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

TButton::TButton(TControl* parent) : TControl(parent, "button") {
  zw_set_attribute(Element(), "type", "button");
  zw_set_class(Element(), "zw-button");
  zw_listen(Element());
}

void TButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  // "&&" is a plain ampersand; the first single '&' marks the key after it.
  std::string before, key, after;
  accessKey_ = 0;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    std::string& into = key.empty() ? before : after;
    if (caption[i] == '&' && i + 1 < caption.size()) {
      ++i;
      if (caption[i] != '&' && key.empty()) {
        key = std::string(1, caption[i]);
        accessKey_ = UpperAscii(caption[i]);
        continue;
      }
    }
    into += caption[i];
  }
  zw_set_button_caption(Element(), before.c_str(), key.c_str(), after.c_str());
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
