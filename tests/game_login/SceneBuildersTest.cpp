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
#include "QX_SceneTeamCompare.h"
#include "QX_SceneTeamCompare_Old.h"
#include "SourceTypeOverride.h"
#include "kite/base/Log.h"

namespace {
// The returned pointer is the record's sole owner. In the table below it is a temporary that lives
// to the end of the builder's full expression, so the record outlasts the scene() call but not the
// lambda.
kite::RefPtr<QX_DataTeamCompare> compareRecord() {
    return kite::RefPtr<QX_DataTeamCompare>::adopt(new QX_DataTeamCompare());
}
}  // namespace

class SceneBuildersTest : public GameLoginTest {};

TEST_F(SceneBuildersTest, EveryBuilderNamesItsSceneToTheHook) {
    qxtest::SourceTypeOverride::set(68);
    struct Case {
        const char* name;
        std::function<kite::Scene*()> build;
        // Rows that leave this out are checked for children. The two team compare rows pass false,
        // so for them only a non-null scene and the hook's log line are required.
        bool filled = true;  // the scene holds its layer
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
        {"QX_SceneTeamCompare", [] { return QX_SceneTeamCompare::scene(compareRecord().get()); }, false},
        {"QX_SceneTeamCompare_Old", [] { return QX_SceneTeamCompare_Old::scene(compareRecord().get(), 1); }, false},
    };
    for (const Case& c : cases) {
        // Made anew for each row and before the build, so a line logged for an earlier row cannot
        // satisfy this one. That matters for QX_SceneLoginBackground, which stands in the table
        // twice.
        kite::LogCapture log;
        // Holds the scene while it is examined and lets it go at the end of the row.
        kite::RefPtr<kite::Scene> built(c.build());
        ASSERT_TRUE(built) << c.name;
        if (c.filled) {
            EXPECT_FALSE(built->children().empty()) << c.name;
        }
        // The hook leaves its trace in the log: the first row must produce "test scene:
        // QX_SceneMain".
        EXPECT_TRUE(log.has(std::string("test scene: ") + c.name)) << c.name;
    }
    qxtest::SourceTypeOverride::clear();
}
