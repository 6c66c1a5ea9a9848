#pragma once

#include <string>

#include "core/app/RunJournal.h"
#include "core/control/MainState.h"
#include "core/settings/DurableFiles.h"
#include "core/settings/SettingsStore.h"
#include "core/winsys/Log.h"

namespace torvin {

// The start-up's reading of the journal the last run left, then the start of this run's own.
//
// After a run that ended through Exit or the close handling nothing is restored: the queues start
// empty. After a run that did not (a crash, a power cut, a kill) its queues come back in their
// order, with the requests a serving step held put back at the front, unless their mail had
// already left; its counters are folded into the stored totals "Mails" and "Mails2" once. Totals
// whose storing a crash may have cut short are stored again (they are absolute values, so storing
// them twice is storing them once). Call once, after the settings are applied. Gives what it
// restored, in words ("nothing: the last run ended through Exit").
std::string RestoreRun(MainState& state, SettingsStore& settings, RunJournal& journal, DurableFiles& files, Log& log);

// For a program that is ending: a send that was pressed and whose end a step never recorded (the
// step was stopped while it waited for the client's answer) ends now, once, as a restore would end
// it. Call before the run's counts are folded into the totals.
void SettleUnfinishedSend(RunJournal& journal, DurableFiles& files, Log& log);

// Drops the mail requests for mails the catalogue no longer holds (a restored request for a mail
// that has gone): by the subject asked for, or by the number for a request that knows no subject;
// each with a log line and an ended request for the record. Call once a catalogue is built.
void DropRequestsBeyondCatalogue(MainState& state, ServingRecord& record, Log& log);

}  // namespace torvin
