#pragma once

namespace torvin::win32 {

// Whether the calling thread has become a fiber (ConvertThreadToFiber). Vista added
// IsThreadAFiber for this; XP is asked through the thread's fiber data.
bool ThreadIsAFiber();
// The fiber the calling thread runs, once it is one.
void* CurrentFiber();

}  // namespace torvin::win32
