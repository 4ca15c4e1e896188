// The runner's scenery pieces: land steps, grass strips, clouds and plants.
//
// init() loads the scenery sheet (a missing sheet is logged; the pieces then
// draw nothing but keep their sizes). Every piece is an autoreleased sprite
// anchored at its lower left corner with a fixed content size, except a plant,
// whose width is 1 + (random mod kPlantWidthSpan) points (one draw of
// kite::Random), so that a run shows narrow and wide plants side by side. A
// grass strip is wider than the design screen.
#pragma once

namespace kite {
class Sprite;
}

class QX_RunningCoolSceneCreator {
public:
    static constexpr const char* kSheet = "ui/running_scene.plist";
    static constexpr float kStepWidth = 160.0f;
    static constexpr float kStepHeight = 48.0f;
    static constexpr float kGrassWidth = 1024.0f;
    static constexpr float kGrassHeight = 96.0f;
    static constexpr float kCloudWidth = 700.0f;
    static constexpr float kCloudHeight = 160.0f;
    static constexpr float kPlantHeight = 120.0f;
    static constexpr long kPlantWidthSpan = 260;

    // Loads the sheet; false when it cannot be read.
    static bool init();
    static kite::Sprite* createGrassStep();
    static kite::Sprite* createGrassLand();
    static kite::Sprite* createCloud();
    static kite::Sprite* craeteVegetation();
};
