#pragma once
// A desk put in front of the window's own: passes every box and question on and
// counts them, so that code pressing a step's button knows whether it showed one.
#include "sheet/messages.h"

namespace fundolo {

class CountingSink : public MessageSink {
 public:
  explicit CountingSink(MessageSink* inner) : inner_(inner) {}

  int shown = 0;  // boxes and questions passed on
  MessageSink* inner() const { return inner_; }

  void show(const Message& m) override {
    ++shown;
    if (inner_) inner_->show(m);
  }
  bool confirm(const Message& m) override {
    ++shown;
    return inner_ && inner_->confirm(m);
  }
  SaveAnswer askSave(const Message& m) override {
    ++shown;
    return inner_ ? inner_->askSave(m) : SaveAnswer::NotAsked;
  }

 private:
  MessageSink* inner_;
};

}  // namespace fundolo
