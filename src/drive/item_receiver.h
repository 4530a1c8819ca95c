#pragma once

namespace game {

// What waits at a car's finish and takes the items the car brings (the baby does). The car
// only knows this much of it, so the drive does not depend on the pickups built above it.
class ItemReceiver {
  public:
    // An item of this type was handed over.
    virtual void hide_item(int item) = 0;

  protected:
    ~ItemReceiver() = default;
};

}  // namespace game
