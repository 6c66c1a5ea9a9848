#pragma once

// <windows.h> without the macros that would rename the program's own functions (WindowSystem's
// FindWindow, SendMessage and PostMessage, the dialogs' MessageBox, the profile writer's
// WriteProfileString) to A or W functions. This program calls the W functions by their names.
// Every file of the program includes this in place of <windows.h>.
#include <windows.h>

#undef FindWindow
#undef SendMessage
#undef PostMessage
#undef MessageBox
#undef WriteProfileString
