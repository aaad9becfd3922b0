#pragma once

#include <memory>

#include "platform/components/button_peer.h"
#include "platform/components/edit_peer.h"
#include "platform/components/form_peer.h"
#include "platform/components/image_peer.h"
#include "platform/components/label_peer.h"
#include "platform/components/math_view_peer.h"
#include "platform/components/menu_peer.h"
#include "platform/components/panel_peer.h"
#include "platform/components/tool_window_peer.h"

class TForm;
class TPanel;
class TButton;
class TEdit;
class TLabel;
class TImage;
class TPopupMenu;
class TToolWindow;
class TMathView;

// Makes the native peer of each kind of control, inside its parent's peer
// (parent none: a control standing on its own), one widget-set class per
// component class.
class TPeerFactory {
 public:
  virtual ~TPeerFactory() = default;

  virtual std::unique_ptr<TFormPeer> CreateForm(TForm& form) = 0;
  virtual std::unique_ptr<TPanelPeer> CreatePanel(TPanel& panel, TControlPeer* parent) = 0;
  virtual std::unique_ptr<TButtonPeer> CreateButton(TButton& button, TControlPeer* parent) = 0;
  virtual std::unique_ptr<TEditPeer> CreateEdit(TEdit& edit, TControlPeer* parent) = 0;
  virtual std::unique_ptr<TLabelPeer> CreateLabel(TLabel& label, TControlPeer* parent) = 0;
  virtual std::unique_ptr<TImagePeer> CreateImage(TImage& image, TControlPeer* parent) = 0;
  // A window of its own that serves the owner form's window.
  virtual std::unique_ptr<TToolWindowPeer> CreateToolWindow(TToolWindow& window,
                                                            TControlPeer& owner) = 0;
  virtual std::unique_ptr<TMathViewPeer> CreateMathView(TMathView& view, TControlPeer* parent) = 0;
  // A menu shown over the window that owner is in.
  virtual std::unique_ptr<TMenuPeer> CreateMenu(TPopupMenu& menu, TControlPeer* owner) = 0;
};
