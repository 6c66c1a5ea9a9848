#pragma once

#include <atomic>
#include <ostream>

#include "program/ProgramOptions.h"

namespace torvin {

// Runs what the command line asked for, on the simulated client; the program's exit code.
// `interrupted` turns true when the operator asks the program to stop (Ctrl-C).
int RunProgram(const ProgramOptions& options, const std::atomic<bool>& interrupted, std::ostream& out,
               std::ostream& err);

}  // namespace torvin
