#pragma once

#include <string>

#include "core/engine_types.h"
#include "platform/loop/routine.h"
#include "platform/scene/component.h"
#include "platform/storage/key_value_store.h"
#include "platform/ui/text.h"

namespace game {

// A short notice that hides itself a while after the latest message, or when tapped.
class MessageBox : public Behaviour {
  public:
    platform::Text* lb_content = nullptr;
    // How long the latest message stays up.
    double show_seconds = 2.0;

    MessageBox() { instance = this; }
    ~MessageBox() override;

    static constexpr const char* kProgressNotSaved = "Progress could not be saved";
    static constexpr const char* kProgressDamaged = "Damaged save put aside";

    static MessageBox* Instance() { return instance; }
    void showMessage(const std::string& content);
    // A tap on the box: the player has read it.
    void hideMessage();
    // The player hears of a damaged store that opening put aside, and of every read or
    // write of the store that failed: otherwise progress would vanish without a word.
    static void watchStore(platform::KeyValueStore& store);

  private:
    static inline MessageBox* instance = nullptr;
    Routine hideLater();
};

}  // namespace game
