// The developers' hooks and tools. None of them changes what the player sees.
//
//  - beginDebugCode / endDebugCode and setTestScene are the hooks the running
//    system calls; all three do nothing.
//  - DebugInterface is the shape of a tool; CalendarDebug shows the sign-in
//    calendar in a scene of its own; GuiCodeGenerator writes the header and the
//    source of a window class from a layout (see CcbWindowClass.h). Nothing in
//    the system creates either tool.
#pragma once

#include <string>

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

// Replaces the running scene by a new scene holding the sign-in calendar.
class CalendarDebug : public DebugInterface {
public:
    void begin() override;
};

// The generator runs for "QX_NoticeMain" with "res/notice_layer_01.ccbi". The
// output folder and the author name are settings of the developer's machine:
// without them begin() logs and writes nothing.
class GuiCodeGenerator : public DebugInterface {
public:
    GuiCodeGenerator() = default;
    GuiCodeGenerator(std::string outputFolder, std::string author)
        : folder_(std::move(outputFolder)), author_(std::move(author)) {}
    void begin() override;
    // Writes className.h and className.cpp into the output folder; false (logged)
    // for a name that is not a C++ identifier, an unreadable layout or a failed write.
    bool generate(const char* className, const char* layoutFile);

private:
    std::string folder_;
    std::string author_;
};

}  // namespace NSDebugSpace

// Called by every scene builder with the new scene and its class name; does nothing.
void setTestScene(kite::Node* scene, const char* name);
