// The desktop window's saved animation, for the web edition's tests to
// compare the page's with frame by frame, and what a viewer shows of a GIF.
//
//   window_animation <a> <b> <c> <index> <output.gif>
//     types the coefficients as text, makes coefficient index (1..3) the one
//     the animation last moved (a double-click on its edit, then Stop,
//     before any tick), and saves the animation through the plane's menu as
//     the window does, on the headless widget set. Prints each error report
//     on a line of its own.
//   window_animation --frames <file.gif>
//     prints what a viewer shows: "size <width> <height>", "loops <count>"
//     (-1: no loop block), then one line per frame, "<delay> <digest>", the
//     delay in 1/100 s and a 64-bit FNV-1a digest of the whole picture
//     shown after it, as R, G, B bytes row by row.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "platform/components/application.h"
#include "platform/headless/headless_widget_set.h"
#include "tests/gif_player.h"
#include "window/form_zahyou.h"

namespace {

std::uint64_t Digest(const std::vector<TColor>& picture) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const TColor colour : picture) {
    for (const unsigned byte : {RedOf(colour), GreenOf(colour), BlueOf(colour)}) {
      hash ^= byte;
      hash *= 0x100000001b3u;
    }
  }
  return hash;
}

int PrintFrames(const char* file) {
  const gif_player::Played played = gif_player::Play(file);
  std::printf("size %d %d\nloops %d\n", played.width, played.height, played.loops);
  for (std::size_t i = 0; i < played.pictures.size(); ++i)
    std::printf("%d %016" PRIx64 "\n", played.delays[i], Digest(played.pictures[i]));
  return 0;
}

int SaveAnimation(char** argv) {
  const int index = std::atoi(argv[4]);
  if (index < 1 || index > 3) {
    std::fprintf(stderr, "window_animation: index is 1, 2 or 3\n");
    return 2;
  }
  int argc = 1;
  TApplication application(argc, argv);
  std::vector<std::string> reports;
  application.SetErrorHook([&](const std::string& message) { reports.push_back(message); });
  auto& form = application.CreateForm<TFormZahyou>();
  TEdit* const edits[] = {form.EditAF, form.EditBF, form.EditCF};
  application.HandleEvent(edits[index - 1]->OnDblClick, edits[index - 1]);
  application.HandleEvent(form.ButtonStop->OnClick, form.ButtonStop);
  for (int i = 0; i < 3; ++i) edits[i]->SetText(argv[1 + i]);

  Headless().SaveAnswers.push_back(std::filesystem::path(argv[5]));
  application.HandleEvent(form.MenuSaveAnimation->OnClick, form.MenuSaveAnimation);
  Headless().FinishProgress();
  for (const std::string& report : reports) std::printf("%s\n", report.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 3 && std::string(argv[1]) == "--frames") return PrintFrames(argv[2]);
    if (argc == 6) return SaveAnimation(argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "window_animation: %s\n", error.what());
    return 1;
  }
  std::fprintf(stderr,
               "usage: window_animation <a> <b> <c> <index> <output.gif>\n"
               "       window_animation --frames <file.gif>\n");
  return 2;
}
