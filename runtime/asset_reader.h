// Reading asset files: whole small files (sprites, fonts, the catalogue) and
// byte sources that large ones (songs) are streamed from.
//
// Assets are untrusted input: only regular files are opened (a FIFO, a device
// or a directory is refused before any read), and every read is bounded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/problem_report.h"

namespace vq {

// Random access to the bytes of one asset. Not shared between threads: each
// reader (one decoder, say) owns its own.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // The size when the source was opened.
  virtual std::uint64_t size() const = 0;
  // Copies up to `length` bytes from `offset` into `out`. Returns the count
  // copied (fewer than asked only at the end, 0 past it), or -1 when the read
  // failed.
  virtual std::int64_t read_at(std::uint64_t offset, void* out, std::size_t length) = 0;
};

// A source over bytes already in memory (tests, and readers whose files are
// fetched whole, such as a web page's).
class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::shared_ptr<const std::string> bytes);
  std::uint64_t size() const override { return bytes_->size(); }
  std::int64_t read_at(std::uint64_t offset, void* out, std::size_t length) override;

 private:
  std::shared_ptr<const std::string> bytes_;
};

// What opening an asset gave: a source, or why there is none.
struct OpenedAsset {
  std::unique_ptr<ByteSource> source;
  std::string problem;  // "missing", "unreadable", "not a file"; empty with a source
};

// A regular file on disk, read with pread: opened without blocking and
// checked with fstat before the first read, so a FIFO, a device (such as a
// link to /dev/zero), a directory or a dangling link is refused at once.
OpenedAsset open_file_source(const std::string& path);

// Up to `length` bytes of a source from `offset` (fewer at its end); nothing
// when a read fails.
std::optional<std::string> read_range(ByteSource& source, std::uint64_t offset,
                                      std::uint64_t length);

// Reads asset files by path relative to the assets root (an APK or bundle on
// a phone). Returns nothing when the file is missing or unreadable.
class AssetReader {
 public:
  virtual ~AssetReader() = default;
  virtual std::optional<std::string> read(std::string_view path) const = 0;
  // A source to stream the file from. This default reads the whole file into
  // memory; readers of files on disk stream them instead.
  virtual OpenedAsset open(std::string_view path) const;
};

// The most a whole-file read takes: the largest song the app streams is a
// few MB, a picture or a font far less.
inline constexpr std::uint64_t kMaxWholeAssetBytes = 64u << 20;
// The most a text asset (the catalogue, the sprite list, the sound index)
// may hold: each is a few kB.
inline constexpr std::uint64_t kMaxTextAssetBytes = 1u << 20;

// The whole of what `opened` gives, if it is at most `limit` bytes; or
// nothing, with `problem` saying why ("missing", "not a file", "too large",
// "unreadable").
std::optional<std::string> read_whole(OpenedAsset opened, std::uint64_t limit,
                                      std::string& problem);

// A text asset, through AssetReader::open, so that only a regular file is
// read (a FIFO or a device is refused before any read) and no more than
// kMaxTextAssetBytes of it.
std::optional<std::string> read_text_asset(const AssetReader& assets, std::string_view path,
                                           std::string& problem);

// A text file the app cannot do without: its contents, or nothing with
// "PATH: missing" (or why else it cannot be read) reported.
std::optional<std::string> read_required(const AssetReader& assets, std::string_view path,
                                         const ProblemReport& report);

}  // namespace vq
