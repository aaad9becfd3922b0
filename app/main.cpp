// The program: the application, its one window, and the message loop, which
// ends when the window is closed.
#include "platform/components/application.h"
#include "window/form_zahyou.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  // Lets the desktop match the window to its menu entry and icon.
  application.SetAppId(ZAHYOU_APP_ID);
  application.CreateForm<TFormZahyou>();
  return application.Run();
}
