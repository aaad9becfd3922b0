/*
 * Keeps a copy of the caption and hands it to the peer.
 */
#include "platform/components/label.h"

TLabel::TLabel(TControl* parent) : TControl(parent, TPeerKind::Label) {}

void TLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  Peer().SetText(caption);
}
