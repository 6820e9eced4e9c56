#pragma once
// The site's files as the server opens them: only regular files inside the site's folder,
// found by the path a request names, never by anything else a request carries.
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pelunix::serve {

// One open file of the site, closed with this object.
class SiteFile {
 public:
  // What tells one version of a file from another.
  struct Identity {
    std::string path;  // the real path
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modified = 0;  // nanoseconds
    bool operator==(const Identity&) const = default;
  };
  SiteFile(int fd, Identity identity) : fd_(fd), size_(identity.size), id_(std::move(identity)) {}
  SiteFile(SiteFile&& other) noexcept
      : fd_(other.fd_), size_(other.size_), id_(std::move(other.id_)) {
    other.fd_ = -1;
  }
  SiteFile& operator=(SiteFile&& other) noexcept;
  SiteFile(const SiteFile&) = delete;
  ~SiteFile();

  int fd() const { return fd_; }
  off_t size() const { return size_; }
  const Identity& identity() const { return id_; }
  // The whole file as it was when it was opened; false when it could not be read.
  bool readAll(std::string& out) const;

 private:
  int fd_;
  off_t size_;
  Identity id_;
};

// The bytes of the site's files, read once and shared by every answer that sends them, for
// as long as the file stays as it was. One entry a file of the folder.
class FileCache {
 public:
  // The file's bytes; null when it could not be read.
  std::shared_ptr<const std::string> bytes(const SiteFile& file);

 private:
  struct Entry {
    SiteFile::Identity identity;
    std::shared_ptr<const std::string> bytes;
  };
  std::mutex mutex_;
  std::unordered_map<std::string, Entry> entries_;
};

// The site's folder, resolved once when the server starts.
class SiteFolder {
 public:
  // False when `dir` does not exist or is not a folder.
  bool setRoot(const std::filesystem::path& dir);
  const std::filesystem::path& root() const { return root_; }

  // The file that the decoded request path `path` ("/js/app.js") names, when it is a
  // regular file whose real path lies inside the folder. Anything else is refused without
  // waiting: ".." anywhere, a symlink that leads out of the folder, a folder, a device or a
  // FIFO.
  std::optional<SiteFile> open(std::string_view path) const;

 private:
  std::filesystem::path root_;
};

// The type a file of the site goes out with, by its extension (application/octet-stream
// for one the site does not use).
const std::string& contentType(std::string_view path);
// True for the kinds of file make-dist writes compressed copies of (every one but the page).
bool mayHaveCompressedCopy(std::string_view path);

}  // namespace pelunix::serve
