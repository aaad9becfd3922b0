// The program: the application, its one window, and the message loop, which
// ends when the window is closed.
#include "platform/application.h"
#include "window/form_zahyou.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  application.CreateForm<TFormZahyou>();
  return application.Run();
}
