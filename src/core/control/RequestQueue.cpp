#include "core/control/RequestQueue.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "core/util/Text.h"

namespace torvin {

std::vector<std::string> RequestQueue::Entries() const {
  std::vector<std::string> entries;
  entries.reserve(requests_.size());
  for (const Request& request : requests_) entries.push_back(request.Entry());
  return entries;
}

std::vector<std::string> RequestQueue::Subjects() const {
  std::vector<std::string> subjects;
  subjects.reserve(requests_.size());
  for (const Request& request : requests_) subjects.push_back(request.subject);
  return subjects;
}

bool RequestQueue::Contains(std::string_view entry) const {
  return !entry.empty() && folded_.count(ToLower(entry)) > 0;
}

void RequestQueue::Tally(const std::string& entry, int delta) {
  const std::string key = ToLower(entry);
  // A new key starts at zero, so its first request makes it 1. A key that falls to zero is erased
  // because Contains only tests whether the key is there. With "Bob - 12" and "bob - 12" waiting
  // the count is 2; removing one leaves 1, and the entry is still found.
  const int now = (folded_[key] += delta);
  if (now <= 0) folded_.erase(key);
}

void RequestQueue::Told(const ListEdit& edit) const {
  if (onEdit) onEdit(edit);
}

bool RequestQueue::Add(Request request) { return Insert(Count(), std::move(request)); }

bool RequestQueue::Insert(int i, Request request) {
  if (Count() >= kMaxRequests) return false;
  i = std::clamp(i, 0, Count());
  // Built before the request is moved into the deque, and kept here because the edit passed to the
  // listener only views this text.
  const std::string entry = request.Entry();
  Tally(entry, +1);
  requests_.insert(requests_.begin() + i, std::move(request));
  view_.Insert(i, entry);
  Told({ListEdit::Kind::Insert, i, entry});
  return true;
}

void RequestQueue::Remove(int i) {
  if (i < 0 || i >= Count()) return;
  // The tally reads the entry from the deque, so it must come before the erase.
  Tally(At(i).Entry(), -1);
  requests_.erase(requests_.begin() + i);
  view_.Remove(i);
  Told({ListEdit::Kind::Remove, i, {}});
}

std::vector<Request> RequestQueue::RemoveIf(const std::function<bool(const Request&)>& doomed) {
  std::vector<Request> removed;
  std::deque<Request> kept;
  for (Request& request : requests_) {
    if (doomed(request)) {
      removed.push_back(std::move(request));
    } else {
      kept.push_back(std::move(request));
    }
  }
  // Even when nothing is doomed the loop has moved every request into `kept`, so they must be put
  // back before the early return.
  requests_ = std::move(kept);
  if (removed.empty()) return removed;
  std::unordered_set<std::string> gone;
  for (const Request& request : removed) {
    Tally(request.Entry(), -1);
    gone.insert(request.Entry());
  }
  // Equal entries are equal requests, so the view loses exactly the entries the queue lost.
  view_.RemoveIf([&gone](const std::string& entry) { return gone.count(entry) > 0; });
  Told({});
  return removed;
}

std::vector<Request> RequestQueue::TakeAll() {
  std::vector<Request> taken(std::make_move_iterator(requests_.begin()), std::make_move_iterator(requests_.end()));
  requests_.clear();
  folded_.clear();
  view_.Clear();
  Told({});
  return taken;
}

std::vector<Request> RequestQueue::TakeFirstMerged(
    const std::function<bool(const Request& first, const Request& other)>& repeats) {
  if (Empty()) return {};
  std::vector<Request> taken{At(0)};
  // The index advances only when a request stays, since Remove moves the next one into place i. If
  // all repeat the first and come from A, A, B, A, the second A is passed over, B is taken, and
  // then the last A is taken too because A is no longer alone. The result is A, B, A, and the
  // passed-over A becomes the new front.
  for (int i = 1; i < Count();) {
    const Request& other = At(i);
    const bool alone = taken.size() == 1 && other.who == taken.front().who;
    if (repeats(taken.front(), other) && !alone) {
      taken.push_back(other);
      Remove(i);
    } else {
      ++i;
    }
  }
  Remove(0);
  return taken;
}

void RequestQueue::Requeue(const std::vector<Request>& requests) {
  int at = 0;
  for (const Request& request : requests) {
    // The place advances only for a request that goes in. Putting back X, Y, Z while Y already
    // waits gives X, Z at the front, and Y stays where it was.
    if (Contains(request.Entry())) continue;
    Insert(at++, request);
  }
}

}  // namespace torvin
