#pragma once

#include <filesystem>
#include <optional>
#include <string>

class TForm;

struct TSaveDialogOptions {
  std::string Title;      // "画像を保存"
  std::string FileName;   // the suggested name, in the user's Pictures folder
  std::string Filter;     // "PNG 画像 (*.png)"
  std::string Extension;  // added to a name typed without one: "png"
};

// Asks where to save a file, in Qt's own save dialog: in Japanese whatever
// the desktop, modal to owner, asking before it replaces a file. The
// suggested name starts in the user's Pictures folder (the home folder if
// there is none). Nothing, when the user cancels.
std::optional<std::filesystem::path> ExecuteSaveDialog(TForm& owner,
                                                       const TSaveDialogOptions& options);
