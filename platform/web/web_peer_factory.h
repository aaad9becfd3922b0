/*
 * Declares the page's implementation of the peer factory, so code that holds a TPeerFactory can
 * create controls without naming a web class. Each method returns a new peer that the caller owns.
 */
#pragma once

#include <memory>

#include "platform/components/peer_factory.h"

// Makes each kind's peer on the page inside its parent's element.
class TWebPeerFactory final : public TPeerFactory {
 public:
  std::unique_ptr<TFormPeer> CreateForm(TForm& form) override;
  std::unique_ptr<TPanelPeer> CreatePanel(TPanel& panel, TControlPeer* parent) override;
  std::unique_ptr<TButtonPeer> CreateButton(TButton& button, TControlPeer* parent) override;
  std::unique_ptr<TEditPeer> CreateEdit(TEdit& edit, TControlPeer* parent) override;
  std::unique_ptr<TLabelPeer> CreateLabel(TLabel& label, TControlPeer* parent) override;
  std::unique_ptr<TImagePeer> CreateImage(TImage& image, TControlPeer* parent) override;
  // Takes its owner by reference, since a tool window cannot be made without one.
  std::unique_ptr<TToolWindowPeer> CreateToolWindow(TToolWindow& window,
                                                    TControlPeer& owner) override;
  std::unique_ptr<TMathViewPeer> CreateMathView(TMathView& view, TControlPeer* parent) override;
  // The peer is made from the owner alone; menu goes unused.
  std::unique_ptr<TMenuPeer> CreateMenu(TPopupMenu& menu, TControlPeer* owner) override;
};
