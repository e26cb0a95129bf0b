#pragma once
// A recording desk that is also asked the save question: it keeps the questions
// and answers them from a list (キャンセル once it runs out).
#include <deque>
#include <string>
#include <vector>

#include "sheet/messages.h"

namespace fundolo::test {

template <class Recording>
class AskingSave : public Recording {
 public:
  std::vector<std::string> questions;
  std::deque<SaveAnswer> saveAnswers;
  SaveAnswer askSave(const Message& m) override {
    questions.push_back(m.text);
    if (saveAnswers.empty()) return SaveAnswer::Cancel;
    const SaveAnswer a = saveAnswers.front();
    saveAnswers.pop_front();
    return a;
  }
};

}  // namespace fundolo::test
