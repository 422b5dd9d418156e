#include "platform/display/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

namespace pv {
namespace {

// A folder descriptor closed on every way out.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  void Reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

bool Fail(std::string* error, const std::string& what) {
  *error = what + ": " + std::strerror(errno);
  return false;
}

}  // namespace

bool WriteInFolder(const std::string& folder, const std::string& relative,
                   const std::function<bool(std::FILE*)>& write, std::string* error) {
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    const size_t slash = relative.find('/', start);
    parts.push_back(relative.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  for (const std::string& p : parts)
    if (p.empty() || p == "." || p == "..") return *error = "the name leaves the output folder", false;

  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return Fail(error, "cannot open the output folder");
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    if (::mkdirat(dir.get(), parts[i].c_str(), 0777) != 0 && errno != EEXIST)
      return Fail(error, "cannot make the folder '" + parts[i] + "'");
    // O_NOFOLLOW: a link in place of a folder is refused, not entered.
    const int next = ::openat(dir.get(), parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0) return Fail(error, "cannot enter the folder '" + parts[i] + "'");
    dir.Reset(next);
  }

  // A name of our own beside the target; O_EXCL with O_NOFOLLOW never opens
  // anything that was there before, link or file.
  static std::atomic<unsigned> counter{0};
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = ".pictavo-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
    fd = ::openat(dir.get(), temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return Fail(error, "cannot make a temporary file");
  std::FILE* f = ::fdopen(fd, "wb");
  if (!f) {
    const int saved = errno;
    ::close(fd);
    ::unlinkat(dir.get(), temp.c_str(), 0);
    errno = saved;
    return Fail(error, "cannot write");
  }
  const bool written = write(f);
  const int closed = std::fclose(f);
  if (!written || closed != 0) {
    const int saved = written ? errno : EIO;
    ::unlinkat(dir.get(), temp.c_str(), 0);
    errno = saved;
    return Fail(error, "cannot write");
  }
  // The rename replaces a link at the target by the file, not what it
  // points to.
  if (::renameat(dir.get(), temp.c_str(), dir.get(), parts.back().c_str()) != 0) {
    const int saved = errno;
    ::unlinkat(dir.get(), temp.c_str(), 0);
    errno = saved;
    return Fail(error, "cannot put the file in place");
  }
  return true;
}

}  // namespace pv
