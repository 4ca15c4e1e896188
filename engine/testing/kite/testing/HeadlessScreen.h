// The screen tests, benchmarks and fuzz targets run the director on: a headless
// 640 x 960 view (design resolution the same, "show all") and a new empty scene
// run as the first one.
#pragma once

namespace kite {

class Scene;

class HeadlessScreen {
public:
    // Gives the director the view and runs the scene (entered before this
    // returns); the scene, held by the director.
    static Scene* start();
};

}  // namespace kite
