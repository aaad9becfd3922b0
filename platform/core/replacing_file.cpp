#include "platform/core/replacing_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>

#include "platform/core/file_write_error.h"

namespace {

// Large enough that a file of a megabyte takes a few dozen system calls.
constexpr std::size_t kBufferSize = 64 * 1024;

std::string RandomSuffix(std::mt19937& random) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string suffix(6, ' ');
  for (char& c : suffix) c = kLetters[pick(random)];
  return suffix;
}

}  // namespace

TReplacingFile::TReplacingFile(std::filesystem::path target) : target_(std::move(target)) {
  const std::filesystem::path folder =
      target_.has_parent_path() ? target_.parent_path() : std::filesystem::path(".");
  // Not mkstemp: its files are private (0600), and the picture should get
  // the permissions any new file of the user gets (0666 less the umask).
  std::mt19937 random(std::random_device{}());
  for (int attempt = 0; fd_ < 0; ++attempt) {
    temporary_ = folder / ("." + target_.filename().string() + "." + RandomSuffix(random));
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && (errno != EEXIST || attempt == 100)) {
      failed_ = true;
      throw FileWriteError(target_, errno);
    }
  }
  buffer_.reserve(kBufferSize);
}

TReplacingFile::~TReplacingFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !failed_) ::unlink(temporary_.c_str());
}

void TReplacingFile::CheckOpen() const {
  if (failed_ || committed_) throw std::logic_error("TReplacingFile used after it was finished");
}

void TReplacingFile::Fail(int errorNumber) {
  // The temporary file goes at once, so a full disk is not kept full while
  // the error is on the screen.
  ::close(fd_);
  fd_ = -1;
  ::unlink(temporary_.c_str());
  failed_ = true;
  throw FileWriteError(target_, errorNumber);
}

void TReplacingFile::Write(std::span<const std::byte> bytes) {
  CheckOpen();
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
  if (buffer_.size() >= kBufferSize) Flush();
}

void TReplacingFile::Flush() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t written = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    done += static_cast<std::size_t>(written);
  }
  buffer_.clear();
}

void TReplacingFile::Commit() {
  CheckOpen();
  Flush();
  // On the disk before it takes the target's name: after a crash the target
  // is either the old file or the complete new one.
  if (::fsync(fd_) != 0) Fail(errno);
  const int closed = ::close(fd_);
  fd_ = -1;
  if (closed != 0) Fail(errno);
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) Fail(errno);
  committed_ = true;
}
