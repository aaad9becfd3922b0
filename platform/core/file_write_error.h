#pragma once

#include <filesystem>
#include <string>

#include "platform/core/errors.h"

// A file that could not be written, with a message naming it and the cause:
// "「/home/user/zahyou.gif」を保存できませんでした: ディスクの空きが足りません".
class FileWriteError : public AppError {
 public:
  // errorNumber: the errno of the call that failed.
  FileWriteError(const std::filesystem::path& file, int errorNumber);
  // A cause other than the system's: what went wrong, in Japanese.
  FileWriteError(const std::filesystem::path& file, const std::string& cause);
};
