// What the desktop window shows, for the web edition's tests to compare
// with: right after start, or after Execute with the coefficients given as
// text. Writes the plane's pixels as R, G, B bytes, row by row, to the
// output file, and to standard output one line per edit's text, the plane's
// description for screen readers, then one line per error report. With
// --zoom, the window's screen shows that many device pixels per design
// pixel from the start, as the page's at that zoom. With --link, the
// program is started with that link (or bare fragment) as its argument, and
// the window is shown: what it opens with, the animation stopped if it
// started one.
//   window_picture [--zoom <z>] <output.rgb>                 the start
//   window_picture [--zoom <z>] <a> <b> <c> <output.rgb>     after Execute
//   window_picture [--zoom <z>] --link <link> <output.rgb>   opened with a link
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "plane/zahyoukei2.h"
#include "platform/components/application.h"
#include "platform/qt/qt_widget_set.h"
#include "window/form_zahyou.h"

int main(int argc, char** argv) {
  double zoom = 1;
  if (argc >= 3 && std::strcmp(argv[1], "--zoom") == 0) {
    zoom = std::strtod(argv[2], nullptr);
    argv[2] = argv[0];
    argc -= 2;
    argv += 2;
  }
  const bool linked = argc == 4 && std::strcmp(argv[1], "--link") == 0;
  if ((argc != 2 && argc != 5 && !linked) || !(zoom > 0)) {
    std::fprintf(stderr,
                 "usage: window_picture [--zoom <z>] [<a> <b> <c> | --link <link>] <output.rgb>\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  int qtArgc = 1;
  TApplication application(qtArgc, argv);
  std::vector<std::string> reports;
  application.SetErrorHook([&](const std::string& message) { reports.push_back(message); });
  if (linked) static_cast<TQtWidgetSet&>(WidgetSet()).QtShell().SetStartLink(argv[2]);
  auto& form = application.CreateForm<TFormZahyou>();
  // What a platform's peer says when the screen's pixels per design pixel
  // change: the window draws its plane again at the zoom.
  if (zoom != 1) form.HandlePeerEvent({.Kind = TPeerEventKind::ZoomChanged, .Ratio = zoom});
  if (argc == 5) {
    form.EditAF->SetText(argv[1]);
    form.EditBF->SetText(argv[2]);
    form.EditCF->SetText(argv[3]);
    application.HandleEvent(form.ButtonJikkou->OnClick, form.ButtonJikkou);
  }

  if (linked) {
    // The window on the screen: what it posted when it was made runs.
    QCoreApplication::processEvents();
    if (form.Timer->Enabled()) form.ButtonStopClick(form.ButtonStop);
  }

  auto* plane = dynamic_cast<TZahyoukei2*>(form.FindComponent("Plane"));
  const TBitmap& picture = plane->Picture();
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(picture.Width()) * picture.Height() * 3);
  for (int row = 0; row < picture.Height(); ++row)
    for (int col = 0; col < picture.Width(); ++col) {
      const TColor c = picture.Pixel(col, row);
      bytes += static_cast<char>(RedOf(c));
      bytes += static_cast<char>(GreenOf(c));
      bytes += static_cast<char>(BlueOf(c));
    }
  std::ofstream(argv[argc - 1], std::ios::binary) << bytes;
  std::printf("%s\n%s\n%s\n%s\n", form.EditAF->Text().c_str(), form.EditBF->Text().c_str(),
              form.EditCF->Text().c_str(), plane->AccessibleDescription().c_str());
  for (const std::string& report : reports) std::printf("%s\n", report.c_str());
  return 0;
}
