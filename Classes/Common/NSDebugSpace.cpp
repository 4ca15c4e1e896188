#include "NSDebugSpace.h"

#include "CcbWindowClass.h"
#include "QX_LayerRegistration.h"
#include "QX_Log.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

namespace NSDebugSpace {

void beginDebugCode() {}
void endDebugCode() {}

void CalendarDebug::begin() {
    kite::Scene* scene = kite::Scene::create();
    if (QX_LayerRegistration* calendar = QX_LayerRegistration::create()) scene->addChild(calendar);
    kite::Director* director = kite::Director::getInstance();
    if (director->runningScene() != nullptr) director->replaceScene(scene);
    else director->runFirstScene(scene);
}

void GuiCodeGenerator::begin() { generate("QX_NoticeMain", "res/notice_layer_01.ccbi"); }

bool GuiCodeGenerator::generate(const char* className, const char* layoutFile) {
    if (folder_.empty() || author_.empty()) {
        QX_LOG("GuiCodeGenerator: no output folder or author set: nothing generated");
        return false;
    }
    if (className == nullptr || layoutFile == nullptr) return false;
    kite::RefPtr<CcbWindowClass> windowClass(new CcbWindowClass(className, layoutFile));
    windowClass->release();
    if (!windowClass->resolve()) return false;
    return windowClass->write(folder_, author_);
}

}  // namespace NSDebugSpace

void setTestScene(kite::Node*, const char*) {}
