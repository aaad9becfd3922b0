#pragma once

#include <string>
#include <vector>

#include "platform/components/control.h"

// A top-level window: the desktop's window, a fixed box in the page. Its
// client area is the control itself; aligned children are laid out again
// whenever it changes size.
class TButton;
class TToolWindow;

class TForm : public TControl {
 public:
  TForm();
  ~TForm() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  int ClientWidth() const { return Width(); }
  int ClientHeight() const { return Height(); }
  void SetClientSize(int width, int height) { SetBounds(Left(), Top(), width, height); }

  // Shows the form (centred on the screen the first time) and gives the
  // first control in tab order the focus.
  void Show();
  // Closes the form; closing the main form ends the program, which then
  // takes no further events.
  void Close();
  // What shows in the form's place once it has closed, where a window
  // cannot go away (the page's box); empty: nothing.
  void SetClosedNotice(const std::string& notice) { closedNotice_ = notice; }

  // Has a screen reader say text politely, once, wherever the focus is.
  void Announce(const std::string& text) { peer_.Announce(text); }

  // Chains the keyboard focus through controls in this order and gives the
  // first of them the focus.
  void SetTabOrder(const std::vector<TControl*>& chain);
  // Puts control at the end of the chain: a control made after the form's
  // own (the plane), which the keyboard must reach too.
  void AppendToTabOrder(TControl* control);

  // The button that Enter in an edit presses (the first one set Default).
  TButton* DefaultButton() const;

  // Device pixels per design pixel: the screen's pixel ratio times any zoom
  // of the window the platform applies; 1 until the platform says. The
  // form's bounds and its controls' stay in design pixels.
  double Zoom() const { return zoom_; }
  // Runs after the zoom has changed.
  TNotifyEvent OnZoom;

  // Whether the form fills the screen (a presenter's view), and asking for
  // it or back. F11 asks for the other, and Escape leaves it, while the
  // platform can (TCapabilities::FullScreen).
  bool FullScreen() const { return fullScreen_; }
  void SetFullScreen(bool on);
  // Runs after the form has entered or left full screen, however asked.
  TNotifyEvent OnFullScreen;

  bool HandlePeerEvent(const TPeerEvent& event) override;
  // The form's controls' access keys, then its tool windows', shown or not.
  bool PressAccessKey(char key) override;
  TFormPeer& FormPeer() const { return peer_; }

  // The tool windows that serve the form (TToolWindow registers itself).
  void AddToolWindow(TToolWindow* window) { toolWindows_.push_back(window); }
  void RemoveToolWindow(TToolWindow* window);

  TNotifyEvent OnCreate;
  // Runs OnCreate; the derived form calls it once its controls exist.
  void DoCreate();

 private:
  TFormPeer& peer_;
  std::string caption_;
  std::string closedNotice_;
  std::vector<TControl*> tabOrder_;
  std::vector<TToolWindow*> toolWindows_;
  double zoom_ = 1;
  bool fullScreen_ = false;
};
