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

 private:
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
