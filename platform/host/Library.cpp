// The shared library that the Android application loads: the engine, the
// platform layer and the game, linked whole. Its exports are the JNI entry
// points of the platform layer (platform/src/JniExports.cpp); what the host
// program and the tests use to watch the running game lives in the probe
// library beside it (LibraryProbe.cpp), which the application never loads.
