#include "runtime/asset_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vq {

MemorySource::MemorySource(std::shared_ptr<const std::string> bytes) : bytes_(std::move(bytes)) {
  if (!bytes_) bytes_ = std::make_shared<const std::string>();
}

std::int64_t MemorySource::read_at(std::uint64_t offset, void* out, std::size_t length) {
  if (offset >= bytes_->size()) return 0;
  const std::size_t n = std::min<std::uint64_t>(length, bytes_->size() - offset);
  std::memcpy(out, bytes_->data() + offset, n);
  return static_cast<std::int64_t>(n);
}

namespace {

class FileSource : public ByteSource {
 public:
  FileSource(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
  ~FileSource() override { ::close(fd_); }
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  std::uint64_t size() const override { return size_; }
  std::int64_t read_at(std::uint64_t offset, void* out, std::size_t length) override {
    auto* dst = static_cast<char*>(out);
    std::size_t done = 0;
    while (done < length) {
      const ssize_t n = ::pread(fd_, dst + done, length - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return -1;
      if (n == 0) break;
      done += static_cast<std::size_t>(n);
    }
    return static_cast<std::int64_t>(done);
  }

 private:
  int fd_;
  std::uint64_t size_;
};

}  // namespace

OpenedAsset open_file_source(const std::string& path) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {nullptr, errno == ENOENT || errno == ENOTDIR ? "missing" : "unreadable"};
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return {nullptr, "unreadable"};
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return {nullptr, "not a file"};
  }
  // Reads of a regular file never wait on a writer; clear the flag all the same.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return {std::make_unique<FileSource>(fd, static_cast<std::uint64_t>(st.st_size)), {}};
}

std::optional<std::string> read_range(ByteSource& source, std::uint64_t offset,
                                      std::uint64_t length) {
  if (offset >= source.size()) return std::string();
  std::string bytes(std::min(length, source.size() - offset), '\0');
  const std::int64_t n = source.read_at(offset, bytes.data(), bytes.size());
  if (n < 0) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(n));
  return bytes;
}

std::optional<std::string> read_whole(OpenedAsset opened, std::uint64_t limit,
                                      std::string& problem) {
  if (!opened.source) {
    problem = opened.problem.empty() ? "missing" : std::move(opened.problem);
    return std::nullopt;
  }
  if (opened.source->size() > limit) {
    problem = "too large";
    return std::nullopt;
  }
  std::optional<std::string> bytes = read_range(*opened.source, 0, opened.source->size());
  if (!bytes) problem = "unreadable";
  return bytes;
}

std::optional<std::string> read_text_asset(const AssetReader& assets, std::string_view path,
                                           std::string& problem) {
  return read_whole(assets.open(path), kMaxTextAssetBytes, problem);
}

std::optional<std::string> read_required(const AssetReader& assets, std::string_view path,
                                         const ProblemReport& report) {
  std::string problem;
  std::optional<std::string> text = read_text_asset(assets, path, problem);
  if (!text) report(std::string(path) + ": " + problem);
  return text;
}

OpenedAsset AssetReader::open(std::string_view path) const {
  std::optional<std::string> bytes = read(path);
  if (!bytes) return {nullptr, "missing"};
  return {std::make_unique<MemorySource>(std::make_shared<const std::string>(std::move(*bytes))),
          {}};
}

}  // namespace vq
