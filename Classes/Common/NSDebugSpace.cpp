#include "NSDebugSpace.h"

#include "QX_Log.h"

namespace NSDebugSpace {

void beginDebugCode() {}
void endDebugCode() {}

}  // namespace NSDebugSpace

// Changes nothing; the one line lets a developer see which scene was built.
void setTestScene(kite::Node* scene, const char* name) {
    QX_LOG("test scene: %s%s", name != nullptr ? name : "", scene != nullptr ? "" : " (no scene)");
}
