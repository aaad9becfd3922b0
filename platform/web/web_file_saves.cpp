#include "platform/web/web_file_saves.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <utility>
#include <vector>

#include "platform/components/application.h"
#include "platform/core/file_write_error.h"
#include "platform/web/dom.h"

namespace {

// The whole file, read from the module's memory (the C library's calls keep
// iostreams out of the module); false when it cannot be read.
bool ReadFile(const std::filesystem::path& path, std::vector<char>& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  bool read = ::fstat(fd, &status) == 0;
  try {
    if (read) bytes.resize(static_cast<std::size_t>(status.st_size));
  } catch (const std::bad_alloc&) {
    read = false;
  }
  for (std::size_t done = 0; read && done < bytes.size();) {
    const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0)
      read = false;
    else
      done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  return read;
}

bool IsFile(const std::filesystem::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The browser's type for a file of that extension.
std::string MimeOf(const std::string& extension) {
  if (extension == "gif") return "image/gif";
  if (extension == "png") return "image/png";
  return "application/octet-stream";
}

}  // namespace

void TWebFileSaves::Ask(const TSaveDialogOptions& options,
                        std::function<void(const std::filesystem::path&)> chosen) {
  const int save = next_++;
  const std::string mime = MimeOf(options.Extension);
  saves_[save] = {.Chosen = std::move(chosen), .Path = {}, .Mime = mime};
  const bool asking = zw_save_dialog(save, options.FileName.c_str(), options.FileKind.c_str(),
                                     mime.c_str(), options.Extension.c_str()) != 0;
  // No dialog of the browser's: a download of the suggested name, chosen
  // here, in the handler that asked, as a blocking dialog answers.
  if (asking) return;
  const TChoice choice = Take(save, options.FileName);
  choice.Chosen(choice.Path);
}

std::filesystem::path TWebFileSaves::PathFor(int save, const std::string& name) const {
  const std::filesystem::path file = std::filesystem::path(name).filename();
  const std::filesystem::path plain = file.empty() ? std::filesystem::path("file") : file;
  for (const auto& [other, taken] : saves_)
    if (other != save && taken.Path == plain) {
      // Two saves of one name at a time: each in a folder of its own.
      const std::filesystem::path folder = std::to_string(save);
      ::mkdir(folder.c_str(), 0777);
      return folder / plain;
    }
  return plain;
}

void TWebFileSaves::Chosen(int save, const std::string& name) {
  TChoice choice = Take(save, name);
  if (!choice.Chosen) return;
  // The browser's answer is an event of its own.
  DispatchEvent([&](TComponent*) { choice.Chosen(choice.Path); }, nullptr);
}

TWebFileSaves::TChoice TWebFileSaves::Take(int save, const std::string& name) {
  const auto found = saves_.find(save);
  if (found == saves_.end() || !found->second.Chosen) return {};
  found->second.Path = PathFor(save, name);
  TChoice choice{std::move(found->second.Chosen), found->second.Path};
  found->second.Chosen = nullptr;
  return choice;
}

void TWebFileSaves::Closed(int save) {
  const auto found = saves_.find(save);
  if (found != saves_.end() && found->second.Chosen) saves_.erase(found);
}

void TWebFileSaves::Settle(bool workRunning) {
  for (auto it = saves_.begin(); it != saves_.end();) {
    const TSave& file = it->second;
    if (file.Chosen) {  // the browser's dialog is still open
      ++it;
      continue;
    }
    if (IsFile(file.Path)) {
      Deliver(it->first, file);
    } else if (workRunning) {
      ++it;
      continue;
    } else {
      zw_drop_save(it->first);
    }
    const std::filesystem::path folder = file.Path.parent_path();
    if (!folder.empty()) ::rmdir(folder.c_str());
    it = saves_.erase(it);
  }
}

void TWebFileSaves::Deliver(int save, const TSave& file) {
  std::vector<char> bytes;
  const bool read = ReadFile(file.Path, bytes);
  ::unlink(file.Path.c_str());
  if (!read) {
    zw_drop_save(save);
    TApplication::Instance().ReportError(FileWriteError(file.Path.filename(), ENOMEM).Message());
    return;
  }
  // The page copies the bytes before this returns.
  zw_deliver_file(save, bytes.data(), static_cast<int>(bytes.size()), file.Path.filename().c_str(),
                  file.Mime.c_str());
}
