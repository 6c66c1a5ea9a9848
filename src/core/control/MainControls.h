#pragma once

#include "core/control/MainState.h"
#include "core/forms/ControlTable.h"

namespace torvin {

inline constexpr ControlRow<MainState> kMainControls[] = {
    Control<&MainState::Label2>("Label2", 101),       Control<&MainState::Label1>("Label1", 102),
    Control<&MainState::Label3>("Label3", 103),       Control<&MainState::Label4>("Label4", 104),
    Control<&MainState::List1>("List1", 110),         Control<&MainState::List4>("List4", 111),
    Control<&MainState::List2>("List2", 112),         Control<&MainState::Start>("Start", 120),
    Control<&MainState::Refresher>("Refresher", 121), Control<&MainState::PauseEverything>("PauseEverything", 122),
    Control<&MainState::Options>("Options", 123),     Control<&MainState::Status>("Status", 130),
};

}  // namespace torvin
