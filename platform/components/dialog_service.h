#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/components/refusal_texts.h"
#include "platform/core/bitmap.h"

class TForm;

// What a save dialog asks for; every text comes from the caller.
struct TSaveDialogOptions {
  std::string Title;      // the dialog's title
  std::string FileName;   // the suggested name
  std::string FileKind;   // what the file is, as the file type's name shows it
  std::string Extension;  // its extension, added to a name typed without one
  // Why the platform would not write the file, where it may refuse after
  // the dialog (the page's browser); the file's error names the file.
  TRefusalTexts Refusal;
};

// Work done a slice at a time beside a progress dialog (TSlicedWork holds
// the rules). Step runs one slice and says how far the work has come and
// whether more is to do; the peer frees the progress (and so the work) when
// Step says it is done, on Cancel, or when its owner goes away.
struct TProgress {
  std::string Title;
  std::string Label;
  int Total = 0;
  struct TStepResult {
    int Done = 0;
    bool More = false;
  };
  std::function<TStepResult()> Step;
};

// A dialog that shows a picture and a text, with one button that closes it.
struct TPictureDialogTexts {
  std::string Title;
  std::string Text;   // below the picture, for the user to select
  std::string Close;  // the button's caption
};

// The platform's dialogs, modal to their owner.
class TDialogService {
 public:
  virtual ~TDialogService() = default;

  // The standard error report over owner (may be null); closed runs once
  // it has been closed (at once for a blocking one).
  virtual void ShowError(TForm* owner, const std::string& title, const std::string& message,
                         std::function<void()> closed) = 0;
  // Asks where to save a file and calls chosen with it, unless the user
  // cancels: at once where the dialog blocks, or later, as an event of its
  // own, where it does not (the page's). On the page the file lives in the
  // module's memory until it is complete: once the caller has put it at the
  // path, it is handed to the place the user chose when the event handler
  // that finished it returns; a file that never appears (cancelled work, an
  // error) leaves nothing. Only with TCapabilities::SaveFiles.
  virtual void ExecuteSaveDialog(TForm& owner, const TSaveDialogOptions& options,
                                 std::function<void(const std::filesystem::path&)> chosen) = 0;
  // Starts work beside owner behind a progress dialog and returns at once.
  // Only with TCapabilities::SaveFiles.
  virtual void StartProgress(TForm& owner, TProgress progress) = 0;
  // picture exactly at device pixels, the text below it; Escape closes the
  // dialog too. The platform copies the picture before this returns.
  virtual void ShowPictureDialog(TForm& owner, const TBitmap& picture,
                                 const TPictureDialogTexts& texts) = 0;
};
