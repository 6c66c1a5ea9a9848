#pragma once

#include <string>

namespace torvin {

// What choosing the settings file needs to know of the file system.
class SettingsFileSystem {
 public:
  virtual ~SettingsFileSystem() = default;
  virtual bool Exists(const std::string& path) = 0;
  // Whether the program may write the file at `path`: create it where it is missing, replace it
  // (through a new file beside it) where it is there.
  virtual bool CanWrite(const std::string& path) = 0;
  // Copies the file `from` to `to`, making `to`'s folder first; false when it cannot.
  virtual bool Copy(const std::string& from, const std::string& to) = 0;
};

// The settings file the program uses when the command line names none: the shared file (the one
// every earlier version used) wherever it can be written; else the per-user file, which takes over
// the shared file's values the first time it is chosen, that is while it does not exist yet.
std::string ChooseSettingsFile(const std::string& shared, const std::string& perUser, SettingsFileSystem& files);

}  // namespace torvin
