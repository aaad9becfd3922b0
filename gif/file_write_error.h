#pragma once

#include <filesystem>

#include "platform/core/errors.h"

// A file that could not be written, with a message naming it and the cause:
// "「/home/user/zahyou.gif」を保存できませんでした: ディスクの空きが足りません".
class FileWriteError : public AppError {
 public:
  // errorNumber: the errno of the call that failed.
  FileWriteError(const std::filesystem::path& file, int errorNumber);
  int ErrorNumber() const noexcept { return errorNumber_; }

 private:
  int errorNumber_;
};
