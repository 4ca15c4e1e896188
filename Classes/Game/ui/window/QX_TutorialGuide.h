// What the base asks of the tutorial: the state of the new player's guide as
// the base window's tutorial check, the feature entrances and the unlock tips
// read and change it. The tutorial manager (events/data) is the one guide; the
// base reaches it through QX_BaseHooks::tutorialGuide and never names it.
#pragma once

class QX_TutorialGuide {
public:
    virtual ~QX_TutorialGuide() = default;

    // Whether a tutorial dialog (the pointer overlay or the dialogue box) is open.
    virtual bool getHasTutorialDilog() const = 0;
    virtual void setHasTutorialDilog(bool open) = 0;
    // Completes the current step.
    virtual void trigpetComplete() = 0;
    // Completes the current step when a tutorial dialog is open.
    virtual void completeOpenStep() = 0;
    // True when a step that points at a node with this tag may start now.
    virtual bool canTrigpetByTagID(int tag) const = 0;
    // The number of steps completed at once instead of showing the current one (0: none).
    virtual int GataOpenSkip() const = 0;
    // Records whether the named modal window is open (an open one blocks every step).
    virtual void SetModelDilogState(const char* name, bool open) = 0;
    // Whether the tutorial wants the home window after a level-up.
    virtual bool getRoleLevelUpGoHome() const = 0;
};
