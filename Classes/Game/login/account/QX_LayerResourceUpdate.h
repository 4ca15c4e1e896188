// The resource-update screen: a detail text, a percentage, a progress bar and
// a button over the whole screen that runs a click callback.
//
// Layout "res/main_layer_launch.ccbi": labels "m_pTextPercent" and
// "m_pUpdateDetail", menu item "m_pInitButton" (handler "onInitClicked"),
// sprites "m_pProgressBanner" (made into the progress bar) and "m_pProgressBg".
// Every member may be missing; the operations then skip it.
#pragma once

#include "QX_ResWindow.h"
#include "kite/base/Handler.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/render/ProgressTimer.h"

namespace kite {
class MenuItem;
class ProgressTimer;
class Sprite;
class TtfLabel;
}  // namespace kite

class QX_LayerResourceUpdate : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerResourceUpdate> {
public:
    KITE_CREATE(QX_LayerResourceUpdate)
    bool init() override;

    // The first texts: "检查更新中...", "0%", progress hidden, a bar at 0.
    void onFinishedInitialize();
    void setUpdateDetail(const char* text);
    // "%d%%" and the bar at that percentage.
    void setUpdatePercent(int percent);
    // Shows or hides the percentage, the progress background and the bar.
    void visibleProgress(bool visible);
    // The operation "onInitClicked" calls (the target is not retained).
    void setClickCallback(kite::Object* target, kite::CallHandler operation);

    void onInitClicked(kite::Object* sender);

    static const kite::LayoutDeclaration& declaration();

    // Read-back.
    kite::TtfLabel* getPercentLabel() const { return m_pTextPercent; }
    kite::TtfLabel* getDetailLabel() const { return m_pUpdateDetail; }
    kite::MenuItem* getInitButton() const { return m_pInitButton; }
    kite::ProgressTimer* getProgressBar() const { return progressBar_.get(); }
    kite::Sprite* getProgressBg() const { return m_pProgressBg; }

    static constexpr const char* kLayoutFile = "res/main_layer_launch.ccbi";

private:
    kite::TtfLabel* m_pTextPercent = nullptr;
    kite::TtfLabel* m_pUpdateDetail = nullptr;
    kite::MenuItem* m_pInitButton = nullptr;
    kite::Sprite* m_pProgressBanner = nullptr;
    kite::Sprite* m_pProgressBg = nullptr;
    kite::RefPtr<kite::ProgressTimer> progressBar_;
    kite::WeakRef<kite::Object> clickTarget_;
    kite::CallHandler clickOperation_ = nullptr;
};
