#include "platform/components/form.h"

#include "platform/components/application.h"

TForm::TForm() : TControl(nullptr, TPeerKind::Form) {}

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  Peer().SetText(caption);
}

void TForm::Show() {
  Peer().Show();
  if (firstInTabOrder_ != nullptr) firstInTabOrder_->Peer().SetFocus();
}

void TForm::Close() {
  if (TApplication::Exists() && TApplication::Instance().MainForm() == this)
    TApplication::Instance().End();
  Peer().Close();
}

void TForm::SetTabOrder(const std::vector<TControl*>& chain) {
  std::vector<TControlPeer*> peers;
  peers.reserve(chain.size());
  for (TControl* control : chain) peers.push_back(&control->Peer());
  Peer().SetTabOrder(peers);
  firstInTabOrder_ = chain.empty() ? nullptr : chain.front();
  if (firstInTabOrder_ != nullptr) firstInTabOrder_->Peer().SetFocus();
}

void TForm::DoCreate() { DispatchEvent(OnCreate, this); }
