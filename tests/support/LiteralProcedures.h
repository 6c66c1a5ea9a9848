#pragma once

// The mailbox tools' procedures as first written, step by step, run on a model of the folder
// instead of the client: the reference the tools' results are held against, and the source of the
// benchmark's literal counts. Each models the folder as the mails' old positions, top first.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/catalogue/CatalogueBuilder.h"
#include "core/forms/Controls.h"

namespace torvin::testing {

struct LiteralSortResult {
  std::vector<int> order;  // old positions, top first, after the sort
  std::int64_t moves = 0;
  std::int64_t bookkeepingSteps = 0;
};

// Collect into a sorted list of "subject:position", take the old positions in reverse, then move
// each mail to the top in turn, updating every later position after each move.
inline LiteralSortResult LiteralSort(const std::vector<std::string>& subjects) {
  LiteralSortResult result;
  const int n = static_cast<int>(subjects.size());
  for (int i = 0; i < n; ++i) result.order.push_back(i);
  if (n < 2) return result;
  const int last = n - 1;
  ListBox list7(ListBox::Order::Sorted);
  for (int i = 0; i <= last; ++i) list7.Add(subjects[static_cast<std::size_t>(i)] + ":" + std::to_string(i));
  std::vector<int> list5;
  for (int j = 0; j <= last; ++j) {
    const std::string& entry = list7.Item(j);
    list5.insert(list5.begin(), std::stoi(entry.substr(entry.rfind(':') + 1)));
  }
  bool sorted = true;
  for (int k = 0; k <= last; ++k) sorted = sorted && list5[static_cast<std::size_t>(k)] == last - k;
  if (sorted) return result;
  for (int k = 0; k <= last; ++k) {
    const int p = list5[static_cast<std::size_t>(k)];
    if (p != 0) {
      std::rotate(result.order.begin(), result.order.begin() + p, result.order.begin() + p + 1);
      ++result.moves;
    }
    for (int m = k; m <= last; ++m) {
      ++result.bookkeepingSteps;
      if (list5[static_cast<std::size_t>(m)] < p) ++list5[static_cast<std::size_t>(m)];
    }
  }
  return result;
}

struct LiteralKillResult {
  std::vector<int> order;  // old positions of the mails left, top first
  std::int64_t subjectReads = 0;
  std::int64_t deletions = 0;
};

// For each mail, read its subject, then read every subject below it and delete the equal ones.
inline LiteralKillResult LiteralKill(const std::vector<std::string>& subjects) {
  LiteralKillResult result;
  const int n = static_cast<int>(subjects.size());
  for (int i = 0; i < n; ++i) result.order.push_back(i);
  if (n < 2) return result;
  const auto subject = [&](int position) -> const std::string& {
    ++result.subjectReads;
    return subjects[static_cast<std::size_t>(result.order[static_cast<std::size_t>(position)])];
  };
  int killed = 0;
  for (int i = 0; i <= n - killed - 1; ++i) {
    const std::string s = subject(i);
    for (int j = i + 1; j <= n - killed - 1;) {
      if (subject(j) == s) {
        result.order.erase(result.order.begin() + j);
        ++result.deletions;
        ++killed;
      } else {
        ++j;
      }
    }
  }
  return result;
}

// Every mail whose subject holds the catalogue marker, with its letter case, is deleted.
inline std::vector<int> LiteralClean(const std::vector<std::string>& subjects) {
  std::vector<int> kept;
  for (int i = 0; i < static_cast<int>(subjects.size()); ++i) {
    if (subjects[static_cast<std::size_t>(i)].find(kCatalogueMarker) == std::string::npos) kept.push_back(i);
  }
  return kept;
}

}  // namespace torvin::testing
