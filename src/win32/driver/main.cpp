// torvin-driver.exe: plays the operator's side of a scenario script on the windows of a running
// torvin-server.exe, from outside, through the window system only: it clicks, types, chooses in
// pop-up menus and answers boxes as the operator's mouse and keyboard would, and writes what it
// sees on screen (windows shown and hidden, pop-ups, boxes, prompts) as a transcript.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "core/settings/ProfileFileStore.h"
#include "core/settings/SettingsStore.h"
#include "scenario/ScenarioScript.h"
#include "scenario/TextFiles.h"
#include "scenario/Transcript.h"
#include "win32/CommandLineArgs.h"
#include "win32/TranscriptFile.h"
#include "win32/WallClock.h"
#include "win32/driver/Driver.h"

int main() {
  using namespace torvin;
  const win32::CommandLineArgs args;
  std::string scriptPath, transcriptPath;
  std::string picturesFolder, settingsPath, latencyPath;
  std::int64_t origin = 0;
  CLI::App app{"Plays the operator's side of a scenario script on the windows of torvin-server.exe.", "torvin-driver"};
  app.add_option("--script", scriptPath, "Scenario script")->required()->check(CLI::ExistingFile);
  app.add_option("--transcript", transcriptPath, "Write the windows, pop-ups, boxes and prompts seen to FILE");
  app.add_option("--time-origin", origin, "When the run began, in ms since 1970 (default: now)");
  app.add_option("--pictures", picturesFolder, "Save pictures of the windows (BMP) into FOLDER");
  app.add_option("--latency", latencyPath, "Write the time from each button click to its first visible effect to FILE");
  app.add_option(
      "--write-settings", settingsPath,
      "Only write the script's `0 setting KEY=VALUE` lines into the settings FILE, before the server starts");
  try {
    app.parse(args.argc(), args.argv());
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  }
  const auto text = ReadTextFile(scriptPath);
  if (!text) {
    std::cerr << "torvin-driver: cannot read the script " << scriptPath << "\n";
    return 2;
  }
  ParsedScript script = ParseScript(*text);
  if (!script.ok()) {
    std::cerr << "torvin-driver: " << scriptPath << ": " << script.error << "\n";
    return 2;
  }
  if (!settingsPath.empty()) {
    ProfileFileStore settings(settingsPath);
    for (const ScriptAction& action : script.actions) {
      if (action.verb == ScriptVerb::Setting) WriteSetting(settings, action.name, action.text);
    }
    return 0;
  }
  win32::TranscriptFile transcript;
  if (!transcript.Open(transcriptPath)) {
    std::cerr << "torvin-driver: cannot write the transcript " << transcriptPath << "\n";
    return 2;
  }
  win32::driver::Driver driver(std::move(script.actions), transcript.get(),
                               origin > 0 ? origin : win32::WallMillisNow());
  driver.picturesFolder = picturesFolder;
  std::ofstream latencyFile;
  if (!latencyPath.empty()) {
    latencyFile.open(std::filesystem::path(std::u8string(latencyPath.begin(), latencyPath.end())), std::ios::trunc);
    driver.latencies = &latencyFile;
  }
  const win32::driver::DriverOutcome outcome = driver.Run();
  if (outcome.exitCode != 0) std::cerr << "torvin-driver: " << scriptPath << ": " << outcome.message << "\n";
  return outcome.exitCode;
}
