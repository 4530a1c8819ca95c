#pragma once

#include <string>

#include "core/engine_types.h"
#include "platform/ui/text.h"

namespace game {

// A short notice that hides itself two seconds after the latest message.
class MessageBox : public Behaviour {
  public:
    static constexpr double kShowSeconds = 2.0;

    platform::Text* lb_content = nullptr;

    MessageBox() { instance = this; }
    ~MessageBox() override;

    static MessageBox* Instance() { return instance; }
    void showMessage(const std::string& content);

  private:
    static inline MessageBox* instance = nullptr;
    Routine hideLater();
};

}  // namespace game
