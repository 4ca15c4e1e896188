/*
 * Hands the core runtime a set of callbacks, so that code which knows nothing of the game can
 * still open its login scene, show its boxes or ask for its state. launch() does the one-time
 * preparation and ends in install(), which sets the hooks itself or through the narrower
 * installers. The lambdas capture nothing and look up their singletons when they are called, so
 * none of them holds a pointer to an object that may since have been destroyed.
 */
#include "QX_GameHooks.h"

#include "QX_AppHooks.h"
#include "QX_EventMgr.h"
#include "QX_GameComposition.h"
#include "QX_HttpSettings.h"
#include "QX_LoginBackground.h"
#include "QX_Message.h"
#include "QX_MessageBox2.h"
#include "QX_MoneyEevntMgr.h"
#include "QX_ResourcesPackageUpdate.h"
#include "QX_RoleFeatureLinks.h"
#include "QX_SceneReconnect.h"
#include "QX_ServerList.h"
#include "QX_ServerZone.h"
#include "QX_TutorialMgr.h"

void QX_GameHooks::launch() {
    QX_HttpSettings::installDefaults();
    // No download runs yet: what a killed one left is of no use.
    QX_ResourcesPackageUpdate::removeLeftovers();
    install();
}

void QX_GameHooks::install() {
    QX_GameComposition::install();
    QX_AppHooks::setGameLoginScene([] { return QX_SceneLoginBackground::scene(); });
    QX_AppHooks::setServerFactsHook([] {
        QX_AppHooks::ServerFacts facts;
        facts.id = QX_ServerList::getNowServerID();
        facts.name = QX_ServerList::getInstance()->getNowServerName();
        return facts;
    });
    QX_AppHooks::setSessionTeardownHook([] { QX_GameHooks::destroySessionData(); });
    QX_AppHooks::setBackgroundSaveHook([] { QX_EventMgr::getInstence()->saveEvent(); });
    installServices();
    installMealReminders();
    QX_RoleFeatureLinks::useFeatureRegistry();
    QX_SceneReconnect::install();
}

void QX_GameHooks::installServices() {
    QX_AppHooks::setToastHook([](const std::string& text) { QX_Message::sharedQX_Message()->showMessage(text.c_str()); });
    QX_AppHooks::setConfirmBoxHook([](const std::string& title, const std::string& text, const std::string& caption,
                                      kite::Object* target, kite::ObjectHandler handler) -> kite::Node* {
        return QX_Message::sharedQX_Message()->showMessage(title.c_str(), text.c_str(), caption.c_str(), target,
                                                            handler);
    });
    QX_AppHooks::setRemoveMessagesHook([] { QX_Message::sharedQX_Message()->removeALLMessage(); });
    QX_AppHooks::setTutorialOverHook([] { return QX_TutorialMgr::getInstance()->getSkipTutorial(); });
    QX_AppHooks::setTutorialStepHook([] { QX_TutorialMgr::getInstance()->trigpetComplete(); });
}

void QX_GameHooks::installMealReminders() {
    // Reminder 0 is the noon window, 1 the evening window: the second of the
    // day in the server's zone at which it opens, while its start is known.
    QX_AppHooks::setMealEnergyHook([](int index, int& startSecondOfDay) {
        // While no event manager exists the answer is false, found out before getInstance() is
        // called. On each false return startSecondOfDay is left untouched.
        if (index < 0 || index > 1 || !QX_MoneyEevntMgr::isAlive()) return false;
        // The event manager is asked with numbers from 1, so reminder 0 reads window 1 and
        // reminder 1 reads window 2.
        QX_MoneyEventEnergy* window = QX_MoneyEevntMgr::getInstance()->getEventEnergyByIndex(index + 1);
        if (window == nullptr || window->getStartTime() == 0) return false;
        // The cast to unsigned keeps a 32-bit start with its top bit set from being taken as
        // negative, and the sum is made in 64 bits so that the zone's offset cannot overflow it.
        const long long local = static_cast<long long>(static_cast<unsigned int>(window->getStartTime())) +
                                static_cast<long long>(nServerZone) * 3600;
        // Start 1700000000 in zone 8 gives local 1700028800 and second 22400, which is 06:13:20.
        // The added day and second remainder are for a negative local time: -3600 gives 82800, not
        // -3600.
        startSecondOfDay = static_cast<int>(((local % 86400) + 86400) % 86400);
        return true;
    });
}

void QX_GameHooks::destroySessionData() { QX_ServerList::destroyInstance(); }
