#include "QX_GameHooks.h"

#include "QX_AppHooks.h"
#include "QX_LoginBackground.h"
#include "QX_RoleFeatureLinks.h"
#include "QX_SceneReconnect.h"
#include "QX_ServerList.h"

void QX_GameHooks::install() {
    QX_AppHooks::setGameLoginScene([] { return QX_SceneLoginBackground::scene(); });
    QX_AppHooks::setServerFactsHook([] {
        QX_AppHooks::ServerFacts facts;
        facts.id = QX_ServerList::getNowServerID();
        facts.name = QX_ServerList::getInstance()->getNowServerName();
        return facts;
    });
    QX_AppHooks::setSessionTeardownHook([] { QX_GameHooks::destroySessionData(); });
    QX_RoleFeatureLinks::useFeatureRegistry();
    QX_SceneReconnect::install();
}

void QX_GameHooks::destroySessionData() { QX_ServerList::destroyInstance(); }
