#pragma once

#include <QMenu>
#include <QWidget>
#include <memory>

#include "platform/components/widget_set.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_event_loop.h"
#include "platform/qt/qt_files.h"
#include "platform/qt/qt_peer_factory.h"
#include "platform/qt/qt_shell.h"

class QTimer;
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
  TPeerFactory& Peers() override { return peers_; }
  TEventLoopService& EventLoop() override { return eventLoop_; }
  TDialogService& Dialogs() override { return dialogs_; }
  TFileService& Files() override { return files_; }
  // Made when first asked.
  TSoundService& Sound() override;
  TShellService& Shell() override { return shell_; }

  TQtShell& QtShell() { return shell_; }
  // Frees the sound output, which must go before Qt does.
  void ReleaseSound();

 private:
  TQtPeerFactory peers_;
  TQtShell shell_;
  TQtDialogs dialogs_;
  TQtFiles files_{dialogs_};
  TQtEventLoop eventLoop_{*this};
  std::unique_ptr<TQtSound> sound_;
};

// The Qt widget that shows control, the menu of a popup menu and the clock
// of a timer: for tests that click or tick the real thing.
QWidget& QtWidgetOf(const TControl& control);
QMenu& QtMenuOf(const TPopupMenu& menu);
QTimer& QtTimerOf(const TTimer& timer);
