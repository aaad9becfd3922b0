#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

// A file that appears under its name only when it is complete. The bytes go
// to a temporary file in the target's folder (".<name>.XXXXXX"), which
// Commit() renames over the target in one step; a file destroyed without
// Commit() (cancelled, or after an error) removes the temporary file and
// leaves the target as it was. Every failure throws FileWriteError naming
// the target.
class TReplacingFile {
 public:
  explicit TReplacingFile(std::filesystem::path target);
  ~TReplacingFile();
  TReplacingFile(const TReplacingFile&) = delete;
  TReplacingFile& operator=(const TReplacingFile&) = delete;

  const std::filesystem::path& Target() const { return target_; }
  // Appends bytes. They are buffered, so a failure to store them may only
  // show in a later Write or in Commit.
  void Write(std::span<const std::byte> bytes);
  // Stores everything on the disk and puts the file in place of the target.
  void Commit();

 private:
  void Flush();
  void Fail(int errorNumber);
  void CheckOpen() const;

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_ = -1;
  bool failed_ = false;
  bool committed_ = false;
  std::vector<std::byte> buffer_;
};
