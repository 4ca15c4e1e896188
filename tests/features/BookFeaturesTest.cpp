// The picture book's and the pet room's features: what their interfaces open,
// from where, and what their entrances accept, in declared-layout mode over the
// fixture feature table (both at level 5).
#include <string>

#include "FeatureFixture.h"
#include "QX_FunctionMgr.h"
#include "QX_LayerShowPic.h"
#include "QX_NodePetList.h"
#include "QX_NodeShowPicEntry.h"
#include "QX_NodeSpriteRoomEntry.h"
#include "QX_ShowPicInterface.h"
#include "QX_SpriteRoomInterface.h"
#include "kite/layout/LayoutReader.h"

namespace {

// Each case starts with the declared-layout mode on top of the feature fixture, and looks up the
// interfaces it tests in the registry that the base teardown destroys. Pointers from interfaceOf
// must therefore not outlive the case.
class BookFeaturesTest : public FeatureTest {
protected:
    void SetUp() override {
        FeatureTest::SetUp();
        kite::LayoutReader::setDeclaredLayoutMode(true);
    }
    void TearDown() override {
        // The mode is a static switch of the reader; left on, it would reach every later test in
        // the same program.
        kite::LayoutReader::setDeclaredLayoutMode(false);
        FeatureTest::TearDown();
    }
    // Null covers both failures, a type the registry does not know and an interface of another
    // class. The cast runs only after a successful query, so f is never read unset.
    template <class T>
    T* interfaceOf(int type) {
        NSGameFunction::CCFunctionInterface* f = nullptr;
        return QX_FunctionMgr::getInstance()->queryFunctionByType(type, &f) ? dynamic_cast<T*>(f) : nullptr;
    }
};

}  // namespace

TEST_F(BookFeaturesTest, TheBookOpensItsPetPageAsTheSubLayerWithoutALevelCheck) {
    // The home layer must stand first, as the opened page is attached to it as its sub layer.
    QX_SceneMain* home = addHome();
    RoleLevel::set(1);  // below the table's level 5
    QX_ShowPicInterface* book = interfaceOf<QX_ShowPicInterface>(106);
    ASSERT_NE(book, nullptr);
    book->onEntryClicked(nullptr);
    auto* shown = dynamic_cast<QX_LayerShowPic*>(home->getSubLayer());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getPage(), QX_LayerShowPic::kPets);
    EXPECT_EQ(shown->parent(), home);

    // The same window by the direct way, without an entrance. It has no parent here, so this
    // reference is what holds it.
    kite::RefPtr<QX_ResWindow> window(book->createFunctionDialog());
    ASSERT_NE(dynamic_cast<QX_LayerShowPic*>(window.get()), nullptr);
    // The static cast is sound because the assertion above has just proved the class.
    EXPECT_EQ(static_cast<QX_LayerShowPic*>(window.get())->getPage(), QX_LayerShowPic::kPets);
}

TEST_F(BookFeaturesTest, ThePetRoomsWindowIsThePetListOfThePetRoom) {
    QX_SpriteRoomInterface* room = interfaceOf<QX_SpriteRoomInterface>(204);
    ASSERT_NE(room, nullptr);
    kite::RefPtr<QX_ResWindow> window(room->createFunctionDialog());
    auto* list = dynamic_cast<QX_NodePetList*>(window.get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getLayerType(), 0);
    EXPECT_EQ(list->getPos(), 0);
    EXPECT_EQ(list->getType(), 1);

    // Its entrance goes through the level gate: nothing below level 5, the list at it.
    QX_SceneMain* home = addHome();
    // 4 and 5 are the two sides of the gate, so a comparison that is off by one would fail in one
    // of the halves.
    RoleLevel::set(4);
    room->onEntryClicked(nullptr);
    // The cast gives null both for no sub layer and for one of another class; either way the pet
    // list was not opened.
    EXPECT_EQ(dynamic_cast<QX_NodePetList*>(home->getSubLayer()), nullptr);
    RoleLevel::set(5);
    room->onEntryClicked(nullptr);
    EXPECT_NE(dynamic_cast<QX_NodePetList*>(home->getSubLayer()), nullptr);
}

TEST_F(BookFeaturesTest, EachEntranceAcceptsOnlyItsOwnInterfaceAndLoadingSendsNothing) {
    QX_ShowPicInterface* book = interfaceOf<QX_ShowPicInterface>(106);
    QX_SpriteRoomInterface* room = interfaceOf<QX_SpriteRoomInterface>(204);
    ASSERT_TRUE(book != nullptr && room != nullptr);
    kite::RefPtr<QX_NodeShowPicEntry> bookEntry = kite::RefPtr<QX_NodeShowPicEntry>::adopt(new QX_NodeShowPicEntry());
    kite::RefPtr<QX_NodeSpriteRoomEntry> roomEntry =
        kite::RefPtr<QX_NodeSpriteRoomEntry>::adopt(new QX_NodeSpriteRoomEntry());
    // The wrong sources come first, so the later calls also show that a refusal does not keep an
    // entrance from taking its own interface.
    EXPECT_FALSE(bookEntry->setDataSource(room));
    EXPECT_FALSE(roomEntry->setDataSource(book));
    EXPECT_TRUE(bookEntry->setDataSource(book));
    EXPECT_TRUE(roomEntry->setDataSource(room));

    // The client has to be connected, otherwise a silent server would prove nothing. Connecting
    // sends a frame itself, so the count is taken after it.
    connect();
    const size_t before = server.frameCount();
    book->onLoadingScene();
    room->onLoadingScene();
    // A few steps let a request leave, if loading had queued one, before the counts are compared.
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(server.frameCount(), before);
}
