#pragma once

#include <string>
#include <vector>

#include "platform/components/form_peer.h"
#include "platform/web/web_peer_of.h"

class TForm;

// A form on the page: a box the page fits to the viewport (zoom_library.js)
// and may show in full screen (full_screen_library.js); its title is the
// document's. Closing the main form ends the program, and the page stays,
// saying so.
class TWebFormPeer final : public TWebPeerOf<TFormPeer> {
 public:
  explicit TWebFormPeer(TForm& form);
  ~TWebFormPeer() override;

  void SetTitle(const std::string& title) override;
  void Show() override;
  void Close(const std::string& notice) override;
  // The browser may refuse (no user's click or key behind it): then nothing
  // changes, and the form hears nothing.
  void SetFullScreen(bool on) override;
  void SetTabOrder(const std::vector<TControlPeer*>& chain) override;
  // Through a live region of the form's, read politely.
  void Announce(const std::string& text) override;

  // Fits the window of that design size to the page from now on, at once
  // and on every change of the viewport or the screen's density, and passes
  // the browser's full screen up to it.
  void ListenForScale(int width, int height);

 protected:
  void ApplyBounds() override;

 private:
  bool ended_ = false;  // the main form closed: the program has ended
  int live_;            // the announcements' live region
};
