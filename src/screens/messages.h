#pragma once

#include <string>

class QWidget;

namespace tarnovia {

// The game's message boxes, titled "Tarnovia". Texts use character 13 for a line break.
class Messages {
 public:
  enum class Icon { None, Exclamation, Information, Question };
  virtual ~Messages() = default;
  // A message with an OK button.
  virtual void Tell(const std::string& text, Icon icon = Icon::Exclamation) = 0;
  // A question with Yes and No; true for Yes.
  virtual bool Ask(const std::string& text, Icon icon = Icon::None,
                   const std::string& title = "Tarnovia") = 0;
  // The system beep.
  virtual void Beep() = 0;
};

// Modal message boxes over the active window.
class BoxMessages final : public Messages {
 public:
  void Tell(const std::string& text, Icon icon) override;
  bool Ask(const std::string& text, Icon icon, const std::string& title) override;
  void Beep() override;
};

}  // namespace tarnovia
