// The tutorial manager: the one tutorial guide (QX_TutorialGuide) that the
// base reaches through QX_BaseHooks::tutorialGuide.
//
// Only what the windows and the core call stands so far, and no tutorial is
// loaded: there is no current step, so every query answers "nothing to do"
// (nothing can be triggered, no step is to be skipped, no step has a template)
// and the tutorial counts as finished (getSkipTutorial is true). The open-dialog
// flag is real state: setHasTutorialDilog sets it and trigpetComplete clears it.
#pragma once

#include <map>
#include <string>

#include "QX_Request.h"
#include "QX_TutorialGuide.h"
#include "kite/base/Singleton.h"

class QX_TutorialTemplete;

class QX_TutorialMgr : public QX_TutorialGuide, public kite::Singleton<QX_TutorialMgr> {
public:
    // The tutorial state (10153; reply 10154). Makes the manager first.
    static bool sendrole_get_guide_state();
    static constexpr QX_RequestIds kGuideState{10153, 10154};

    // Whether a tutorial dialog is open.
    bool getHasTutorialDilog() const override { return hasTutorialDialog_; }
    void setHasTutorialDilog(bool open) override { hasTutorialDialog_ = open; }

    // Completes the current step. Without a current step only the open-dialog
    // flag is cleared.
    void trigpetComplete() override;
    // Completes the current step when a tutorial dialog is open: what a confirm
    // or an entrance click does with a pending step.
    void completeOpenStep() override {
        if (hasTutorialDialog_) trigpetComplete();
    }
    // True when the current step points at a node with this tag and may fire now.
    bool canTrigpetByTagID(int tag) const override;
    // The number of steps to skip at once (0 when none).
    int GataOpenSkip() const override;
    // The id of the current step (0: none).
    int getCurStepID() const { return 0; }
    // The list-cell index the current step points at (0 when unset).
    int getCellIndex() const { return 0; }
    // The function type the current step points at (0 when none).
    int getFunID() const { return funId_; }
    // The template of a step, or null.
    const QX_TutorialTemplete* getTempleteByID(int id) const;
    // True once the tutorial is finished or skipped (true until a tutorial is loaded).
    bool getSkipTutorial() const { return skipTutorial_; }
    void setSkipTutorial(bool skip) { skipTutorial_ = skip; }
    // Whether the tutorial wants the home window after a level-up.
    bool getRoleLevelUpGoHome() const override { return false; }
    // Whether the step just completed sends the player home after a chapter battle.
    bool getCompletePveGoHome() const { return false; }

    // The table of modal windows: records whether the named window is open.
    void SetModelDilogState(const char* name, bool open) override;
    // The recorded state of a named window (false when never recorded).
    bool getModelDilogState(const char* name) const;
    const std::map<std::string, bool>& modelDialogs() const { return modelDialogs_; }

private:
    friend class kite::Singleton<QX_TutorialMgr>;
    QX_TutorialMgr() = default;
    bool hasTutorialDialog_ = false;
    bool skipTutorial_ = true;
    int funId_ = 0;  // no tutorial is loaded: no step names a function
    std::map<std::string, bool> modelDialogs_;
};
