/*
 * Shows message boxes on the running scene: confirm boxes, a waiting indicator, a touch blocker,
 * toasts and a text-entry box. The many showMessage overloads mostly forward to showConfirm or
 * showWaiting, which replace the current popup and attach the new one under kPopupTag. That tag is
 * the only record of the open popup, and the removal methods search the scene for it. Toasts carry
 * a tag of their own, so they and the popups are looked up separately.
 */
#include "QX_Message.h"

#include <cstdio>

#include "QX_Log.h"
#include "QX_MessageBox2.h"
#include "QX_MessageBox3.h"
#include "QX_MessageBox4.h"
#include "QX_MessageBox5.h"
#include "kite/base/Singletons.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"

namespace {

// Gives null both without a director and without a scene, so callers need one test for the two
// cases.
kite::Scene* runningScene() {
    kite::Director* director = kite::Director::existing();
    return director ? director->runningScene() : nullptr;
}

// Keeps a null pointer out of the "%s" of the log lines, where it would be undefined behaviour.
const char* orEmpty(const char* text) { return text ? text : ""; }

}  // namespace

// ---- Confirm boxes

QX_MessageBox2* QX_Message::showConfirm(const char* title, const char* text, const char* okLabel,
                                        const char* cancelLabel, kite::Object* target,
                                        kite::ObjectHandler okSelector, kite::ObjectHandler cancelSelector,
                                        const kite::Point* point) {
    // The box needs a scene as its parent, so without one the result is null and callers that keep
    // it must test it.
    kite::Scene* scene = runningScene();
    if (scene == nullptr) {
        QX_LOG("QX_Message: no running scene for the box \"%s\"", orEmpty(text));
        return nullptr;
    }
    // Clears the tag before reuse: the removal methods take one child per lookup, so a second
    // popup under the same tag could be missed. The old popup is gone even if the new box then
    // fails to build.
    removeALLMessage();
    QX_MessageBox2* box = QX_MessageBox2::create();
    if (box == nullptr) {
        QX_LOG("QX_Message: the confirm box cannot be built");
        return nullptr;
    }
    scene->addChild(box, kBoxZ, kPopupTag);
    box->set(title, text, okLabel, cancelLabel, target, okSelector, cancelSelector);
    // Runs after the texts are set; with a null point the box keeps the position it was built
    // with.
    if (point != nullptr) box->placeAtHeight(*point);
    return box;
}

// Passes null for the cancel label, the target and both selectors, so this form reports nothing
// back to the caller.
void QX_Message::showMessage(const char* title, const char* text, const char* okLabel) {
    showConfirm(title, text, okLabel, nullptr, nullptr, nullptr, nullptr, nullptr);
}

void QX_Message::showMessage(const char* title, const char* text, const char* okLabel, const kite::Point& point) {
    // The point's address is used only during the call, so a temporary is fine as the argument.
    showConfirm(title, text, okLabel, nullptr, nullptr, nullptr, nullptr, &point);
}

void QX_Message::showMessage(const char* title, const char* text, const char* okLabel, const char* cancelLabel) {
    showConfirm(title, text, okLabel, cancelLabel, nullptr, nullptr, nullptr, nullptr);
}

// The scene holds the returned box, and the next popup removes it; a caller that keeps the pointer
// must allow for that.
QX_MessageBox2* QX_Message::showMessage(const char* title, const char* text, const char* okLabel,
                                        kite::Object* target, kite::ObjectHandler okSelector) {
    return showConfirm(title, text, okLabel, nullptr, target, okSelector, nullptr, nullptr);
}

void QX_Message::showMessage(const char* title, const char* text, const char* okLabel, kite::Object* target,
                             kite::ObjectHandler okSelector, const kite::Point& point) {
    showConfirm(title, text, okLabel, nullptr, target, okSelector, nullptr, &point);
}

QX_MessageBox2* QX_Message::showMessage(const char* title, const char* text, const char* okLabel,
                                        const char* cancelLabel, kite::Object* target,
                                        kite::ObjectHandler okSelector, kite::ObjectHandler cancelSelector) {
    return showConfirm(title, text, okLabel, cancelLabel, target, okSelector, cancelSelector, nullptr);
}

void QX_Message::showMessage(const char* title, const char* text, const char* okLabel, const char* cancelLabel,
                             kite::Object* target, kite::ObjectHandler okSelector,
                             kite::ObjectHandler cancelSelector, const kite::Point& point) {
    showConfirm(title, text, okLabel, cancelLabel, target, okSelector, cancelSelector, &point);
}

// The one-button form of createMessageBox2, with a null cancel label and cancel selector.
QX_MessageBox2* QX_Message::createMessageBox1(const char* title, const char* text, const char* okLabel,
                                              kite::Object* target, kite::ObjectHandler okSelector) {
    return createMessageBox2(title, text, okLabel, nullptr, target, okSelector, nullptr);
}

QX_MessageBox2* QX_Message::createMessageBox2(const char* title, const char* text, const char* okLabel,
                                              const char* cancelLabel, kite::Object* target,
                                              kite::ObjectHandler okSelector, kite::ObjectHandler cancelSelector) {
    // Unlike showConfirm, this needs no scene and leaves the current popup alone. The caller has
    // to add the box, and removeALLMessage finds it only as a child of the running scene under
    // kPopupTag.
    QX_MessageBox2* box = QX_MessageBox2::create();
    if (box == nullptr) {
        QX_LOG("QX_Message: the confirm box cannot be built");
        return nullptr;
    }
    box->set(title, text, okLabel, cancelLabel, target, okSelector, cancelSelector);
    return box;
}

// ---- Waiting indicator and blocker

