// The program: the application, its one window, and the message loop, which
// ends when the window is closed. Its one optional argument is a link to a
// graph, or a link's bare fragment: the window opens with that graph.
#include <cstdio>

#include "platform/components/application.h"
#include "window/form_zahyou.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  // What the platform leaves of the arguments (Qt takes its own).
  if (argc > 2) {
    std::fputs("使い方: zahyou [リンク]\n", stderr);
    return 2;
  }
  // Lets the desktop match the window to its menu entry and icon.
  application.SetAppId(ZAHYOU_APP_ID);
  application.CreateForm<TFormZahyou>();
  return application.Run();
}
