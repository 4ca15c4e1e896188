// The end of what a reply started in the battle and PvE rows, for their clock
// (ReplyTable.h, Row::runClock).
//
// A battle plays on its own clock (the entrance, its steps with their banners
// and special effects); one still playing after kPlayBeforeSkip seconds is
// ended at once as its skip ends it, its result window opens a second later
// and may close two seconds after that. A battle pushed over the input's scene
// is then left as its result window's button leaves it, so that the window
// under it runs again (a chapter window shows its after-fight popups); one on
// the input's own scene stays. kBattleClock bounds all of it; kTimedClock is
// the clock of the rows whose windows show something a second at a time.
#pragma once

#include "QX_SceneGame.h"
#include "ReplyTable.h"
#include "kite/scene/Director.h"

namespace replyfuzz {

constexpr float kPlayBeforeSkip = 3.0f;
constexpr float kBattleClock = 8.0f;
constexpr float kTimedClock = 3.0f;

inline bool battleEnded(Context& c) {
    QX_SceneGame* battle = QX_SceneGame::runningBattle();
    if (battle == nullptr) return true;
    kite::RefPtr<QX_SceneGame> hold(battle);
    if (!battle->isOver() && c.elapsed() >= kPlayBeforeSkip) battle->onMainOver();
    if (!battle->getIsDelayOver()) return false;
    if (kite::Director::getInstance()->sceneCount() > 1 && QX_SceneGame::leaveBattle(battle)) return false;
    return true;
}

}  // namespace replyfuzz
