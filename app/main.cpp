// The program: the application, its one window, and the message loop, which
// ends when the window is closed.
#include <QGuiApplication>

#include "widgets/application.h"
#include "window/form_zahyou.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  // Lets the desktop match the window to its menu entry and icon (Wayland's
  // app id); X11 desktops go by the executable's name in StartupWMClass.
  QGuiApplication::setDesktopFileName(QStringLiteral(ZAHYOU_APP_ID));
  application.CreateForm<TFormZahyou>();
  return application.Run();
}
