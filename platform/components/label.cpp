/*
 * Keeps the label's caption and hidden flag here for the getters and passes both on to the peer,
 * unchanged values included.
 */
#include "platform/components/label.h"

TLabel::TLabel(TControl* parent)
    : TControl(parent), peer_(TakePeer(WidgetSet().Peers().CreateLabel(*this, ParentPeer()))) {}

void TLabel::SetHiddenFromAssistiveTechnology(bool hidden) {
  hidden_ = hidden;
  peer_.SetHiddenFromAssistiveTechnology(hidden);
}

void TLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  peer_.SetCaption(caption);
}
