#pragma once

// <windows.h> without the macros that would rename WindowSystem's methods FindWindow, SendMessage
// and PostMessage to their A or W functions. This program calls the W functions by their names.
// Every file of the program includes this in place of <windows.h>.
#include <windows.h>

#undef FindWindow
#undef SendMessage
#undef PostMessage
