#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torvin {

// The few things the program does to the files it must not lose to a crash or a power cut: the
// settings file, the journal of the run, the log of served requests. Every change is on the disk
// (flushed through the system's caches) before the call returns; a call that cannot make its
// change says so and leaves the file as it was, or, for an append cut short, with a torn tail that
// the file's reader recognises. Paths are UTF-8.
class DurableFiles {
 public:
  virtual ~DurableFiles() = default;
  // Whether anything (a file, or a folder) is at `path`.
  virtual bool Exists(const std::string& path) = 0;
  // The file's bytes; nothing when there is no file or it cannot be read.
  virtual std::optional<std::string> Read(const std::string& path) = 0;
  // Adds `bytes` at the file's end, making the file when it is missing.
  virtual bool Append(const std::string& path, std::string_view bytes) = 0;
  // Replaces the file whole: the new bytes go to a file beside it, which is flushed and then
  // renamed over it, so that a cut at any moment leaves the old file or the new one.
  virtual bool Replace(const std::string& path, std::string_view bytes) = 0;
  // Renames `from` to `to`, replacing `to`.
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  // The file's size in bytes; 0 when it is missing.
  virtual std::uint64_t Size(const std::string& path) = 0;
};

// The platform's files.
DurableFiles& SystemFiles();

}  // namespace torvin
