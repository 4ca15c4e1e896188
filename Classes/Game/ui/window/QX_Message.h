// The message-box service: confirm boxes, the waiting indicator, the invisible
// touch blocker, toasts and the text-entry box.
//
// Every box is added to the running scene at z order 20. At most one popup (a
// confirm box, the waiting indicator or the blocker) exists at a time: it
// carries the tag 654321 and every new popup first removes the old one; reply
// handlers call removeALLMessage to take the waiting indicator down. Toasts
// carry the tag 654322; a new toast removes the popup and every older toast.
// The text-entry box has no tag and closes nothing.
//
// Texts are UTF-8; a null text shows as empty. Without a running scene nothing
// is shown (a line is logged) and the operations that return a box return null.
#pragma once

#include <string>

#include "kite/base/Geometry.h"
#include "kite/base/Handler.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_MessageBox2;
class QX_MessageEditDeleate;

class QX_Message : public kite::Object, public kite::Singleton<QX_Message> {
public:
    static QX_Message* sharedQX_Message() { return getInstance(); }
    static void purge() { destroyInstance(); }

    // ---- Confirm boxes (a null cancel label makes a one-button box). A point
    // puts the box's centre at the point's height.
    void showMessage(const char* title, const char* text, const char* okLabel);
    void showMessage(const char* title, const char* text, const char* okLabel, const kite::Point& point);
    void showMessage(const char* title, const char* text, const char* okLabel, const char* cancelLabel);
    QX_MessageBox2* showMessage(const char* title, const char* text, const char* okLabel, kite::Object* target,
                                kite::ObjectHandler okSelector);
    void showMessage(const char* title, const char* text, const char* okLabel, kite::Object* target,
                     kite::ObjectHandler okSelector, const kite::Point& point);
    QX_MessageBox2* showMessage(const char* title, const char* text, const char* okLabel, const char* cancelLabel,
                                kite::Object* target, kite::ObjectHandler okSelector,
                                kite::ObjectHandler cancelSelector);
    void showMessage(const char* title, const char* text, const char* okLabel, const char* cancelLabel,
                     kite::Object* target, kite::ObjectHandler okSelector, kite::ObjectHandler cancelSelector,
                     const kite::Point& point);
    // Filled boxes that the caller adds itself.
    QX_MessageBox2* createMessageBox1(const char* title, const char* text, const char* okLabel, kite::Object* target,
                                      kite::ObjectHandler okSelector);
    QX_MessageBox2* createMessageBox2(const char* title, const char* text, const char* okLabel,
                                      const char* cancelLabel, kite::Object* target, kite::ObjectHandler okSelector,
                                      kite::ObjectHandler cancelSelector);

    // ---- The waiting indicator: blocks every touch, fades out after `seconds`
    // and removes itself. The text and the point are not shown.
    void showMessage(const char* text, float seconds, const kite::Point& point);
    void showMessage(const char* text, float seconds);
    void showMessage(const char* text, const kite::Point& point);  // 3 seconds
    // The invisible blocker: blocks every touch for `seconds`, shows nothing.
    void showMessage(float seconds);
    // The indicator with its timeline running, at the centre of the screen or
    // at the point; after `seconds` it fades out, calls the target's selector
    // and removes itself.
    void showMessage(const char* text, float seconds, kite::Object* target, kite::CallHandler selector);
    void showMessage(const char* text, float seconds, kite::Object* target, kite::CallHandler selector,
                     const kite::Point& point);

    // ---- Other boxes
    // The toast.
    void showMessage(const char* text);
    void showEditBox(const char* title, const char* placeholder, const char* okLabel,
                     QX_MessageEditDeleate* delegate);
    // Removes the current popup (the running scene's child tagged 654321), if any.
    void removeALLMessage();
    // The same when that popup is the waiting indicator or the blocker; a box stays.
    void removeWaitingMessage();

    static std::string int_string(int value);

    static constexpr int kBoxZ = 20;
    static constexpr int kPopupTag = 654321;
    static constexpr int kToastTag = 654322;
    static constexpr float kDefaultWaitSeconds = 3.0f;

private:
    friend class kite::Singleton<QX_Message>;
    QX_Message() = default;
    QX_MessageBox2* showConfirm(const char* title, const char* text, const char* okLabel, const char* cancelLabel,
                                kite::Object* target, kite::ObjectHandler okSelector,
                                kite::ObjectHandler cancelSelector, const kite::Point* point);
    void showWaiting(float seconds, kite::Object* target, kite::CallHandler selector, const kite::Point* point,
                     bool withCallback);
};
