#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/components/dialog_service.h"

// The page's save dialog for files the program writes itself (the
// animation's GIF). The browser's own dialog (showSaveFilePicker) is opened
// where there is one, and it answers later; elsewhere the file becomes a
// download of the suggested name, chosen at once. Either way the program
// writes the file into the module's memory, at a path named after the file,
// and it is handed to the browser once it is complete (Settle).
class TWebFileSaves {
 public:
  // Opens the dialog; chosen runs once the user has chosen where (now when
  // the page downloads), not when the user closes the dialog.
  void Ask(const TSaveDialogOptions& options,
           std::function<void(const std::filesystem::path&)> chosen);
  // The browser's dialog chose the file name (the user's name for it), or
  // closed without a choice.
  void Chosen(int save, const std::string& name);
  void Closed(int save);
  // Called whenever an event handler or a piece of work has returned: each
  // chosen file the program has completed goes to the browser; one that is
  // not there while no work runs will never come, and is given up.
  void Settle(bool workRunning);

 private:
  struct TSave {
    std::function<void(const std::filesystem::path&)> Chosen;  // until chosen
    std::filesystem::path Path;                                // in memory, once chosen
    std::string Mime;
  };

  struct TChoice {
    std::function<void(const std::filesystem::path&)> Chosen;
    std::filesystem::path Path;
  };

  // Marks the save chosen under name: what to call, with what.
  TChoice Take(int save, const std::string& name);
  // A path in memory for a file of that name, not one another save uses.
  std::filesystem::path PathFor(int save, const std::string& name) const;
  void Deliver(int save, const TSave& file);

  std::map<int, TSave> saves_;
  int next_ = 1;
};
