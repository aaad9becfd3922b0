#include "widgets/edit.h"

#include <cstdlib>
#include <memory>

#include "widgets/application.h"
#include "widgets/dom.h"

namespace {

constexpr int kDoubleClick = 4;

}  // namespace

TEdit::TEdit(TControl* parent) : TControl(parent, "input") {
  zw_set_attribute(Element(), "type", "text");
  zw_set_class(Element(), "zw-edit");
  // A number, not a word to correct or complete.
  zw_set_attribute(Element(), "spellcheck", "false");
  zw_set_attribute(Element(), "autocomplete", "off");
  zw_set_attribute(Element(), "autocapitalize", "off");
  zw_listen(Element());
}

std::string TEdit::Text() const {
  const std::unique_ptr<char, decltype(&std::free)> value(zw_value(Element()), &std::free);
  return value ? std::string(value.get()) : std::string();
}

void TEdit::SetText(const std::string& text) {
  // Only on a change: an edit that shows the same text is left alone.
  if (Text() != text) zw_set_value(Element(), text.c_str());
}

void TEdit::MouseEvent(int kind, int /*detail*/, bool /*onSelf*/) {
  if (kind == kDoubleClick && Enabled()) DispatchEvent(OnDblClick, this);
}
