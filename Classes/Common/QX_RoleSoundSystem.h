// The guide character's voice lines: windows have sound keys, config/UI_music.xml
// maps keys to sound files, and at most one line plays at a time.
//
// Rules kept here:
//  - Lines play only once the tutorial is over (the tutorial plays its own
//    lines, keys 10001 to 19999, through the same table).
//  - The window-class table is data: 13 rows of (order, class name, key). A
//    window class binds its row by name with its own type test when it exists
//    (bindWindowClass<T>("Name")), so this file includes no window. Rows are
//    tried in order and the first match wins; an unbound row never matches.
//    Bindings belong to the process, not to the singleton.
//  - lock() keeps the next line from cutting the current one for 3 seconds.
//    The pending unlock holds no reference; destroyInstance unschedules it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

namespace kite {
class Node;
}

class QX_RoleSoundSystem : public kite::Object, public kite::Singleton<QX_RoleSoundSystem> {
public:
    static constexpr const char* kTable = "config/UI_music.xml";
    static constexpr float kLockSeconds = 3.0f;
    static constexpr int kNoEffect = 0x0FEEDBAB;

    struct WindowRow {
        int order;
        const char* className;
        int key;
    };
    // The 13 rows in the order they are tried.
    static const std::vector<WindowRow>& windowRows();
    // Binds the row of a class name to a type test; false for a name without row.
    static bool bindWindowClass(const char* className, std::function<bool(kite::Node*)> isA);
    template <class T>
    static bool bindWindowClass(const char* className) {
        return bindWindowClass(className, [](kite::Node* node) { return dynamic_cast<T*>(node) != nullptr; });
    }
    static void unbindWindowClass(const char* className);

    static bool isAlive() { return existing() != nullptr; }

    // Fills the key table from the file (the singleton does it when made); false when it cannot be read.
    bool init();
    bool playRoleSound(int key);
    bool playRoleSoundByNode(kite::Node* node);
    bool queryKeyByNode(kite::Node* node, int& key) const;
    std::string getFilePathByKey(int key) const;
    void stopLastSound();
    static bool isTutorialSound(int key) { return key >= 10001 && key <= 19999; }
    void lock();
    void unlock();

    bool isUnlocked() const { return unlocked_; }
    int lastEffectId() const { return lastEffect_; }
    size_t keyCount() const { return files_.size(); }

private:
    friend class kite::Singleton<QX_RoleSoundSystem>;
    QX_RoleSoundSystem();
    ~QX_RoleSoundSystem() override;
    void onUnlockTimer(float);

    std::map<int, std::string> files_;
    bool unlocked_ = true;
    int lastEffect_ = kNoEffect;
};
