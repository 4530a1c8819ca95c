#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace platform {
class SkeletonAnimation;
struct SkeletonData;
}  // namespace platform

namespace game {

// Which of the parents' skeleton data sets a family marker selects: Halloween, Noel, New
// Year, then the everyday family. Any marker but "", "HALO" and "NOEL" is New Year's.
size_t parentAssetIndex(const std::string& skin_parent);

// Dresses a parent riding a car in the chosen family's clothes: its skeleton takes that
// family's data and plays on.
class changeSkinParent : public platform::Behaviour {
  public:
    platform::SkeletonAnimation* ske = nullptr;
    std::vector<const platform::SkeletonData*> list_asset;  // by parentAssetIndex

    void ChangeUpdateSkin();
};

// The same for a parent standing on a screen.
class changeSkinParentGraphic : public changeSkinParent {};

}  // namespace game
