#pragma once

#include "platform/component.h"

// The loads of one list or view. Starting one abandons the one before, so an overtaken reply is never shown.
class NewestLoad {
 public:
  void Start(Component* owner, Routine load) {
    Abandon();
    running_ = owner->StartRoutine(std::move(load));
  }
  void Abandon() const { running_.Stop(); }
  bool IsRunning() const { return running_.IsRunning(); }

 private:
  RoutineHandle running_;
};
