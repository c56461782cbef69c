/*
 * Stands in for the message boxes so that window tests run without waiting for a user. Texts are
 * kept in the order they came, and questions take their replies from a queue the test fills
 * beforehand.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "screens/messages.h"

namespace tarnovia::testing {

// Message boxes for window tests: remembers every text, answers questions as told.
class RecordingMessages : public Messages {
 public:
  struct Told {
    std::string text;
    Icon icon;
    std::string title = "Tarnovia";
  };

  void Tell(const std::string& text, Icon icon) override {
    told.push_back({text, icon, "Tarnovia"});
  }
  bool Ask(const std::string& text, Icon icon, const std::string& title) override {
    asked.push_back({text, icon, title});
    // With answers {true, false}, the third question gets defaultAnswer, which is false unless the
    // test changes it.
    if (answers.empty()) return defaultAnswer;
    bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void Beep() override { ++beeps; }

  // Empty also when nothing was told, so check told itself to tell the two apart.
  std::string LastTold() const { return told.empty() ? std::string() : told.back().text; }
  std::string LastAsked() const { return asked.empty() ? std::string() : asked.back().text; }

  std::vector<Told> told;
  std::vector<Told> asked;
  std::deque<bool> answers;
  bool defaultAnswer = false;
  int beeps = 0;
};

}  // namespace tarnovia::testing
