// The developers' hooks. None of them changes what the player sees.
//
//  - beginDebugCode / endDebugCode and setTestScene are the hooks the running
//    system calls; none changes anything. setTestScene writes one log line
//    naming the scene built ("test scene: QX_SceneMain").
//  - DebugInterface is the shape of a developer tool; the tools themselves are
//    game code (Classes/Game/ui/devtools: the calendar tool and the
//    layout-to-source generator). Nothing in the system creates a tool.
#pragma once

namespace kite {
class Node;
}

namespace NSDebugSpace {

void beginDebugCode();
void endDebugCode();

class DebugInterface {
public:
    virtual ~DebugInterface() = default;
    virtual void begin() = 0;
    virtual void end() {}
};

}  // namespace NSDebugSpace

// Called by every scene builder with the new scene and its class name; logs
// "test scene: <name>" and changes nothing.
void setTestScene(kite::Node* scene, const char* name);
