#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/control/Request.h"
#include "core/forms/Controls.h"

namespace torvin {

// The requests of one kind waiting to be served, in order. The queue owns them; the list box it
// is given shows their entries and is written by the queue alone, each change as it is made, so
// that the operator sees the queue as it stands. Whoever keeps a record of the queue hears every
// change through `onEdit` (for a Reset, read `Entries`).
class RequestQueue {
 public:
  static constexpr int kMaxRequests = ListBox::kMaxItems;

  explicit RequestQueue(ListBox& view) : view_(view) {}
  RequestQueue(const RequestQueue&) = delete;
  RequestQueue& operator=(const RequestQueue&) = delete;

  int Count() const { return static_cast<int>(requests_.size()); }
  bool Empty() const { return requests_.empty(); }
  // Request i; the queue must hold it.
  const Request& At(int i) const { return requests_[static_cast<std::size_t>(i)]; }
  const std::deque<Request>& Requests() const { return requests_; }
  std::vector<std::string> Entries() const;
  // The subjects the requests asked for, beside their entries.
  std::vector<std::string> Subjects() const;
  // Whether a request with this entry waits, letter case ignored. False for an empty entry. Costs
  // the same whatever the queue's length.
  bool Contains(std::string_view entry) const;

  // Appends; false when the queue is full.
  bool Add(Request request);
  // Removes request i; later ones move up. Out of range does nothing.
  void Remove(int i);
  // Removes every request for which `doomed` is true, keeping the order of the others, in one
  // pass. Returns the requests removed, in their order.
  std::vector<Request> RemoveIf(const std::function<bool(const Request&)>& doomed);
  // Takes every request off the queue, in order.
  std::vector<Request> TakeAll();
  // Takes the first request off the queue together with every later one that `repeats` it and
  // comes from someone else: a request is not merged while its requester is the only one so
  // far. The first request leads the result.
  std::vector<Request> TakeFirstMerged(const std::function<bool(const Request& first, const Request& other)>& repeats);
  // Puts requests back at the front, in their order, behind one another; one that waits already
  // (it came in again meanwhile) is not put back twice.
  void Requeue(const std::vector<Request>& requests);

  std::function<void(const ListEdit&)> onEdit;

 private:
  bool Insert(int i, Request request);
  void Tally(const std::string& entry, int delta);
  void Told(const ListEdit& edit) const;

  ListBox& view_;
  // A deque: the serving steps take from the front and put back there.
  std::deque<Request> requests_;
  // Each entry's lower-case form and how many requests have it.
  std::unordered_map<std::string, int> folded_;
};

}  // namespace torvin
