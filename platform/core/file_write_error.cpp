#include "platform/core/file_write_error.h"

#include <cerrno>
#include <string>
#include <system_error>

namespace {

// The causes a learner can do something about get a Japanese sentence; the
// rest keep the system's own text, which still tells a helper what happened.
std::string Cause(int errorNumber) {
  switch (errorNumber) {
    case EACCES:
    case EPERM:
      return "書き込みの許可がありません";
    case ENOSPC:
    case EDQUOT:
      return "ディスクの空きが足りません";
    case ENOENT:
    case ENOTDIR:
      return "保存先のフォルダーがありません";
    case EROFS:
      return "読み取り専用の場所です";
    case EISDIR:
      return "同じ名前のフォルダーがあります";
    case EFBIG:
      return "ファイルが大きすぎます";
    case ENOMEM:
      return "メモリが足りません";
    default:
      return std::generic_category().message(errorNumber);
  }
}

}  // namespace

FileWriteError::FileWriteError(const std::filesystem::path& file, int errorNumber)
    : AppError("「" + file.string() + "」を保存できませんでした: " + Cause(errorNumber)) {}

FileWriteError::FileWriteError(const std::filesystem::path& file, const std::string& cause)
    : AppError("「" + file.string() + "」を保存できませんでした: " + cause) {}
