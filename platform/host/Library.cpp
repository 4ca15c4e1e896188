// The shared libraries of the game: the engine, the core, the game and the
// platform layer, linked whole, in two links of the same objects. The shipped
// one (libqxgame.so, what the Android application loads) exports the JNI
// entry points of the platform layer only (platform/src/JniExports.cpp,
// Library.map). The development one (libqxgame_dev.so, never shipped) exports
// every symbol and carries the test support's socket traffic watch: the
// host's road driver (Driver.cpp) and the probe (LibraryProbe.cpp) load it.
