#pragma once

// The top rung: scenario scripts run in-process on the ground rung's loop (support/TimeRig.h),
// through the product's ScenarioRunner, which builds the tree, the simulated client and the server
// itself as the rungs between do; a run is read back from its transcript.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/catalogue/CatalogueSubjects.h"
#include "program/TemporaryFile.h"
#include "scenario/ScenarioRunner.h"
#include "scenario/TextFiles.h"
#include "support/JsonReader.h"
#include "support/NumberedSubjects.h"
#include "support/ServingInvariants.h"
#include "support/TimeRig.h"

namespace torvin::testing {

struct ScenarioRun {
  std::string parseError;
  ScenarioOutcome outcome;
  std::vector<JsonValue> events;
  std::vector<std::string> lines;
  // The program's log lines.
  std::vector<std::string> log;
  // The subjects of the folder the run began with, catalogue mails left out: the mails by number.
  std::vector<std::string> catalogue;

  std::vector<JsonValue> Of(const std::string& event) const {
    std::vector<JsonValue> found;
    for (const JsonValue& e : events) {
      if (e["event"].text == event) found.push_back(e);
    }
    return found;
  }
  // Texts of the room lines said by `speaker`.
  std::vector<std::string> RoomLinesOf(const std::string& speaker) const {
    std::vector<std::string> texts;
    for (const JsonValue& e : Of("room")) {
      if (e["from"].text == speaker) texts.push_back(e["text"].text);
    }
    return texts;
  }
  // The server's lines as the room shows them, without the decoration before the text.
  std::vector<std::string> ServerSaid(const std::string& server = "TorvinSrv") const {
    std::vector<std::string> lines;
    for (const std::string& text : RoomLinesOf(server)) {
      const auto blank = text.find(") ");
      lines.push_back(blank == std::string::npos ? text : text.substr(blank + 2));
    }
    return lines;
  }
  // How many times the server said `text` (undecorated).
  int TimesServerSaid(const std::string& text) const {
    int times = 0;
    for (const std::string& line : ServerSaid()) times += line == text;
    return times;
  }
  bool Said(const std::string& speaker, const std::string& text) const {
    for (const std::string& line : RoomLinesOf(speaker)) {
      if (line == text) return true;
    }
    return false;
  }
  // The status line as it read at time `t`.
  std::string StatusAt(double t) const {
    std::string status = "Status: Idle";
    for (const JsonValue& e : Of("status")) {
      if (e["t"].number > t) break;
      status = e["text"].text;
    }
    return status;
  }
  const JsonValue& State() const {
    static const JsonValue kNone;
    return events.empty() ? kNone : events.back();
  }
  // Every mail the client delivered.
  std::vector<DeliveredMail> Delivered() const {
    std::vector<DeliveredMail> mails;
    for (const JsonValue& mail : Of("mail"))
      mails.push_back({mail["to"].Strings(), mail["subject"].text, mail["body"].text});
    return mails;
  }
  // Where the run broke the serving rules (ServingInvariantBreaches); empty when it kept them.
  std::vector<std::string> InvariantBreaches(const std::string& server = "TorvinSrv") const {
    std::vector<std::string> chatters;
    for (const JsonValue& e : Of("room")) {
      if (e["from"].text != server) chatters.push_back(e["from"].text);
    }
    return ServingInvariantBreaches(catalogue, Delivered(), ServerSaid(server), chatters);
  }
  bool LogHas(const std::string& part) const {
    for (const std::string& line : log) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }
};

inline std::string SourcePath(const std::string& relative) { return std::string(TORVIN_SOURCE_DIR) + "/" + relative; }

inline std::vector<std::string> Subjects(int count) { return NumberedSubjects(count, "Mail Number "); }

// The twelve mails of examples/mails-small.txt, the flashmail of most examples.
inline std::vector<std::string> SmallMails() {
  return ReadSubjects(ReadTextFile(SourcePath("examples/mails-small.txt")).value_or("")).subjects;
}

// The value the settings file held for `key` when the run ended; "?" when it held none.
inline std::string Stored(const ScenarioRun& run, const std::string& key) {
  std::istringstream lines(run.State()["settings"].text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return "?";
}

// A client that stops handling its messages at `at` for `length` (as --silence AT SECONDS).
struct Silence {
  double at = 0;
  double length = 0;
};

// The script run on the program `setup` describes (a temporary settings file unless it names
// one). `stopAt`, when given, stops a run that would otherwise go on at that virtual time.
inline ScenarioRun RunScriptOn(const std::string& script, ProgramSetup setup, Micros stopAt = 0) {
  ScenarioRun run;
  ParsedScript parsed = ParseScript(script);
  if (!parsed.ok()) {
    run.parseError = parsed.error;
    return run;
  }
  TemporaryFile temporary("torvin-test-settings");
  if (setup.settingsPath.empty()) setup.settingsPath = temporary.Path();
  for (const std::string& subject : setup.subjects) {
    if (!IsCatalogueMail(subject)) run.catalogue.push_back(subject);
  }
  TimeRig rig;
  EventLoop& loop = rig.loop;
  MemoryLog log;
  ScenarioRunner runner(loop, setup, std::move(parsed.actions), log);
  if (stopAt > 0) loop.PostAt(stopAt, [&loop] { loop.Quit(); });
  std::ostringstream out;
  Transcript transcript([&out](std::string_view line) { out << line; });
  runner.transcript = &transcript;
  run.outcome = runner.Run();
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) {
    run.lines.push_back(line);
    if (auto value = JsonReader::Read(line)) run.events.push_back(std::move(*value));
  }
  run.log = log.lines;
  // A run fails on any fault the simulated client logged, and on any mail served wrongly.
  for (const JsonValue& fault : run.Of("fault"))
    ADD_FAILURE() << "simulated client: " << fault["where"].text << ": " << fault["text"].text;
  for (const std::string& breach : run.InvariantBreaches()) ADD_FAILURE() << breach;
  return run;
}

inline ScenarioRun RunScript(const std::string& script, std::vector<std::string> subjects,
                             std::string settingsPath = {}, Micros stopAt = 0, Silence silence = {}) {
  ProgramSetup setup;
  setup.subjects = std::move(subjects);
  setup.settingsPath = std::move(settingsPath);
  setup.silenceAt = static_cast<Micros>(silence.at * kMicrosPerSecond);
  setup.silenceLength = static_cast<Micros>(silence.length * kMicrosPerSecond);
  return RunScriptOn(script, std::move(setup), stopAt);
}

// An example of examples/ with its mails file, run with the seed its `# Run:` line gives.
inline ScenarioRun RunExample(const std::string& script, const std::string& mails, Silence silence = {},
                              std::uint64_t seed = 1) {
  const auto scriptText = ReadTextFile(SourcePath("examples/" + script));
  const auto mailsText = ReadTextFile(SourcePath("examples/" + mails));
  if (!scriptText || !mailsText) {
    ScenarioRun missing;
    missing.parseError = "missing example " + script;
    return missing;
  }
  ProgramSetup setup;
  setup.subjects = ReadSubjects(*mailsText).subjects;
  setup.silenceAt = static_cast<Micros>(silence.at * kMicrosPerSecond);
  setup.silenceLength = static_cast<Micros>(silence.length * kMicrosPerSecond);
  setup.seed = seed;
  return RunScriptOn(*scriptText, std::move(setup));
}

}  // namespace torvin::testing
