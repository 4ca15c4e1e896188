/*
 * Runs the layout-to-source generator with a stored folder and author, which must both be set
 * before a layout is read; the files are written only after resolve() succeeds.
 */
#include "GuiCodeGenerator.h"

#include "CcbWindowClass.h"
#include "QX_Log.h"

namespace NSDebugSpace {

void GuiCodeGenerator::begin() { generate("QX_NoticeMain", "res/notice_layer_01.ccbi"); }

bool GuiCodeGenerator::generate(const char* className, const char* layoutFile) {
    if (folder_.empty() || author_.empty()) {
        QX_LOG("GuiCodeGenerator: no output folder or author set: nothing generated");
        return false;
    }
    if (className == nullptr || layoutFile == nullptr) return false;
    // adopt() takes over the reference the new object starts with, so no release() is needed here.
    auto windowClass = kite::RefPtr<CcbWindowClass>::adopt(new CcbWindowClass(className, layoutFile));
    if (!windowClass->resolve()) return false;
    return windowClass->write(folder_, author_);
}

}  // namespace NSDebugSpace
