#include "core/menus/ValueItems.h"

#include <cstdint>

#include "core/forms/FormOps.h"
#include "core/menus/MenuNumber.h"
#include "core/util/Text.h"

namespace torvin {

namespace {

constexpr const char* kServerTitle = "Torvin' Server";
constexpr const char* kInvalidNumber = "INVALID NUMBER";

constexpr ValueItems::TextRule kAscii{10, "The Ascii Can't Be Less Than 1 Characters. ",
                                      "The Ascii Can't Be More Than 10 Characters. ", "INVALID ASCII"};
constexpr ValueItems::TextRule kHandle{10, "The Handle Can't Be Less Than 1 Characters. ",
                                       "The Handle Can't Be More Than 10 Characters. ", "INVALID HANDLE"};
constexpr ValueItems::TextRule kMailMessage{400, nullptr, "You Can't Use More Than 400 Characters. ",
                                            "INVALID MESSAGE"};

constexpr ValueItems::NumberRule kRestart{0, 2000, "Please Use A Number Between 1 - 2000"};
constexpr ValueItems::NumberRule kDeleteSent{50, 500, "Please Pick A Number Between (50 - 500). "};
constexpr ValueItems::NumberRule kFiftyToTwoFifty{50, 250, "Please Pick A Number Between (50 - 250). "};
constexpr ValueItems::NumberRule kBlock{5, 100, "Please Pick A Number Between (5 - 100). "};

// A number the range test has accepted, made whole: the nearest integer, a half going to the
// even neighbour.
std::int16_t Whole(const std::string& answer) { return static_cast<std::int16_t>(WholeMenuNumber(answer).value_or(0)); }

}  // namespace

ValueItems::ValueItems(ServerContext& ctx) : ctx_(ctx) {
  MainState& s = ctx.state;
  MenuForm& m = ctx.menu;
  const auto box = [](TextBox& text) {
    return std::pair<std::function<std::string()>, std::function<void(const std::string&)>>{
        [&text] { return text.Text(); }, [&text](const std::string& answer) { text.SetText(answer); }};
  };
  // A count of mails, held whole however the answer was written.
  const auto count = [](ShownNumber& number) {
    return std::pair<std::function<std::string()>, std::function<void(const std::string&)>>{
        [&number] { return number.Text(); },
        [&number](const std::string& answer) { number.Set(static_cast<int>(WholeMenuNumber(answer).value_or(0))); }};
  };
  const auto [restartNow, restartStore] = count(s.restartAfter);
  const auto [deleteNow, deleteStore] = count(s.deleteAfter);
  const auto [messageNow, messageStore] = box(s.MMessage);
  const auto [blockNow, blockStore] = count(s.blockLimit);
  const auto [userNow, userStore] = box(s.User);

  items_ = {
      {&m.AsciiItem, "You Can't Change The Ascii When The Server Is On. ",
       "Type Down The Ascii You Want. (Can't Be More Than 6 Characters!)", kServerTitle, "Ascii", &kAscii, nullptr,
       [&s] { return s.Ascii; }, [&s](const std::string& answer) { s.Ascii = answer; }},
      {&m.HandleItem, "You Can't Change The Handle When The Server Is On. ",
       "Name What You Want Your New Handle To Be. (Can't Be More Than 10 Characters!)", kServerTitle, "Handle",
       &kHandle, nullptr, userNow, userStore},
      {&m.AolRestartItem, "You Can't Change The AOL Restart Number When The Server Is On. ",
       "How Many Mails To Send Before Restarting AOL...(You Must Have Your Password Stored And 0 Is For AOL "
       "Restart OFF)",
       kServerTitle, "AOL Restart", nullptr, &kRestart, restartNow, restartStore},
      {&m.DeleteSentItem, "You Can't Change The Delete Mail Number When The Server Is On. ",
       "How Many Mails Do You Want To Send Before Deleting Sent Mail. ", "DELETE SENT", "Delete Sent", nullptr,
       &kDeleteSent, deleteNow, deleteStore},
      {&m.MailMessageItem, "You Can't Change The Mail Message When The Server Is On. ",
       "Type What You Want The Message To Be In The Mails. (Can't Be More Than 400 Characters!)", "MAIL MESSAGE",
       nullptr, &kMailMessage, nullptr, messageNow, messageStore},
      {&m.MailsPerListItem, "You Can't Change The List Size When The Server Is On. ", "How Many Mails Per List?",
       "AMOUNT OF MAILS", "Mails Per List", nullptr, &kFiftyToTwoFifty, [&s] { return std::to_string(s.ListSize); },
       [&s](const std::string& answer) { s.ListSize = Whole(answer); }},
      {&m.MaxBlockItem, "You Can't Change The Max Blocks When The Server Is On. ", "How Many Mails Per Block? ",
       "AMOUNT OF BLOCKS", "Max Block", nullptr, &kBlock, blockNow, blockStore},
      {&m.MaxResultsItem, "You Can't Change The Max Results When The Server Is On. ", "How Many Results Per Find?",
       "AMOUNT OF RESULTS", "Max Results", nullptr, &kFiftyToTwoFifty, [&s] { return std::to_string(s.Finds); },
       [&s](const std::string& answer) { s.Finds = Whole(answer); }},
  };
}

void ValueItems::Wire() {
  // The handlers keep references to the elements of items_, so the vector must not grow or be
  // rebuilt once this has run.
  for (const Item& item : items_) item.item->onClick = [this, &item] { Choose(item); };
}

void ValueItems::Choose(const Item& item) {
  // Taken before the serving check so that the refusal box is covered as well as the prompt.
  NotOnTopWhile notOnTop(ctx_.state.form);
  if (ctx_.state.Serving()) {
    ctx_.dialogs.MessageBox("ERROR", item.refusal, BoxButtons::Ok);
    return;
  }
  const std::string answer = ctx_.dialogs.Prompt(item.prompt, item.title, item.current());
  if (!Accept(item, answer)) return;
  item.store(answer);
  if (item.captionName) item.item->caption = std::string(item.captionName) + " [" + answer + "]";
}

bool ValueItems::Accept(const Item& item, const std::string& answer) {
  if (const TextRule* rule = item.text) {
    const char* problem = nullptr;
    if (answer.empty()) {
      problem = rule->empty;
      if (!problem) return false;
    } else if (CharCount(answer) > rule->longest) {
      // The limit itself passes: a handle of 10 characters is accepted, one of 11 is refused.
      problem = rule->tooLong;
    }
    if (problem) ctx_.dialogs.MessageBox(rule->title, problem, BoxButtons::Ok);
    return problem == nullptr;
  }
  // An item without a text rule must have a number rule; with neither, this would dereference
  // null.
  const NumberRule& rule = *item.number;
  const std::optional<double> value = MenuNumber(answer);
  if (!value) return false;
  // Both limits count as inside, and the test comes before any rounding: with 50 to 250, 250
  // passes but 250.4 is refused although it would round to 250.
  if (*value >= rule.lowest && *value <= rule.highest) return true;
  ctx_.dialogs.MessageBox(kInvalidNumber, rule.outside, BoxButtons::Ok);
  return false;
}

}  // namespace torvin
