#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/settings/DurableFiles.h"

namespace torvin {

// The operator's files that grow line by line (the log of served requests, the log file) live
// beside the settings file and, once full, become one older file each. These are their shared
// rules.

// The file `name` in the folder of the settings file at `settingsPath`.
std::string FileBesideSettings(const std::string& settingsPath, const std::string& name);

// Where a full file goes: "-1" before its extension ("served.csv" becomes "served-1.csv").
std::string RolledOverPath(const std::string& path);

// Appends `line` (with its line end) to the file at `path`. A file that would pass `limitBytes`
// first becomes RolledOverPath(path), replacing the one before; a new or empty file starts with
// `header`. False when the line could not be written.
bool AppendRolling(DurableFiles& files, const std::string& path, std::string_view header, std::string_view line,
                   std::uint64_t limitBytes);

}  // namespace torvin
