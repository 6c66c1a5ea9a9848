/*
 * Turns the text of a scenario script into a list of timed actions, or into one error that names
 * the first bad line. ParseScript walks the text line by line; for each line that counts,
 * ReadAction takes off the time and the verb, and ReadArguments checks and stores what that verb
 * needs. The helpers that can refuse a line return the problem as text, empty for success, and
 * Refused puts the line number before it. Pieces in transit are views into the caller's text,
 * while names and texts kept in an action are copied. Only the last time and the ending verb carry
 * over between lines.
 */
#include "scenario/ScenarioScript.h"

#include <charconv>
#include <map>

#include "core/forms/MenuForm.h"
#include "core/util/Text.h"

namespace torvin {

namespace {

// Longest script time accepted: a year of virtual time.
constexpr double kMaxSeconds = 365.0 * 86400.0;

constexpr std::string_view kBlanks = " \t";

std::string_view TrimLeft(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view Trim(std::string_view text) {
  text = TrimLeft(text);
  const auto last = text.find_last_not_of(kBlanks);
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// Splits off the first word; `rest` is what follows it, leading blanks removed.
std::string_view FirstWord(std::string_view text, std::string_view& rest) {
  // Expects text without leading blanks: with one in front, the word comes out empty. When no
  // blank follows, `end` is npos and the whole text is the word.
  const auto end = text.find_first_of(kBlanks);
  const std::string_view word = text.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : TrimLeft(text.substr(end));
  return word;
}

// Seconds as digits with an optional fraction; false when the text is not such a number.
bool ParseSeconds(std::string_view text, double& seconds) {
  // The scan lets through only digits and one point, because from_chars would also take a minus
  // sign, an exponent, "inf" or "nan". "12", "12.5", ".5" and "5." pass.
  if (text.empty()) return false;
  bool digits = false;
  bool point = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  // A lone "." gets through the scan but holds no number.
  if (!digits) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  return error == std::errc{} && end == text.data() + text.size();
}

const std::map<std::string_view, ScriptVerb, std::less<>>& Verbs() {
  static const std::map<std::string_view, ScriptVerb, std::less<>> verbs = {
      {"chat", ScriptVerb::Chat},     {"click", ScriptVerb::Click},
      {"menu", ScriptVerb::Menu},     {"answer", ScriptVerb::Answer},
      {"box", ScriptVerb::Box},       {"signoff", ScriptVerb::SignOff},
      {"signon", ScriptVerb::SignOn}, {"join", ScriptVerb::Join},
      {"leave", ScriptVerb::Leave},   {"undeliverable", ScriptVerb::Undeliverable},
      {"end", ScriptVerb::End},       {"setting", ScriptVerb::Setting},
      {"in", ScriptVerb::In},         {"crash", ScriptVerb::Crash},
      {"kill", ScriptVerb::Kill},     {"close", ScriptVerb::Close},
  };
  return verbs;
}

// The match is exact, case included. The runner silently ignores a button name it does not know,
// so a misspelt one has to be caught here.
bool IsClickable(std::string_view name) {
  for (const char* button : kClickableButtons) {
    if (name == button) return true;
  }
  return false;
}

// Reads `WINDOW CONTROL ACTION [ARG]` or `WINDOW close`. The text of `type` and `set` is all that
// follows the action's word and one blank, blanks included.
std::string ReadWindowCommand(std::string_view rest, WindowCommand& command) {
  std::string_view after;
  const std::string_view window = FirstWord(rest, after);
  if (window.empty()) return "in needs a window: Main, Stats, Messages, Ban or ChatRoom";
  if (!IsScriptWindow(window)) {
    return "unknown window \"" + std::string(window) + "\" (the windows are Main, Stats, Messages, Ban, ChatRoom)";
  }
  command.window = std::string(window);
  const std::string controls = ScriptControlsOf(window);
  std::string_view actionPart;
  const std::string_view control = FirstWord(after, actionPart);
  // Tested before the control lookup, since `Ban close` has no control: the word in the control's
  // place is the action itself.
  if (control == "close") {
    if (!Trim(actionPart).empty())
      return "close takes nothing after it, but \"" + std::string(Trim(actionPart)) + "\" follows";
    command.action = ControlAction::Close;
    return {};
  }
  if (control.empty()) return "in " + command.window + " needs a control (" + controls + ") and an action, or close";
  const auto kind = ScriptControlKind(window, control);
  if (!kind) {
    return command.window + " has no control \"" + std::string(control) + "\" to act on (its controls are " + controls +
           ")";
  }
  command.control = std::string(control);

  // Split by hand because FirstWord would strip every blank before the argument. Here just one
  // goes, so `type`, two blanks and "hi" give the text " hi", and trailing blanks stay too.
  const auto wordEnd = actionPart.find_first_of(kBlanks);
  const std::string_view word = actionPart.substr(0, wordEnd);
  std::string_view argument = wordEnd == std::string_view::npos ? std::string_view{} : actionPart.substr(wordEnd + 1);
  const std::string what = "the " + std::string(ControlKindName(*kind)) + " " + command.control;
  const auto action = ControlActionNamed(word);
  // Close acts on a whole window, so it is refused once a control has been named. The order of the
  // tests matters: `action` may be dereferenced only after it is known to hold a value.
  if (word.empty() || !action || *action == ControlAction::Close) {
    return what + " needs an action: " + ActionsOf(*kind);
  }
  if (!ActionFits(*kind, *action)) {
    return "\"" + std::string(word) + "\" does not fit " + what + ", which takes " + ActionsOf(*kind);
  }
  command.action = *action;
  switch (*action) {
    case ControlAction::Type:
    case ControlAction::Set:
      // The argument may be empty; `type` or `set` with nothing after it is accepted and leaves an
      // empty text.
      command.text = std::string(argument);
      return {};
    case ControlAction::KeyEnter:
      if (Trim(argument) != "Enter") return "key needs \"Enter\", the one key a script presses";
      return {};
    case ControlAction::Select: {
      const std::string_view number = Trim(argument);
      int index = -1;
      const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
      // The whole word must be a number: "2x" stops short of its end, "-1" parses but is negative,
      // and a value too large for int sets `error`. No upper limit is checked, as the list's
      // entries are not known while the script is read.
      if (number.empty() || error != std::errc{} || end != number.data() + number.size() || index < 0) {
        return "select needs an entry number (0 for the first), not \"" + std::string(number) + "\"";
      }
      command.index = index;
      return {};
    }
    default:
      if (!Trim(argument).empty()) {
        return std::string(word) + " takes nothing after it, but \"" + std::string(Trim(argument)) + "\" follows";
      }
      return {};
  }
}

// Fills the action's arguments from `rest`; the problem when they are wrong, else empty.
std::string ReadArguments(std::string_view verbWord, std::string_view rest, ScriptAction& action) {
  // Needs `action.verb` and `action.at` filled in already: the verb picks the case and `setting`
  // checks the time. Leading blanks are gone from `rest`, except for `answer`, whose text arrives
  // untrimmed.
  const std::string verb(verbWord);
  switch (action.verb) {
    case ScriptVerb::Chat: {
      // The first colon ends the name, so the text may hold more of them: "Ann: at 10:30" gives
      // the name "Ann" and the text "at 10:30". A name may have blanks inside it.
      const auto colon = rest.find(':');
      if (colon == std::string_view::npos) return "chat needs \"NAME: TEXT\", and no colon was found";
      const std::string_view name = Trim(rest.substr(0, colon));
      std::string_view text = rest.substr(colon + 1);
      // Drops the one blank that customarily follows the colon; further blanks belong to what is
      // said.
      if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
      if (name.empty()) return "chat needs a screen name before the colon";
      if (Trim(text).empty()) return "chat needs a text after \"" + std::string(name) + ":\"";
      action.name = std::string(name);
      action.text = std::string(text);
      return {};
    }
    case ScriptVerb::Click: {
      const std::string_view name = Trim(rest);
      if (name.empty()) return "click needs a button: Start, Refresher, PauseEverything or Options";
      if (!IsClickable(name)) {
        return "unknown button \"" + std::string(name) +
               "\" (the buttons are Start, Refresher, PauseEverything, Options)";
      }
      action.name = std::string(name);
      return {};
    }
    case ScriptVerb::Menu: {
      const std::string_view name = Trim(rest);
      if (name.empty()) return "menu needs an item name such as Text3 or ItemName0";
      // A form built just for this lookup, so that item names can be checked with no server
      // running. The runner looks the name up again in the server's own menu when the action's
      // time comes.
      MenuForm menu;
      if (!menu.Find(name))
        return "unknown menu item \"" + std::string(name) + "\" (items are Text3 ... Text53, ItemName0 ... ItemName22)";
      action.name = std::string(name);
      return {};
    }
    case ScriptVerb::Answer:
      // Everything after the verb's blank is the answer, blanks included; nothing cancels.
      action.cancel = rest.empty();
      action.text = std::string(rest);
      return {};
    case ScriptVerb::Box: {
      const std::string_view answer = Trim(rest);
      if (answer == "yes") {
        // "no" needs no assignment, as `yes` starts out false.
        action.yes = true;
      } else if (answer != "no") {
        return "box needs \"yes\" or \"no\"" +
               (answer.empty() ? std::string{} : ", not \"" + std::string(answer) + "\"");
      }
      return {};
    }
    case ScriptVerb::SignOff:
    case ScriptVerb::SignOn:
    case ScriptVerb::Kill:
    case ScriptVerb::End:
    case ScriptVerb::Crash:
      if (!Trim(rest).empty()) return verb + " takes nothing after it, but \"" + std::string(Trim(rest)) + "\" follows";
      return {};
    case ScriptVerb::Setting: {
      if (action.at != 0) return "setting is read before the program starts, so its time must be 0";
      // The first '=' splits, so "A=b=c" gives the key "A" and the value "b=c". Without one, `key`
      // takes the whole text, and the npos test below returns before `equals + 1` is used. The
      // value may be empty.
      const auto equals = rest.find('=');
      const std::string_view key = Trim(rest.substr(0, equals));
      if (equals == std::string_view::npos || key.empty()) return "setting needs \"KEY=VALUE\"";
      action.name = std::string(key);
      action.text = std::string(Trim(rest.substr(equals + 1)));
      return {};
    }
    case ScriptVerb::Close: {
      const std::string_view window = Trim(rest);
      if (window != kClosableClientWindow) {
        return "close needs \"folder\" (the client's Incoming/Saved Mail window)" +
               (window.empty() ? std::string{} : ", not \"" + std::string(window) + "\"");
      }
      action.name = std::string(window);
      return {};
    }
    case ScriptVerb::In:
      return ReadWindowCommand(rest, action.window);
    case ScriptVerb::Join:
    case ScriptVerb::Leave:
    case ScriptVerb::Undeliverable: {
      const std::string_view name = Trim(rest);
      if (name.empty()) return verb + " needs a screen name";
      action.name = std::string(name);
      return {};
    }
  }
  // Each verb returns from its own case. A verb added to the enum without a case would end up here
  // and be accepted with its arguments unread.
  return {};
}

// The line that starts at `at`, without its line end; `at` moves to the next line.
std::string_view NextLine(std::string_view text, std::size_t& at) {
  auto newline = text.find('\n', at);
  if (newline == std::string_view::npos) newline = text.size();
  std::string_view line = text.substr(at, newline - at);
  // On a last line without a newline this lands one past the end of the text, which stops
  // ParseScript's loop. A final newline does not produce an extra empty line.
  at = newline + 1;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

bool IsBlankOrComment(std::string_view line) {
  // '#' marks a comment only at the start of a line; after a verb it is part of the arguments.
  const std::string_view content = TrimLeft(line);
  return content.empty() || content.front() == '#';
}

// The time that starts a line, in seconds; the problem when it is no time, or lies beyond one
// year or before `previous`.
std::string ReadTime(std::string_view timeWord, double previous, double& seconds) {
  if (!ParseSeconds(timeWord, seconds)) {
    return "a line must start with a time in seconds, such as 12 or 12.5, not \"" + std::string(timeWord) + "\"";
  }
  if (seconds > kMaxSeconds) return "the time " + std::string(timeWord) + " is beyond one year";
  // Equal times are allowed, so several actions can share one moment.
  if (seconds < previous) {
    return "the time " + std::string(timeWord) + " is before the time of an earlier line; times never decrease";
  }
  return {};
}

// The verb named by `verbWord`; the problem when there is none or it is unknown.
std::string ReadVerb(std::string_view verbWord, ScriptVerb& verb) {
  if (verbWord.empty()) return "a verb must follow the time";
  const auto found = Verbs().find(verbWord);
  if (found == Verbs().end()) {
    return "unknown verb \"" + std::string(verbWord) +
           "\" (verbs: chat, click, menu, answer, box, signoff, signon, kill, join, leave, undeliverable, end, crash, "
           "setting, in)";
  }
  verb = found->second;
  return {};
}

// The answer's text: everything after the verb and one blank, its own blanks kept, so it is
// read from the untrimmed line.
std::string_view AnswerText(std::string_view line, std::string_view verbWord) {
  // Finds the verb's place by pointer distance, so `verbWord` must be a view into this same
  // `line`, not a copy. "5 answer" with nothing or one blank after it gives an empty text, which
  // cancels the prompt; with two blanks the answer is a single blank.
  const auto verbEnd = static_cast<std::size_t>(verbWord.data() + verbWord.size() - line.data());
  std::string_view text = line.substr(verbEnd);
  if (!text.empty()) text.remove_prefix(1);
  return text;
}

// One line that is neither blank nor a comment: its time (in `seconds`), verb and arguments,
// read into `action`; the problem when the line is malformed. `endedBy`: the verb of an earlier
// line that ended the script ("end" or "crash"), empty while none has.
std::string ReadAction(std::string_view line, double previous, std::string_view endedBy, ScriptAction& action,
                       double& seconds) {
  // Comes first because later messages quote parts of the line and the action stores them.
  if (!IsUtf8(line)) return "the line is not valid UTF-8";
  std::string_view rest;
  const std::string_view timeWord = FirstWord(TrimLeft(line), rest);
  if (std::string why = ReadTime(timeWord, previous, seconds); !why.empty()) return why;
  if (!endedBy.empty()) return "this action follows \"" + std::string(endedBy) + "\" and would never run";

  std::string_view arguments;
  const std::string_view verbWord = FirstWord(rest, arguments);
  if (std::string why = ReadVerb(verbWord, action.verb); !why.empty()) return why;
  // Must be set before ReadArguments, which refuses a `setting` whose time is not 0.
  action.at = Seconds(seconds);
  if (action.verb == ScriptVerb::Answer) arguments = AnswerText(line, verbWord);
  return ReadArguments(verbWord, arguments, action);
}

// Builds a fresh result, so the actions read before the bad line are not handed out.
ParsedScript Refused(int lineNumber, const std::string& why) {
  ParsedScript script;
  script.errorLine = lineNumber;
  script.error = "line " + std::to_string(lineNumber) + ": " + why;
  return script;
}

}  // namespace

ParsedScript ParseScript(std::string_view text) {
  ParsedScript script;
  // Left in place, the mark would become part of the first line's time word and that line would be
  // refused.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  double previous = 0;
  std::string_view endedBy;
  int lineNumber = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::string_view line = NextLine(text, at);
    // Counted before blank and comment lines are skipped, so the number matches the line's place
    // in the script.
    ++lineNumber;
    if (IsBlankOrComment(line)) continue;

    ScriptAction action;
    action.line = lineNumber;
    double seconds = 0;
    if (std::string why = ReadAction(line, previous, endedBy, action, seconds); !why.empty())
      return Refused(lineNumber, why);
    previous = seconds;
    // Remembered rather than ending the loop, so that a later action is reported as an error.
    // Blank lines and comments may still follow.
    if (action.verb == ScriptVerb::End) endedBy = "end";
    if (action.verb == ScriptVerb::Crash) endedBy = "crash";
    script.actions.push_back(std::move(action));
  }
  return script;
}

}  // namespace torvin
