#include "core/winsys/TimerHandle.h"

namespace torvin {

TimerHandle::TimerHandle(TimerHandle&& other) noexcept : timers_(other.timers_), clock_(other.clock_), id_(other.id_) {
  other.timers_ = nullptr;
}

TimerHandle& TimerHandle::operator=(TimerHandle&& other) noexcept {
  if (this != &other) {
    Release();
    timers_ = other.timers_;
    clock_ = other.clock_;
    id_ = other.id_;
    other.timers_ = nullptr;
  }
  return *this;
}

TimerHandle::~TimerHandle() { Release(); }

void TimerHandle::Release() {
  if (timers_ != nullptr) timers_->Remove(id_);
  timers_ = nullptr;
}

void TimerHandle::SetEnabled(bool enabled) { timers_->SetEnabled(id_, enabled, clock_->Now()); }
bool TimerHandle::Enabled() const { return timers_->Enabled(id_); }
void TimerHandle::SetInterval(int intervalMs) { timers_->SetInterval(id_, intervalMs, clock_->Now()); }
int TimerHandle::Interval() const { return timers_->Interval(id_); }
void TimerHandle::Rest() { timers_->Rest(id_, clock_->Now()); }
void TimerHandle::Wake() { timers_->Wake(id_, clock_->Now()); }

}  // namespace torvin
