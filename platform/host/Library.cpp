// The shared library that the Android application loads. The JNI entry points
// are exported from the platform layer linked into it.
extern "C" __attribute__((visibility("default"))) const char* qx_library_name() { return "qxgame"; }
