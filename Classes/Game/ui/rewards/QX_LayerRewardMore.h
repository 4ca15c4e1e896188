// The popup of several rewards: a horizontal scroll of reward cells
// ("res/reward_layer_more.ccbi"; the scroll area is "m_pNodeScroll").
//
// The list is copied. Confirm completes the open tutorial step, calls the
// confirm callback with the button and closes the window through the window
// stack's pop. The target is held weakly; the button retains the window for
// the handler's length. While it exists the role header's buttons are off under
// "QX_LayerRewardMore"; creating it hides the home scene's chat layer under
// the same name and asks for the role-info panel.
#pragma once

#include "QX_ResWindow.h"
#include "kite/base/Handler.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/ui/ScrollView.h"

class QX_LayerRewardContainer;
namespace kite {
class ObjectArray;
}  // namespace kite

class QX_LayerRewardMore : public QX_ResWindow, public kite::DeclaredLayout<QX_LayerRewardMore> {
public:
    using QX_ResWindow::init;
    QX_LayerRewardMore();
    ~QX_LayerRewardMore() override;

    static QX_LayerRewardMore* create(kite::ObjectArray* rewards);
    // The same window around a strip made by the caller.
    static QX_LayerRewardMore* createWithRewardLayer(QX_LayerRewardContainer* strip) {
        return kite::createAutoreleased<QX_LayerRewardMore>(strip);
    }

    virtual bool init(kite::ObjectArray* rewards);
    virtual bool init(QX_LayerRewardContainer* strip);

    void setCallBack(kite::Object* target, kite::ObjectHandler selector);
    void onCommitClicked(kite::Object* sender, unsigned int events);

    void onResetWnd() override;
    void onEnterFinished() override;
    static const kite::LayoutDeclaration& declaration();

    kite::ObjectArray* getRewards() const { return rewards_.get(); }
    kite::ScrollView* getScrollView() const { return scroll_.get(); }
    kite::Node* getScrollArea() const { return m_pNodeScroll; }

    static constexpr const char* kLayoutFile = "res/reward_layer_more.ccbi";
    static constexpr const char* kName = "QX_LayerRewardMore";
    static constexpr unsigned short kSoundEntry = 18;

protected:
    bool build(const char* file, kite::ObjectArray* rewards);
    void removeScroll();

    kite::Node* m_pNodeScroll = nullptr;
    kite::RefPtr<kite::ObjectArray> rewards_;
    kite::RefPtr<kite::ScrollView> scroll_;

private:
    kite::WeakRef<kite::Object> target_;
    kite::ObjectHandler selector_ = nullptr;
};
