#pragma once

#include "platform/components/peer_factory.h"

// The desktop's peers: a Qt widget per control (qt_form.cpp,
// qt_panel.cpp, qt_controls.cpp, qt_image_peer.cpp, qt_tool_window.cpp, qt_math_view.cpp), a QMenu
// per popup menu (qt_menu.cpp).
class TQtPeerFactory final : public TPeerFactory {
 public:
  std::unique_ptr<TFormPeer> CreateForm(TForm& form) override;
  std::unique_ptr<TPanelPeer> CreatePanel(TPanel& panel, TControlPeer* parent) override;
  std::unique_ptr<TButtonPeer> CreateButton(TButton& button, TControlPeer* parent) override;
  std::unique_ptr<TEditPeer> CreateEdit(TEdit& edit, TControlPeer* parent) override;
  std::unique_ptr<TLabelPeer> CreateLabel(TLabel& label, TControlPeer* parent) override;
  std::unique_ptr<TImagePeer> CreateImage(TImage& image, TControlPeer* parent) override;
  std::unique_ptr<TToolWindowPeer> CreateToolWindow(TToolWindow& window,
                                                    TControlPeer& owner) override;
  std::unique_ptr<TMathViewPeer> CreateMathView(TMathView& view, TControlPeer* parent) override;
  std::unique_ptr<TMenuPeer> CreateMenu(TPopupMenu& menu, TControlPeer* owner) override;
};

// Where the widget of a control made inside parent's goes; none: a
// top-level widget.
QWidget* ChildParentOf(TControlPeer* parent);