void QX_Message::showWaiting(float seconds, kite::Object* target, kite::CallHandler selector,
                             const kite::Point* point, bool withCallback) {
    kite::Scene* scene = runningScene();
    if (scene == nullptr) {
        QX_LOG("QX_Message: no running scene for the waiting indicator");
        return;
    }
    // The indicator shares the popup tag, so it replaces an open confirm box and a later confirm
    // box replaces it.
    removeALLMessage();
    QX_MessageBox3* box = QX_MessageBox3::create();
    if (box == nullptr) {
        QX_LOG("QX_Message: the waiting indicator cannot be built");
        return;
    }
    // The full-screen box is centred on the screen, or on the point.
    if (point != nullptr) {
        // Shifts the box by the distance from the screen's centre to the point. On a 640 by 960
        // screen the point (320, 600) gives the position (0, 120).
        const kite::Size screen = kite::Director::getInstance()->winSize();
        box->setPosition(point->x - screen.width / 2, point->y - screen.height / 2);
    }
    scene->addChild(box, kBoxZ, kPopupTag);
    // The flag, not the target, picks the overload: a callback form called with a null target
    // still takes the first branch.
    if (withCallback) {
        box->startWaiting(seconds, target, selector);
    } else {
        box->startWaiting(seconds);
    }
}

// Neither the text nor the point is used, so the indicator stays centred; the form with both a
// callback and a point does move it.
void QX_Message::showMessage(const char*, float seconds, const kite::Point&) {
    showWaiting(seconds, nullptr, nullptr, nullptr, false);
}

void QX_Message::showMessage(const char*, float seconds) { showWaiting(seconds, nullptr, nullptr, nullptr, false); }

// With no time given, the wait lasts kDefaultWaitSeconds.
void QX_Message::showMessage(const char*, const kite::Point&) {
    showWaiting(kDefaultWaitSeconds, nullptr, nullptr, nullptr, false);
}

// A lone number selects the blocker: the same box class as the indicator, started with
// startBlocking. It also takes the popup tag, so it replaces an open popup and
// removeWaitingMessage removes it too.
void QX_Message::showMessage(float seconds) {
    kite::Scene* scene = runningScene();
    if (scene == nullptr) {
        QX_LOG("QX_Message: no running scene for the touch blocker");
        return;
    }
    removeALLMessage();
    QX_MessageBox3* box = QX_MessageBox3::create();
    if (box == nullptr) {
        QX_LOG("QX_Message: the touch blocker cannot be built");
        return;
    }
    scene->addChild(box, kBoxZ, kPopupTag);
    box->startBlocking(seconds);
}

void QX_Message::showMessage(const char*, float seconds, kite::Object* target, kite::CallHandler selector) {
    showWaiting(seconds, target, selector, nullptr, true);
}

void QX_Message::showMessage(const char*, float seconds, kite::Object* target, kite::CallHandler selector,
                             const kite::Point& point) {
    showWaiting(seconds, target, selector, &point, true);
}

// ---- Toast, text entry, removal

void QX_Message::showMessage(const char* text) {
    // A toast closes the open popup as well, though it does not take over its tag.
    removeALLMessage();
    kite::Scene* scene = runningScene();
    if (scene == nullptr) {
        QX_LOG("QX_Message: no running scene, the toast \"%s\" is dropped", orEmpty(text));
        return;
    }
    while (kite::Node* old = scene->childByTag(kToastTag)) old->removeFromParent(true);
    // By now the loop has removed every earlier toast among the scene's direct children, so toasts
    // replace each other and do not pile up.
    QX_MessageBox4* box = QX_MessageBox4::create();
    if (box == nullptr) {
        QX_LOG("QX_Message: the toast cannot be built");
        return;
    }
    scene->addChild(box, kBoxZ);
    box->show(text);
    // With this tag the toast outlives removeALLMessage and later popups, and the next toast can
    // still find it.
    box->setTag(kToastTag);
    QX_LOG("toast: %s", orEmpty(text));
}

void QX_Message::showEditBox(const char* title, const char* placeholder, const char* okLabel,
                             QX_MessageEditDeleate* delegate) {
    // No removeALLMessage here: an open popup stays, and the entry box is added after it at the
    // same z.
    kite::Scene* scene = runningScene();
    if (scene == nullptr) {
        QX_LOG("QX_Message: no running scene for the text-entry box");
        return;
    }
    QX_MessageBox5* box = QX_MessageBox5::create();
    if (box == nullptr) {
        QX_LOG("QX_Message: the text-entry box cannot be built");
        return;
    }
    // Added without a tag argument, unlike the popups, which pass kPopupTag for the removal
    // methods to find.
    scene->addChild(box, kBoxZ);
    box->fill(title, placeholder, okLabel, delegate);
}

void QX_Message::removeALLMessage() {
    kite::Scene* scene = runningScene();
    if (scene == nullptr) return;
    // Removes one child, which is enough because the show methods clear the tag before they use it
    // again.
    if (kite::Node* popup = scene->childByTag(kPopupTag)) popup->removeFromParent(true);
}

void QX_Message::removeWaitingMessage() {
    kite::Scene* scene = runningScene();
    if (scene == nullptr) return;
    // Confirm boxes share the tag, so the cast decides: it gives null for them and for a missing
    // child, and both are left alone. The indicator and the blocker pass it.
    if (QX_MessageBox3* waiting = dynamic_cast<QX_MessageBox3*>(scene->childByTag(kPopupTag)))
        waiting->removeFromParent(true);
}

std::string QX_Message::int_string(int value) {
    // Room for the longest 32-bit value: "-2147483648" takes 11 characters and the terminator.
    char text[16];
    std::snprintf(text, sizeof(text), "%d", value);
    return text;
}
