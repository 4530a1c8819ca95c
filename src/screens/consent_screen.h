#pragma once

#include "core/engine_types.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace game {

// The player's say on personalised advertisements: opened from the lobby's privacy button
// through the advertisement manager, it shows the saved choice and keeps a new one in the
// store at once.
class ConsentScreen : public Behaviour {
  public:
    static constexpr const char* kAsked = "Not chosen yet";
    static constexpr const char* kAccepted = "Personalised ads: allowed";
    static constexpr const char* kDeclined = "Personalised ads: declined";

    platform::Text* lb_choice = nullptr;

    ConsentScreen() { instance = this; }
    ~ConsentScreen() override;
    static ConsentScreen* Instance() { return instance; }

    void Open();
    void Accept();
    void Decline();
    void Close();

    // The saved choice: 1 allowed, 0 declined, -1 not asked yet.
    int choice() const;

  private:
    static inline ConsentScreen* instance = nullptr;
    void choose(int value);
};

}  // namespace game
