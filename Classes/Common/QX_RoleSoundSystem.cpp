/*
 * Turns a window into a sound key and a key into a sound file, then plays that file as an effect.
 * A node is tested against the bound rows of the window table, and the key found there is looked
 * up in the map that init() fills from the XML table. The id of the played effect is kept so that
 * the next line can stop it. A flag refuses new lines between lock() and unlock(), which a
 * scheduler timer calls if nobody does so earlier.
 */
#include "QX_RoleSoundSystem.h"

#include <cstdlib>

#include "QX_AppHooks.h"
#include "QX_Audio.h"
#include "QX_Log.h"
#include "QX_XmlDocument.h"
#include "QX_XmlFile.h"
#include "QX_XmlNode.h"
#include "kite/base/ObjectArray.h"
#include "kite/base/StringObject.h"
#include "kite/scene/Director.h"
#include "kite/scene/Node.h"
#include "kite/scene/Scheduler.h"

namespace {

// A function-local static is made on first use, so a class may bind itself during static
// initialization, whatever the order of the source files.
std::map<std::string, std::function<bool(kite::Node*)>>& bindings() {
    static std::map<std::string, std::function<bool(kite::Node*)>> b;
    return b;
}

const char* attributeOf(QX_XmlNode* node, const char* name) {
    // The tree is searched first, so a missing attribute gives null here whatever
    // queryAttributeByName answers for it.
    if (node == nullptr || QX_XmlDocument::findAttribute(node->source(), name) == nullptr) return nullptr;
    kite::StringObject* value = node->queryAttributeByName(name);
    return value ? value->cString() : nullptr;
}

}  // namespace

const std::vector<QX_RoleSoundSystem::WindowRow>& QX_RoleSoundSystem::windowRows() {
    static const std::vector<WindowRow> rows = {
        {1, "QX_LayerWorldBossMain", 2},
        {2, "QX_LayerBudokan", 3},
        {3, "QX_LayerTaskMain", 4},
        {4, "QX_ChampionshipFunctionDialog", 5},
        {5, "QX_LayerToyShopMain", 8},
        {6, "QX_LayerPetCommand", 10},
        {7, "QX_LayerRuningCool", 11},
        {8, "QX_LayerFriend", 12},
        {9, "QX_LayerComposeMain", 16},
        {10, "QX_LayerAbsolvedPage", 22},
        {11, "QX_ShopMystery", 0},
        {12, "QX_ShopPoints", 24},
        {13, "QX_LayerRegistration", 13},
    };
    return rows;
}

bool QX_RoleSoundSystem::bindWindowClass(const char* className, std::function<bool(kite::Node*)> isA) {
    if (className == nullptr || !isA) return false;
    for (const WindowRow& row : windowRows()) {
        if (std::string(row.className) == className) {
            // Binding the same name again replaces the earlier test.
            bindings()[className] = std::move(isA);
            return true;
        }
    }
    return false;
}

void QX_RoleSoundSystem::unbindWindowClass(const char* className) {
    if (className) bindings().erase(className);
}

QX_RoleSoundSystem::QX_RoleSoundSystem() {
    if (!init()) QX_LOG("[Error]:Init RoleSound failed");
}

QX_RoleSoundSystem::~QX_RoleSoundSystem() {
    // The scheduler may still hold the unlock timer for this object, which must not fire after the
    // object is gone.
    if (kite::Director* d = kite::Director::existing()) d->scheduler()->unscheduleAll(this);
}

bool QX_RoleSoundSystem::init() {
    // Emptied before the file is read, so a failed reload leaves no keys.
    files_.clear();
    QX_XmlFile* file = QX_XmlFile::create(kTable);
    if (file == nullptr) return false;
    kite::RefPtr<QX_XmlFile> hold(file);
    kite::RefPtr<kite::ObjectArray> sounds = kite::ObjectArray::create();
    file->queryNodesByName("sounds|sound", sounds.get());
    for (kite::Object* o : sounds->items()) {
        QX_XmlNode* node = dynamic_cast<QX_XmlNode*>(o);
        const char* type = attributeOf(node, "type");
        const char* path = attributeOf(node, "filepath");
        if (type == nullptr || path == nullptr) {
            QX_LOG("UI_music: a sound without type or filepath is skipped");
            continue;
        }
        // atoi returns 0 for text that does not start with a number, so such a type lands on key
        // 0.
        files_.emplace(std::atoi(type), path);  // the first of a key counts
    }
    return true;
}

// True does not prove that a sound started: it is also the answer before the tutorial is over and
// for a key with an empty path. An unknown key or a held lock gives false and leaves the current
// line playing.
bool QX_RoleSoundSystem::playRoleSound(int key) {
    if (!QX_AppHooks::isTutorialOver()) return true;
    auto it = files_.find(key);
    if (it == files_.end()) return false;
    if (!unlocked_) return false;
    stopLastSound();
    // With an empty path the previous line has already been stopped, and the kept id becomes 0.
    lastEffect_ = it->second.empty() ? 0 : QX_Audio::getInstance()->playEffect(it->second.c_str(), false);
    return true;
}

bool QX_RoleSoundSystem::playRoleSoundByNode(kite::Node* node) {
    int key = 0;
    if (!queryKeyByNode(node, key)) return false;
    return playRoleSound(key);
}

// The match is told by the result and not by the key, since 0 is a key of the table too
// (QX_ShopMystery). Without a match, key keeps the caller's value.
bool QX_RoleSoundSystem::queryKeyByNode(kite::Node* node, int& key) const {
    if (node == nullptr) return false;
    for (const WindowRow& row : windowRows()) {
        auto it = bindings().find(row.className);
        if (it != bindings().end() && it->second(node)) {
            key = row.key;
            return true;
        }
    }
    return false;
}

std::string QX_RoleSoundSystem::getFilePathByKey(int key) const {
    auto it = files_.find(key);
    return it == files_.end() ? std::string() : it->second;
}

void QX_RoleSoundSystem::stopLastSound() { QX_Audio::getInstance()->stopEffect(lastEffect_); }

void QX_RoleSoundSystem::lock() {
    unlocked_ = false;
    kite::Director::getInstance()->scheduler()->scheduleOnce(this, KITE_TICK(QX_RoleSoundSystem::onUnlockTimer),
                                                             kLockSeconds);
}

// Also run by the timer itself. An early call removes the pending timer, which could otherwise end
// a later lock() too soon.
void QX_RoleSoundSystem::unlock() {
    if (kite::Director* d = kite::Director::existing())
        d->scheduler()->unschedule(this, KITE_TICK(QX_RoleSoundSystem::onUnlockTimer));
    unlocked_ = true;
}

void QX_RoleSoundSystem::onUnlockTimer(float) { unlock(); }
