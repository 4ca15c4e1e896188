// The developers' layout-to-source generator tool: writes the header and the
// source of a window class from a layout (see CcbWindowClass.h). Nothing in the
// system creates it.
//
// begin() runs it for "QX_NoticeMain" with "res/notice_layer_01.ccbi". The
// output folder and the author name are settings of the developer's machine:
// without them begin() logs and writes nothing.
#pragma once

#include <string>

#include "NSDebugSpace.h"

namespace NSDebugSpace {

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
