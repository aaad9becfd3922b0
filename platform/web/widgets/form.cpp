#include "widgets/form.h"

#include "widgets/application.h"
#include "widgets/dom.h"

TForm::TForm() : TControl(nullptr, "div") {
  // Placed by the page, not at bounds of its own.
  Style("position", "relative");
  Style("overflow", "hidden");
  zw_set_class(Element(), "zw-form");
}

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  zw_set_title(caption.c_str());
}

void TForm::Show() {
  if (firstInTabOrder_ != nullptr) zw_focus(firstInTabOrder_->Element());
}

void TForm::Close() {
  TApplication& application = TApplication::Instance();
  if (application.MainForm() == this) application.End();
}

void TForm::SetTabOrder(const std::vector<TControl*>& chain) {
  // Positive indexes in chain order put these controls first, in this
  // order; nothing else on the page takes the focus by Tab.
  for (std::size_t i = 0; i < chain.size(); ++i)
    zw_set_tab_index(chain[i]->Element(), static_cast<int>(i) + 1);
  firstInTabOrder_ = chain.empty() ? nullptr : chain.front();
  if (firstInTabOrder_ != nullptr) zw_focus(firstInTabOrder_->Element());
}

void TForm::DoCreate() { DispatchEvent(OnCreate, this); }
