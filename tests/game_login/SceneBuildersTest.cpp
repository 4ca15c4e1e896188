// Every scene builder hands the scene it built to the developers' scene hook
// under the scene class's name.
#include "kite/scene/Scene.h"

#include "GameLoginFixture.h"
#include "QX_LayerSelectMonster.h"
#include "QX_LoginBackground.h"
#include "QX_NetStructFight.h"
#include "QX_SceneGame.h"
#include "QX_SceneLoading.h"
#include "QX_SceneMain.h"
#include "QX_SceneReconnect.h"
#include "QX_SceneRoleCreate.h"
#include "QX_SceneRoleDemoFight.h"
#include "QX_SceneServerList.h"
#include "SourceTypeOverride.h"
#include "kite/base/Log.h"

class SceneBuildersTest : public GameLoginTest {};

TEST_F(SceneBuildersTest, EveryBuilderNamesItsSceneToTheHook) {
    qxtest::SourceTypeOverride::set(68);
    struct Case {
        const char* name;
        std::function<kite::Scene*()> build;
    } cases[] = {
        {"QX_SceneMain", [] { return QX_SceneMain::scene(); }},
        {"QX_SceneLoading", [] { return QX_SceneLoading::scene(); }},
        {"QX_SceneLoginBackground", [] { return QX_SceneLoginBackground::scene(false); }},
        {"QX_SceneLoginBackground", [] { return QX_SceneLoginBackground::scene(); }},
        {"QX_LoginBackground", [] { return QX_LoginBackground::scene(); }},
        {"QX_SceneReconnect", [] { return QX_SceneReconnect::scene(); }},
        {"QX_SceneRoleCreate", [] { return QX_SceneRoleCreate::scene(); }},
        {"QX_SceneServerList", [] { return QX_SceneServerList::scene(); }},
        {"QX_SceneRoleDemoFight", [] { return QX_SceneRoleDemoFight::scene(); }},
        {"QX_LayerSelectMonster", [] { return QX_LayerSelectMonster::scene(); }},
        {"QX_SceneGame", [] { return QX_SceneGame::scene(recvfight::create()); }},
    };
    for (const Case& c : cases) {
        kite::LogCapture log;
        kite::RefPtr<kite::Scene> built(c.build());
        ASSERT_TRUE(built) << c.name;
        EXPECT_FALSE(built->children().empty()) << c.name;
        EXPECT_TRUE(log.has(std::string("test scene: ") + c.name)) << c.name;
    }
    qxtest::SourceTypeOverride::clear();
}
