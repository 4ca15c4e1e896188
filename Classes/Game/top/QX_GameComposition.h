// Folder top: the one place that composes the game's layers.
//
// The base knows no subsystem, data includes no window and windows never reach
// this folder; what a lower layer asks of a higher one goes through its hooks
// (QX_Hook), and the feature registry's factories are registered here.
// install() puts every hook and factory in place: launch runs it (through
// QX_GameHooks::install), the test support once per test process. Running it
// again installs the same links again.
#pragma once

class QX_GameComposition {
public:
    static void install();

private:
    // What the base asks of the layers above it (QX_BaseHooks and the base's own hooks).
    static void installBaseLinks();
    // The feature registry's factories, one per function type.
    static void installFeatureFactories();
    // What data readers and managers ask of windows (their hooks, installed by the windows layer),
    // and what windows ask of the login road.
    static void installDataLinks();
};
