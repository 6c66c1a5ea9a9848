#pragma once

namespace torvin {

// What an operation on the client achieved, as far as the server can tell: the caller decides
// what comes next from this value, never from a look at the client's windows of its own.
enum class Outcome {
  Done,     // the client did it: a mail was taken, a run finished
  NotDone,  // it did not happen: the client signed off, refused, or a window never came
};

}  // namespace torvin
