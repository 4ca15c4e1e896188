/*
 * Loads the update layout, puts its controls in their starting state and then shows whatever text
 * and percentage its owner passes in. Loading binds the layout's nodes to the fields named in
 * declaration(), and onFinishedInitialize works on those fields, so it has to come after the load.
 * A tap on the button goes through onInitClicked to the one callback the owner has set.
 */
#include "QX_LayerResourceUpdate.h"

#include <cstdio>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_Log.h"
#include "kite/render/ProgressTimer.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/MenuItem.h"

// Built once, on the first call. The string given to on() has to match the menuHandler() name, or
// the button finds no handler.
const kite::LayoutDeclaration& QX_LayerResourceUpdate::declaration() {
    static const kite::LayoutDeclaration decl =
        kite::LayoutDeclaration::Builder<QX_LayerResourceUpdate>()
            .member("m_pTextPercent", &QX_LayerResourceUpdate::m_pTextPercent)
            .member("m_pUpdateDetail", &QX_LayerResourceUpdate::m_pUpdateDetail)
            .member("m_pInitButton", &QX_LayerResourceUpdate::m_pInitButton)
            .on("onInitClicked")
            .member("m_pProgressBanner", &QX_LayerResourceUpdate::m_pProgressBanner)
            .member("m_pProgressBg", &QX_LayerResourceUpdate::m_pProgressBg)
            .menuHandler("onInitClicked", &QX_LayerResourceUpdate::onInitClicked)
            .build();
    return decl;
}

bool QX_LayerResourceUpdate::init() {
    if (!QX_ResWindow::init()) return false;
    if (kite::Node* root = loadResource(kLayoutFile)) addChild(root);
    onFinishedInitialize();
    return true;
}

void QX_LayerResourceUpdate::onFinishedInitialize() {
    setUpdateDetail("检查更新中...");
    NSGameHelper::setText(m_pTextPercent, "0%");
    // The test on progressBar_ makes a repeated call reuse the existing bar.
    if (!progressBar_ && m_pProgressBanner != nullptr) {
        progressBar_ = NSGameHelper::makeProgressBar(m_pProgressBanner);
        // The banner now lives in the bar; the bar stands for it.
        m_pProgressBanner = nullptr;
    }
    if (progressBar_) progressBar_->setPercentage(0);
    visibleProgress(false);
}

void QX_LayerResourceUpdate::setUpdateDetail(const char* text) {
    NSGameHelper::setText(m_pUpdateDetail, text);
}

// The value is not clamped: 42 gives "42%" and a bar at 42. The longest int with its sign, "%" and
// terminator takes 13 of the 16 bytes.
void QX_LayerResourceUpdate::setUpdatePercent(int percent) {
    char text[16];
    std::snprintf(text, sizeof(text), "%d%%", percent);
    NSGameHelper::setText(m_pTextPercent, text);
    if (progressBar_) progressBar_->setPercentage(static_cast<float>(percent));
}

// The detail label is left alone, so a message stays readable while the progress is hidden.
void QX_LayerResourceUpdate::visibleProgress(bool visible) {
    NSGameHelper::setShown(m_pTextPercent, visible);
    NSGameHelper::setShown(m_pProgressBg, visible);
    NSGameHelper::setShown(progressBar_, visible);
    NSGameHelper::setShown(m_pProgressBanner, visible);
}

void QX_LayerResourceUpdate::setClickCallback(kite::Object* target, kite::CallHandler operation) {
    clickTarget_ = target;
    clickOperation_ = operation;
}

void QX_LayerResourceUpdate::onInitClicked(kite::Object*) {
    // The local strong reference keeps the target alive until the operation returns.
    kite::RefPtr<kite::Object> target(clickTarget_.get());
    if (!target || clickOperation_ == nullptr) return;
    (target.get()->*clickOperation_)();
}
