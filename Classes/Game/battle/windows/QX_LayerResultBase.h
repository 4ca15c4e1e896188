// What every window a battle opens at its end shares: it leaves only the
// battle it was made for. The battle scene hands the window its battle when it
// opens it, and the window holds that battle weakly. Leaving is once only: the
// home scene's next page is set (none for 0), then the battle is left (its
// scene pops while it is the running one). When that battle is gone (or the
// window was never given one) nothing pops and one line is logged; another
// battle running then stays.
#pragma once

#include "QX_ResWindow.h"
#include "kite/base/Object.h"

class QX_SceneGame;

class QX_LayerResultBase : public QX_ResWindow {
public:
    KITE_CREATE(QX_LayerResultBase)
    static constexpr const char* kBattleGone = "result window: the battle it was made for is gone; nothing to leave";

    void setBattle(QX_SceneGame* battle);
    QX_SceneGame* getBattle() const;
    bool hasLeft() const { return left_; }

protected:
    // The leave step; false when the window had already left.
    bool leave(int homeLayer);

    bool left_ = false;

private:
    kite::WeakRef<QX_SceneGame> battle_;
};
