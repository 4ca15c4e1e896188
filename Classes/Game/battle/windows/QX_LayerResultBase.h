// What every window a battle opens at its end shares: it leaves only the
// battle it was made for. The battle scene hands the window its battle when it
// opens it, and the window holds that battle weakly. Leaving is once only: the
// home scene's next page is set (none for 0), then the battle is left (its
// scene pops while it is the running one). When that battle is gone (or the
// window was never given one) nothing pops and one line is logged; another
// battle running then stays.
//
// The windows read their layout through initLayout (over a touch blocker where
// they have one), and a factory of theirs is kite::createAutoreleased over
// their init. The chapter fights' windows also share their buttons: back
// ("onBackClick") leaves, "onClick1"/"onClick2" open the backpack at home next
// and "onClick3"/"onClick4" the sprite room, each leaving once.
#pragma once

#include "QX_ResWindow.h"
#include "kite/base/Object.h"
#include "kite/layout/LayoutDeclaration.h"

class QX_SceneGame;

class QX_LayerResultBase : public QX_ResWindow {
public:
    KITE_CREATE(QX_LayerResultBase)
    static constexpr const char* kBattleGone = "result window: the battle it was made for is gone; nothing to leave";
    static constexpr int kBackpackLayer = 9, kSpriteRoomLayer = 3;

    void setBattle(QX_SceneGame* battle);
    QX_SceneGame* getBattle() const;
    bool hasLeft() const { return left_; }

    virtual void onBackClick(kite::Object* sender);
    void onClick1(kite::Object* sender);
    void onClick2(kite::Object* sender);
    void onClick3(kite::Object* sender);
    void onClick4(kite::Object* sender);

protected:
    // The leave step; false when the window had already left.
    bool leave(int homeLayer);
    // The base window, then the layout (over a touch blocker when `blocked`);
    // false when the layout cannot be read.
    bool initLayout(const char* layout, bool blocked);
    // The chapter fights' five buttons, declared after the builder's members.
    template <class L>
    static kite::LayoutDeclaration::Builder<L>& chapterButtons(kite::LayoutDeclaration::Builder<L>& b) {
        return b.menuHandler("onBackClick", &L::onBackClick)
            .menuHandler("onClick1", &L::onClick1)
            .menuHandler("onClick2", &L::onClick2)
            .menuHandler("onClick3", &L::onClick3)
            .menuHandler("onClick4", &L::onClick4);
    }

    bool left_ = false;

private:
    kite::WeakRef<QX_SceneGame> battle_;
};
