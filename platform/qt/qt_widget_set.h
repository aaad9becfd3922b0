#pragma once

#include <QMenu>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "platform/components/widget_set.h"

class QApplication;
class QTimer;
class QTranslator;
class TQtSound;
class TControl;
class TPopupMenu;
class TTimer;

// The desktop's widget set: each control a Qt widget, the timer a QTimer,
// popup menus QMenus, Qt's own dialogs, all in Japanese whatever the
// desktop's language.
class TQtWidgetSet final : public TWidgetSet {
 public:
  TQtWidgetSet();
  ~TQtWidgetSet() override;

  TCapabilities Capabilities() const override { return {.SaveFiles = true, .FullScreen = true}; }
  std::unique_ptr<TControlPeer> CreatePeer(TControl& control, TPeerKind kind,
                                           TControlPeer* parent) override;
  std::unique_ptr<TTimerPeer> CreateTimer(TTimer& timer) override;
  std::unique_ptr<TMenuPeer> CreateMenu(TControlPeer* owner) override;

  // Makes the QApplication unless one exists already (as in tests), and
  // gives Qt's own texts (context menus, standard dialogs) in Japanese, in
  // the forms' Japanese face.
  void StartApplication(int& argc, char** argv) override;
  void EndApplication() override;
  void SetTitle(const std::string& title) override;
  // Wayland's app id; X11 desktops go by the executable's name in
  // StartupWMClass.
  void SetAppId(const std::string& id) override;
  int Run(TForm& mainForm) override;
  void HandlerReturned() override;
  void ShowError(TForm* owner, const std::string& title, const std::string& message,
                 std::function<void()> closed) override;
  std::string DecimalSeparator() override;

  void CopyToClipboard(const TBitmap& picture) override;
  void SavePicture(TForm& owner, const TBitmap& picture, const std::string& defaultName) override;
  void ExecuteSaveDialog(TForm& owner, const TSaveDialogOptions& options,
                         std::function<void(const std::filesystem::path&)> chosen) override;
  void StartProgress(TForm& owner, TProgress progress) override;
  bool PlaySound(const TSoundBuffer& sound) override;
  void StopSound() override;

  // ---- The graph's link (qt_link.cpp): the program's one argument, the
  // site the page is hosted at (the environment's ZAHYOU_SITE_URL, or the
  // one it was built with), Qt's clipboard and a dialog of its own.
  std::string StartLink() override { return startLink_; }
  std::optional<std::string> SiteAddress() override;
  void ReplaceFragment(const std::string& /*fragment*/) override {}
  void CopyTextToClipboard(const std::string& text) override;
  int ShorterScreenSide(TForm& owner) override;
  void ShowPictureDialog(TForm& owner, const std::string& title, const TBitmap& picture,
                         const std::string& text) override;
  void Post(std::function<void()> work) override;
  // For tests, whose QApplication has arguments of its own.
  void SetStartLink(const std::string& link) { startLink_ = link; }

 private:
  std::string startLink_;
  std::unique_ptr<QApplication> ownQt_;   // declared first: destroyed last
  std::unique_ptr<QTranslator> qtTexts_;  // Qt's texts in Japanese, while installed
  std::unique_ptr<TQtSound> sound_;       // made when first asked, freed before Qt
};

// The Qt widget that shows control, the menu of a popup menu and the clock
// of a timer: for tests that click or tick the real thing.
QWidget& QtWidgetOf(const TControl& control);
QMenu& QtMenuOf(const TPopupMenu& menu);
QTimer& QtTimerOf(const TTimer& timer);

// Writes picture to file as PNG, through Qt's image writer. The file
// appears under its name only when complete; a failure throws
// FileWriteError naming it.
void SavePicture(const TBitmap& picture, const std::filesystem::path& file);
