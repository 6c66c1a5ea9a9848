// torvin-server: reads the command line and runs the server on the simulated client.

#include <atomic>
#include <csignal>
#include <iostream>

#include "program/Program.h"
#include "program/ProgramOptions.h"

namespace {
// Set by Ctrl-C; the running program polls it. A signal handler can reach nothing else.
std::atomic<bool> interrupted{false};
extern "C" void OnInterrupt(int) { interrupted.store(true); }
}  // namespace

int main(int argc, char** argv) {
  torvin::ProgramOptions options;
  if (const int exitCode = torvin::ParseCommandLine(argc, argv, options, std::cout, std::cerr); exitCode >= 0) {
    return exitCode;
  }
  // The demo ends cleanly on Ctrl-C, writing its settings; other runs keep the default handling.
  if (options.demo) {
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);
  }
  return torvin::RunProgram(options, interrupted, std::cout, std::cerr);
}
