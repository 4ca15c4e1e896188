// The role header, the detail panel with its rows and gift codes, the level-up
// popup, the VIP pages, the rename dialog and the head chooser: built from their
// declared layouts, pressed through the UI test driver, with exact bytes over
// the loopback server.
#include <cmath>
#include <cstring>

#include "PlayerFixture.h"
#include "QX_Audio.h"
#include "QX_CardProperty.h"
#include "QX_CardPropertyMgr.h"
#include "QX_ChangeHead.h"
#include "QX_ChatDataMgr.h"
#include "QX_DataShowPic.h"
#include "QX_DirtyWordsCheck.h"
#include "QX_FunctionConfigure.h"
#include "QX_ItemMgr.h"
#include "QX_LayerChangeName.h"
#include "QX_LayerRewardMore.h"
#include "QX_LayerRoleDetail.h"
#include "QX_LayerRoleInfoHeader.h"
#include "QX_LayerRoleLevelUp.h"
#include "QX_LayerVipInfo.h"
#include "QX_NodeHeadPortrait.h"
#include "QX_NodeUnitClearCache.h"
#include "QX_NodeUnitCode.h"
#include "QX_NodeUnitMusic.h"
#include "QX_PetData.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_RoleHeadPicture.h"
#include "QX_TeamData.h"
#include "QX_TutorialMgr.h"
#include "RewardTempleteValue.h"
#include "RichText.h"
#include "kite/base/ObjectArray.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/CharMapLabel.h"
#include "kite/render/ProgressTimer.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrame.h"
#include "kite/render/Texture.h"
#include "kite/render/TextureCache.h"
#include "kite/scene/Layer.h"
#include "kite/testing/EngineTestHooks.h"
#include "kite/testing/UiTestDriver.h"
#include "kite/ui/ControlButton.h"
#include "kite/ui/EditBox.h"
#include "kite/ui/Menu.h"
#include "kite/ui/MenuItem.h"
#include "kite/ui/ScrollView.h"

namespace {

// The byte writers here put the high byte first, the order the loopback frames are built and
// compared in. For example u16(501) gives 01 F5 and u32(10000025) gives 00 98 96 99. Changing the
// order breaks the pushed replies and the expected payloads together.
Bytes u8(unsigned char v) { return {v}; }
Bytes u16(unsigned short v) { return {static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)}; }
Bytes u32(unsigned int v) {
    return {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
            static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
}
Bytes u64(unsigned long long v) {
    Bytes out;
    // The index is signed on purpose: the loop ends when i reaches -1, which an unsigned counter
    // could not represent. The first pass shifts by 56 bits and the last by 0.
    for (int i = 7; i >= 0; --i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    return out;
}
// Joins the parts in the order given, with no padding or separators, so the caller spells out the
// whole payload field by field. An empty part adds nothing, which is how setSettings({}) becomes a
// bare count.
Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
// A string travels as a 16-bit byte count followed by its bytes, without a terminator. "GIFT42"
// becomes 00 06 and six bytes. The count is of bytes, not characters: "小明A1" is 3 + 3 + 1 + 1 = 8.
// It is cast to 16 bits, so t must stay within 65535 bytes.
Bytes text(const std::string& t) {
    Bytes out = u16(static_cast<unsigned short>(t.size()));
    out.insert(out.end(), t.begin(), t.end());
    return out;
}

// The button or item in the tree that calls the owner's handler.
kite::ControlButton* buttonFor(kite::Node* node, kite::Object* owner, kite::ControlHandler handler) {
    // Depth first, the node itself before its children, so the first match in child order wins.
    // Owner, handler and the touch-up-inside event must all match; another button of the same
    // owner is passed over. The node must not be null, and the result is a borrowed pointer that
    // lives only as long as the tree.
    if (auto* b = dynamic_cast<kite::ControlButton*>(node))
        if (b->hasTargetAction(owner, handler, kite::kControlEventTouchUpInside)) return b;
    for (kite::Node* child : node->children())
        if (kite::ControlButton* found = buttonFor(child, owner, handler)) return found;
    // Null means that no button in this subtree is wired to the handler, so callers assert on it
    // before pressing.
    return nullptr;
}
// The frame a sprite shows: its name, or the picture's path for a whole-image frame.
std::string pictureOf(kite::Sprite* s) {
    // A null sprite and a sprite without a frame both give the empty string, so a portrait that
    // has no picture fails a comparison instead of crashing the test.
    kite::SpriteFrame* f = s ? s->displayFrame() : nullptr;
    if (f == nullptr) return "";
    if (!f->name().empty()) return f->name();
    return f->texture() ? f->texture()->path() : "";
}

// The same walk as buttonFor(), for menu items. These hold one target and one selector, so plain
// equality on both is enough.
kite::MenuItem* itemFor(kite::Node* node, kite::Object* owner, kite::ObjectHandler handler) {
    if (auto* item = dynamic_cast<kite::MenuItem*>(node))
        if (item->target() == owner && item->selector() == handler) return item;
    for (kite::Node* child : node->children())
        if (kite::MenuItem* found = itemFor(child, owner, handler)) return found;
    return nullptr;
}

}  // namespace

// Every test starts connected to the loopback server with declared layouts on and a known
// three-level experience table. State is normally changed by pushing server replies through
// reply() rather than by setting the role record, so the parsing, the record and the windows are
// exercised together.
class RoleWindowsTest : public PlayerTest {
protected:
    void SetUp() override {
        // The base runs first because the steps after it use what it owns, such as dirs_. The
        // order is mirrored in TearDown().
        PlayerTest::SetUp();
        kite::LayoutReader::setDeclaredLayoutMode(true);
        // Level 3 needs what level 2 needs: a table whose two values meet.
        dirs_->writeResource("config/role_level_up.xml",
                             "<rolelevel><level value=\"1\" exp=\"100\"/><level value=\"2\" exp=\"300\"/>"
                             "<level value=\"3\" exp=\"300\"/></rolelevel>\n");
        // The connection comes after the level table is written, so the file is already there when
        // the first level or experience push is handled.
        connect();
    }
    void TearDown() override {
        // The layout mode is a static switch of the reader and outlives the fixture. Left on, it
        // would change how later tests in the same process build their windows.
        kite::LayoutReader::setDeclaredLayoutMode(false);
        PlayerTest::TearDown();
    }

    // A failed ASSERT inside these void helpers returns from the helper only; the test that called
    // it goes on, with the failure recorded.
    void setLevel(unsigned short level) { ASSERT_TRUE(reply(10107, u16(level))); }
    // The value is the total experience, not the part gained within the level. The windows
    // subtract the previous level's threshold themselves.
    void setExp(unsigned long long exp) { ASSERT_TRUE(reply(10108, u64(exp))); }
    // The payload is a 16-bit count and then one byte per kind: {6, 3} is sent as 00 02 06 03, and
    // an empty list as 00 00. Push it before creating the panel whose rows are to follow it.
    void setSettings(const Bytes& kinds) {
        ASSERT_TRUE(reply(10125, cat({u16(static_cast<unsigned short>(kinds.size())), kinds})));
    }

    // A home layer (tag 101) holding a header, as the home scene keeps it.
    QX_LayerRoleInfoHeader* homeWithHeader() {
        // The header hangs under the home node, which hangs under the scene, so the returned
        // pointer is borrowed and stays valid while that tree does. Code that looks the header up
        // through the home tag finds it only when it is built this way.
        kite::Node* home = kite::Node::create();
        scene()->addChild(home, 0, QX_ResWindow::kHomeLayerTag);
        QX_LayerRoleInfoHeader* header = QX_LayerRoleInfoHeader::create();
        home->addChild(header, 11);
        return header;
    }

    // Frames the server got after `from` with this id.
    std::vector<Bytes> payloadsOf(unsigned short id, size_t from = 0) const {
        // `from` is an index into all frames received so far, normally a frameCount() taken just
        // before the action under test. Earlier frames with the same id are then left out, and
        // comparing the whole result also proves that nothing was sent twice.
        std::vector<Bytes> out;
        std::vector<LoopbackGameServer::Frame> all = server.frames();
        for (size_t i = from; i < all.size(); ++i)
            if (all[i].id == id) out.push_back(all[i].payload());
        return out;
    }
    // Counts frames of every id. It serves as the mark for payloadsOf() and, compared before and
    // after, as proof that an action sent nothing at all.
    size_t frameCount() const { return server.frames().size(); }
    // n is a total since the server began counting, not a number of new frames, which is why
    // callers pass before + 1.
    bool waitForFrameCount(size_t n) { return server.waitForFrames(n); }
};

// ---- The role header

TEST_F(RoleWindowsTest, HeaderExperienceBarStaysWithinTheBarForEveryTableCase) {
    kite::RefPtr<QX_LayerRoleInfoHeader> header(QX_LayerRoleInfoHeader::create());
    scene()->addChild(header.get());
    ASSERT_NE(header->getExpBar(), nullptr);
    // With P the threshold of the previous level and N that of the current one, the text is (exp -
    // P)/(N - P) and is not clamped, while the bar is held to 0..100. Level 2 with 50 in total
    // gives 50 - 100 = -50 over 300 - 100 = 200, and an empty bar.
    struct Case {
        unsigned short level;
        unsigned long long exp;
        float percent;
        const char* text;
    } cases[] = {
        {1, 40, 40.0f, "40/100"},     // P 0, N 100
        {1, 150, 100.0f, "150/100"},  // beyond the next level: full
        {2, 50, 0.0f, "-50/200"},     // below the previous level: empty
        {3, 300, 100.0f, "0/0"},      // N = P: full, no division
    };
    for (const Case& c : cases) {
        setLevel(c.level);
        // Level and experience arrive as two separate pushes, so the header passes through a mixed
        // state in between. Nothing is checked until both are in.
        setExp(c.exp);
        SCOPED_TRACE(c.text);
        const float shown = header->getExpBar()->percentage();
        // Level 3 spans 300 - 300 = 0 points. Dividing by that would yield NaN or infinity, and
        // this check reports it as such rather than as a mere mismatch.
        EXPECT_TRUE(std::isfinite(shown));
        EXPECT_FLOAT_EQ(shown, c.percent);
        EXPECT_STREQ(header->getExpLabel()->string(), c.text);
        // The marker sits at the end of the filled part: the bar's x plus its width times the
        // percentage. At 40 percent it stands 0.4 widths from the bar's x. It has to use the
        // clamped value, or cases two and three would push it off the bar.
        const float marker = header->getExpMarker()->position().x;
        EXPECT_TRUE(std::isfinite(marker));
        EXPECT_FLOAT_EQ(marker, header->getExpBar()->position().x + header->getExpBarWidth() * c.percent / 100.0f);
    }
    EXPECT_STREQ(header->getLevelLabel()->string(), "3");
}

TEST_F(RoleWindowsTest, HeaderRedrawsEachPushAfterTheRecordAppliedIt) {
    kite::RefPtr<QX_LayerRoleInfoHeader> header(QX_LayerRoleInfoHeader::create());
    scene()->addChild(header.get());
    // The first byte of this push becomes the energy maximum, shown after the slash. No energy has
    // been pushed yet, so the part before the slash is compared with the record and not with a
    // literal.
    ASSERT_TRUE(reply(10186, cat({u8(60), u8(5)})));
    EXPECT_EQ(std::string(header->getEnergyLabel()->string()), std::to_string(role()->getEnergy()) + "/60");
    ASSERT_TRUE(reply(10114, cat({u16(42), u32(0)})));
    EXPECT_STREQ(header->getEnergyLabel()->string(), "42/60");
    // The coins go through the shared number format without its prefix.
    ASSERT_TRUE(reply(10109, u32(123456)));
    EXPECT_STREQ(header->getCoinLabel()->string(), "12万");
    ASSERT_TRUE(reply(10109, u32(99999)));
    // 123456 is cut to whole ten-thousands, 12, with the remainder dropped and not rounded. 99999
    // is still shown in full, so the short form begins somewhere above it.
    EXPECT_STREQ(header->getCoinLabel()->string(), "99999");
    ASSERT_TRUE(reply(10110, u32(77)));
    EXPECT_STREQ(header->getBerryLabel()->string(), "77");
    // Berries are an unsigned 32-bit count: shown whole past 2^31, both when pushed and when the header is built.
    ASSERT_TRUE(reply(10110, u32(0x80000000u)));
    // Printed as a signed 32-bit number, this count would read -2147483648, and the next one -1.
    EXPECT_STREQ(header->getBerryLabel()->string(), "2147483648");
    ASSERT_TRUE(reply(10110, u32(0xFFFFFFFFu)));
    EXPECT_STREQ(header->getBerryLabel()->string(), "4294967295");
    // This header is created after the push and sees no message of its own, so its label can only
    // come from the role record.
    kite::RefPtr<QX_LayerRoleInfoHeader> built(QX_LayerRoleInfoHeader::create());
    EXPECT_STREQ(built->getBerryLabel()->string(), "4294967295");
    built = nullptr;
    // The gems label is the sum of two counts that arrive in separate messages, and either push
    // must redraw it: 30 + 5 = 35.
    ASSERT_TRUE(reply(10111, u32(30)));
    ASSERT_TRUE(reply(10112, u32(5)));
    EXPECT_STREQ(header->getGemsLabel()->string(), "35");
    // The sum is made in 64 bits and shown whole: past 2^31, and the top two 32-bit counts can reach.
    ASSERT_TRUE(reply(10111, u32(0x7FFFFFFF)));
    ASSERT_TRUE(reply(10112, u32(1)));
    // 0x7FFFFFFF + 1 = 2147483648 would already overflow a signed 32-bit sum. Two counts of
    // 0x7FFFFFFF make 4294967294.
    EXPECT_STREQ(header->getGemsLabel()->string(), "2147483648");
    ASSERT_TRUE(reply(10112, u32(0x7FFFFFFF)));
    EXPECT_STREQ(header->getGemsLabel()->string(), "4294967294");
    ASSERT_TRUE(reply(10111, u32(30)));
    ASSERT_TRUE(reply(10112, u32(5)));
    ASSERT_TRUE(reply(10113, u8(3)));
    EXPECT_STREQ(header->getVipLabel()->string(), "vip3");
    EXPECT_TRUE(header->getVipLabel()->hasOutline());
    EXPECT_EQ(header->getVipLabel()->fontSize(), 16);
    setLevel(2);
    EXPECT_STREQ(header->getLevelLabel()->string(), "2");
    // There is no pet in the team here, so the fight power is 0. The next test sets one up to get
    // another value.
    EXPECT_STREQ(header->getFightPowerLabel()->string(), "0");
}

TEST_F(RoleWindowsTest, HeaderRedrawsEnergyNameAndFightPowerFromTheirReplies) {
    kite::RefPtr<QX_LayerRoleInfoHeader> header(QX_LayerRoleInfoHeader::create());
    scene()->addChild(header.get());
    // A formation pet for the fight power, a rename on its way for the name.
    QX_PetData* pet = new QX_PetData();
    pet->setPetID(101);
    // The manager must hold its own reference: the creating one is given up on the next line, and
    // the pet is then fetched again by its id.
    QX_PetMgr::getInstance()->addPetData(pet);
    pet->release();
    QX_TeamData::getInstance()->getTeamSlot(0)->pet = QX_PetMgr::getInstance()->getPetDataByUID(101);
    // The success reply 10142 carries only a result byte. The name the header shows afterwards
    // therefore has to come from what was remembered when this request was sent.
    QX_RoleData::send_role_change_name("新名字");
    const std::string energyMax = std::to_string(role()->getEnergyMax());
    const struct {
        unsigned short id;
        Bytes payload;
        kite::TtfLabel* label;
        std::string text;
    } cases[] = {
        {10106, cat({u8(1), u8(1), u16(320), u16(2)}), header->getEnergyLabel(), "320/" + energyMax},  // energy bought
        {10142, u8(0), header->getNameLabel(), "新名字"},
        {10440, cat({u16(1), u8(1), u64(5000)}), header->getFightPowerLabel(), "5000"},
    };
    for (const auto& c : cases) {
        // The label is spoiled first, so the expected text can only appear if this very reply
        // triggers a redraw. Without this, a label that was already right would hide a missing
        // one.
        c.label->setString("stale");
        ASSERT_TRUE(reply(c.id, c.payload));
        EXPECT_EQ(c.label->string(), c.text) << c.id;
    }
}

// The limit works out at 39 bytes. With "a" in front, 1 + 12 * 3 = 37 bytes fit and one more
// character would make 40, so the result stops at 37 instead of being filled up with part of a
// character.
TEST_F(RoleWindowsTest, HeaderNameIsCutAtACharacterBoundary) {
    // 13 three-byte characters are 39 bytes; a 14th does not fit and is not split.
    std::string name;
    for (int i = 0; i < 14; ++i) name += "龙";
    EXPECT_EQ(QX_LayerRoleInfoHeader::shownName(name.c_str()).size(), 39u);
    EXPECT_EQ(QX_LayerRoleInfoHeader::shownName(("a" + name).c_str()).size(), 37u);
    EXPECT_EQ(QX_LayerRoleInfoHeader::shownName("短名"), "短名");
}

TEST_F(RoleWindowsTest, HeadRepliesRedrawEveryPortraitOnlyWithAReadableId) {
    QX_PetTemplate* tmpl = new QX_PetTemplate();
    tmpl->setPetTypeID(25);
    tmpl->setPetStar(5);
    tmpl->setPetForm(1, "二十五", "face_25_1.png", "card_25_1.png");
    tmpl->setPetForm(2, "二十五", "face_25_2.png", "card_25_2.png");
    QX_PetMgr::getInstance()->addPetTemplate(tmpl);
    tmpl->release();
    for (const char* face : {"face_25_1.png", "face_25_2.png"})
        kite::TextureCache::getInstance()->registerImageSize(face, kite::Size(60, 60));
    // A head id is shape * 10000000 + pet type: 10000025 is shape 1 of type 25, and 20000025 is
    // shape 2 of it. The refused ids below show that both parts must be valid, even where type 25
    // itself exists.
    EXPECT_EQ(QX_RoleHeadPicture::templateOf(10000025), tmpl);
    EXPECT_EQ(QX_RoleHeadPicture::templateOf(25), nullptr);        // shape 0
    EXPECT_EQ(QX_RoleHeadPicture::templateOf(70000025), nullptr);  // shape 7
    EXPECT_EQ(QX_RoleHeadPicture::templateOf(10000026), nullptr);  // no such template

    // The panel on its own (no header, no chooser to set the record first) takes the head from the reply.
    {
        kite::RefPtr<QX_LayerRoleDetail> alone(QX_LayerRoleDetail::create());
        scene()->addChild(alone.get());
        ASSERT_TRUE(reply(10158, cat({u8(1), u32(10000025)})));
        EXPECT_EQ(role()->getHead(), 10000025u);
        EXPECT_EQ(pictureOf(alone->getCard()), "face_25_1.png");
        // The lone panel leaves the scene before the next step, so the portraits checked there
        // belong to the three windows built for it.
        alone->removeFromParent(true);
    }

    // All three, the panel registered before the header: each portrait shows the new head.
    kite::RefPtr<QX_LayerRoleDetail> panel(QX_LayerRoleDetail::create());
    scene()->addChild(panel.get());
    kite::RefPtr<QX_LayerRoleInfoHeader> header(QX_LayerRoleInfoHeader::create());
    scene()->addChild(header.get());
    kite::RefPtr<QX_ChangeHead> chooser(QX_ChangeHead::create());
    scene()->addChild(chooser.get());
    ASSERT_TRUE(reply(10158, cat({u8(1), u32(20000025)})));
    EXPECT_EQ(role()->getHead(), 20000025u);
    // One reply has to reach all three windows, whatever order they were created in. A handler
    // that compared the new id with an already updated record and then skipped its redraw would
    // leave one of them on the old face.
    for (kite::Sprite* portrait : {header->getFace(), panel->getCard(), chooser->getHead()})
        EXPECT_EQ(pictureOf(portrait), "face_25_2.png");
    ASSERT_TRUE(reply(10158, u8(1)));  // no head id: nothing changes
    // The result byte alone says success, but the id behind it is missing. Taking the unread id as
    // 0 would reset the head, so the record has to stay at 20000025.
    EXPECT_EQ(role()->getHead(), 20000025u);
    for (kite::Sprite* portrait : {header->getFace(), panel->getCard(), chooser->getHead()})
        EXPECT_EQ(pictureOf(portrait), "face_25_2.png");
    // A refusal also carries an id, here 7, which must not reach the record. Results 2 and 3 have
    // texts of their own, and 9 falls to the general one.
    ASSERT_TRUE(reply(10158, cat({u8(2), u32(7)})));
    EXPECT_EQ(role()->getHead(), 20000025u);
    EXPECT_EQ(toastText(), "头像不存在");
    ASSERT_TRUE(reply(10158, cat({u8(3), u32(7)})));
    EXPECT_EQ(toastText(), "请选择4星以上精灵头像");
    ASSERT_TRUE(reply(10158, cat({u8(9), u32(7)})));
    EXPECT_EQ(toastText(), "未知错误");
}

TEST_F(RoleWindowsTest, HeaderButtonsFollowEverySwitch) {
    QX_LayerRoleInfoHeader* header = homeWithHeader();
    kite::Menu* menu = header->getHeadInfoMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isEnabled());
    {
        kite::RefPtr<QX_LayerRoleDetail> panel(QX_LayerRoleDetail::create());
        // Creating the panel is enough to switch the menu off; it was never added to the scene.
        // Its destruction switches it on again.
        EXPECT_FALSE(menu->isEnabled());
    }
    // create() hands out an autoreleased object, so leaving the scope drops only the RefPtr's
    // reference. The panel is destroyed, and the menu released, when the pool drains.
    kite::AutoreleasePool::drain();
    EXPECT_TRUE(menu->isEnabled());
    // The switches are kept per name. The panel turns its own off and on again while this one
    // stays off, so the menu has to remain disabled until the same name is switched on. If the
    // last call simply won, the panel's destruction would enable it too early.
    QX_LayerRoleInfoHeader::setMenuEnable(false, "QX_LayerPetDetail");
    {
        kite::RefPtr<QX_LayerRoleDetail> panel(QX_LayerRoleDetail::create());
    }
    kite::AutoreleasePool::drain();
    EXPECT_FALSE(menu->isEnabled());
    QX_LayerRoleInfoHeader::setMenuEnable(true, "QX_LayerPetDetail");
    EXPECT_TRUE(menu->isEnabled());

    // The header's button opens the panel at z 3, tag 789.
    kite::MenuItem* open = itemFor(header, header, KITE_OBJECT_CALL(QX_LayerRoleInfoHeader::onCommitClicked));
    ASSERT_NE(open, nullptr);
    kite::UiTestDriver::pressMenuItem(open);
    // The tag is how the opened panel is found again. The pointer is borrowed from the scene and
    // must not be used after removeFromParent() and the drain below.
    kite::Node* panel = scene()->childByTag(QX_LayerRoleInfoHeader::kDetailTag);
    ASSERT_NE(dynamic_cast<QX_LayerRoleDetail*>(panel), nullptr);
    EXPECT_EQ(panel->zOrder(), QX_LayerRoleInfoHeader::kDetailZ);
    EXPECT_FALSE(menu->isEnabled());
    panel->removeFromParent(true);
    kite::AutoreleasePool::drain();
    EXPECT_TRUE(menu->isEnabled());
}

TEST_F(RoleWindowsTest, ShowingTheHeaderOutsideHomeChangesNothing) {
    kite::RefPtr<QX_LayerRoleInfoHeader> header(QX_LayerRoleInfoHeader::create());
    scene()->addChild(header.get());
    // The return value is the visibility before the call, so that a caller can restore it. Without
    // a header under the home layer the call does nothing and returns false, although the header
    // placed straight on the scene is visible.
    EXPECT_FALSE(QX_LayerRoleInfoHeader::showRoleInfoHeader(false));
    EXPECT_TRUE(header->isVisible());
    QX_LayerRoleInfoHeader* home = homeWithHeader();
    EXPECT_TRUE(QX_LayerRoleInfoHeader::showRoleInfoHeader(false));
    EXPECT_FALSE(home->isVisible());
    // Returns false because the header was hidden by the call before, not because this call
    // failed; the next line shows it visible again.
    EXPECT_FALSE(QX_LayerRoleInfoHeader::showRoleInfoHeader(true));
    EXPECT_TRUE(home->isVisible());
}

TEST_F(RoleWindowsTest, HeaderTickRefreshesEveryTwoSecondsBesideTheTutorialCheck) {
    kite::RefPtr<QX_LayerRoleInfoHeader> header(QX_LayerRoleInfoHeader::create());
    scene()->addChild(header.get());
    header->getFightPowerLabel()->setString("stale");
    header->tick(1.0f);
    // One second has been added up and the refresh is due at two, so the spoiled text must survive
    // the first tick.
    EXPECT_STREQ(header->getFightPowerLabel()->string(), "stale");
    header->tick(1.0f);
    EXPECT_STREQ(header->getFightPowerLabel()->string(), "0");
    header->getFightPowerLabel()->setString("stale");
    // This time the scheduler drives the header instead of a direct call, which proves that it
    // registered its own tick. 2.2 seconds leaves a margin over the interval.
    advance(2.2f);
    EXPECT_STREQ(header->getFightPowerLabel()->string(), "0");
}

// ---- The detail panel

TEST_F(RoleWindowsTest, SettingsChooseTheRowsFromTheTop) {
    // Kind 6 gives the music row and kind 3 the gift code row. The clear-cache row belongs to no
    // kind: it closes the list in each case, even when the settings are empty. An unknown kind
    // such as 7 adds no row and leaves no gap.
    struct Case {
        Bytes kinds;
        std::vector<std::string> rows;
    } cases[] = {
        {{6, 3}, {"QX_NodeUnitMusic", "QX_NodeUnitCode", "QX_NodeUnitClearCache"}},
        {{}, {"QX_NodeUnitClearCache"}},
        {{7}, {"QX_NodeUnitClearCache"}},
    };
    for (const Case& c : cases) {
        // The settings have to be in the record before the panel is created, since its rows are
        // built at that point.
        setSettings(c.kinds);
        kite::RefPtr<QX_LayerRoleDetail> panel(QX_LayerRoleDetail::create());
        scene()->addChild(panel.get());
        kite::Node* rows = panel->getRowLayer();
        ASSERT_NE(rows, nullptr);
        ASSERT_EQ(rows->children().size(), c.rows.size());
        const float h = QX_NodeUnitMusic::getUnitSize().height;
        EXPECT_FLOAT_EQ(rows->contentSize().height, h * c.rows.size());
        for (size_t i = 0; i < c.rows.size(); ++i) {
            kite::Node* row = rows->children()[i];
            const bool kindMatches = (c.rows[i] == "QX_NodeUnitMusic" && dynamic_cast<QX_NodeUnitMusic*>(row)) ||
                                     (c.rows[i] == "QX_NodeUnitCode" && dynamic_cast<QX_NodeUnitCode*>(row)) ||
                                     (c.rows[i] == "QX_NodeUnitClearCache" && dynamic_cast<QX_NodeUnitClearCache*>(row));
            EXPECT_TRUE(kindMatches) << c.rows[i];
            EXPECT_EQ(row->tag(), static_cast<int>(i));
            // y grows upwards, so the first row has the highest position, and rows are placed by
            // their middle. With three rows the centres are at 2.5h, 1.5h and 0.5h in a layer 3h
            // high.
            EXPECT_FLOAT_EQ(row->position().y, (c.rows.size() - i - 0.5f) * h);
        }
        panel->removeFromParent(true);
    }
}

TEST_F(RoleWindowsTest, GiftCodeGoesOutAndItsRewardsComeBackInOrder) {
    setSettings({3});
    kite::RefPtr<QX_LayerRoleDetail> panel(QX_LayerRoleDetail::create());
    scene()->addChild(panel.get());
    // Kind 3 alone puts the code row at index 0 and the clear-cache row at index 1.
    QX_NodeUnitCode* row = dynamic_cast<QX_NodeUnitCode*>(panel->getRowLayer()->children()[0]);
    ASSERT_NE(row, nullptr);
    // Declared rows have no height: only the row under test stays in the list.
    panel->getRowLayer()->children()[1]->removeFromParent(true);
    kite::ControlButton* send = buttonFor(row, row, KITE_CONTROL_CALL(QX_NodeUnitCode::onCodeRewardClick));
    ASSERT_NE(send, nullptr);

    // An empty code: a toast and no request.
    const size_t before = frameCount();
    kite::UiTestDriver::pressButton(send);
    EXPECT_EQ(toastText(), "输入为空");
    // A few frames are run so that a request sent by mistake would have time to reach the server
    // before the counts are compared.
    runFrames(5);
    EXPECT_EQ(frameCount(), before);

    row->getEditBox()->setText("GIFT42");
    kite::UiTestDriver::pressButton(send);
    ASSERT_TRUE(waitForFrameCount(before + 1));
    EXPECT_EQ(payloadsOf(12201, before), std::vector<Bytes>{text("GIFT42")});

    // Coins 0 (skipped), role exp 10, pet exp 0, gems 5, berries 7; one item, one pet.
    ASSERT_TRUE(reply(12202, cat({u8(1), u16(0), u32(0), u32(10), u32(0), u32(5), u32(7), u16(1), u16(501), u8(0), u8(0),
                                  u16(3), u16(1), u16(0), u16(0), u16(25)})));
    // The window is created by the reply handler and held by the panel as its sub layer. The cast
    // also fails on null, so a reply that opened nothing is caught by the assertion below.
    QX_LayerRewardMore* rewards = dynamic_cast<QX_LayerRewardMore*>(panel->getSubLayer());
    ASSERT_NE(rewards, nullptr);
    std::vector<std::string> got;
    for (unsigned int i = 0; i < rewards->getRewards()->count(); ++i) {
        auto* v = static_cast<RewardTempleteValue*>(rewards->getRewards()->objectAtIndex(i));
        got.push_back(std::to_string(v->getType()) + ":" + std::to_string(v->getValueID()) + "x" +
                      std::to_string(v->getNumber()));
    }
    // Each entry reads type:idxnumber. Role experience, gems and berries come out as ids 30005,
    // 30008 and 30006 of type 1, the item keeps its own id, and the pet is type 2 with its type id
    // 25, the last of its three fields, and number 1. Zero amounts give no entry, so pet
    // experience is missing just like the coins.
    EXPECT_EQ(got, (std::vector<std::string>{"1:30005x10", "1:30008x5", "1:30006x7", "1:501x3", "2:25x1"}));
}

TEST_F(RoleWindowsTest, GiftResultsShowTheirToastsAndACutReplyGivesOnlyWhatWasRead) {
    kite::RefPtr<QX_LayerRoleDetail> panel(QX_LayerRoleDetail::create());
    scene()->addChild(panel.get());
    // The request remembers its code, and the toast for result 4 is built from it, which is why a
    // request has to precede the replies.
    ASSERT_TRUE(panel->sendgift_request("ABC"));
    const struct {
        unsigned char result;
        const char* toast;
    } cases[] = {{2, "此礼包激活码已经被使用！"}, {3, "礼包激活码无效"},   {4, "您已经获得过ABC"},
                 {5, "未知错误"},                   {6, "请求超时"},         {7, "当前服务器不可使用"},
                 {8, "已使用与此类型互斥的礼包激活码"}, {9, "不在可使用期限内"}, {0, "检查网络"}};
    for (const auto& c : cases) {
        // These replies consist of the result byte alone: no reward fields may be expected behind
        // a result other than 1. Result 0 also has a text of its own.
        ASSERT_TRUE(reply(12202, u8(c.result)));
        EXPECT_EQ(toastText(), c.toast) << static_cast<int>(c.result);
    }
    EXPECT_EQ(panel->getLastCode(), "您已经获得过ABC");  // result 4 replaced the remembered code

    // A code too long for a frame is refused: nothing sent, no waiting indicator, the remembered code kept.
    QX_Message::sharedQX_Message()->removeALLMessage();
    const size_t sentBefore = frameCount();
    // 70000 bytes exceed the 65535 that the 16-bit length in front of a string can state; cast
    // down it would read 4464. The refusal must come before the code is remembered and before the
    // waiting popup opens, as the next checks require.
    EXPECT_FALSE(panel->sendgift_request(std::string(70000, 'A').c_str()));
    EXPECT_EQ(scene()->childByTag(QX_Message::kPopupTag), nullptr);
    EXPECT_EQ(panel->getLastCode(), "您已经获得过ABC");
    runFrames(5);
    EXPECT_EQ(frameCount(), sentBefore);

    // Empty result 1: an empty reward window.
    ASSERT_TRUE(reply(12202, cat({u8(1), u16(0), u32(0), u32(0), u32(0), u32(0), u32(0), u16(0), u16(0)})));
    auto* empty = dynamic_cast<QX_LayerRewardMore*>(panel->getSubLayer());
    ASSERT_NE(empty, nullptr);
    // Having nothing to show is not an error: the window still opens, with an empty list and not a
    // null one.
    EXPECT_EQ(empty->getRewards()->count(), 0u);

    // Cut inside the item entries: coins and the first item only, no pet from unread bytes.
    kite::RefPtr<kite::ObjectArray> cut(kite::ObjectArray::create());
    QX_MsgBuffer b;
    b.WriteBegin();
    b.writeU8(0);
    b.writeU16(12202);
    // The item count promises five entries, but the bytes end after the id of the second. The
    // reader therefore has to check what is left before each entry rather than trust the count.
    for (unsigned char byte : cat({u16(0), u32(9), u32(0), u32(0), u32(0), u32(0), u16(5), u16(501), u8(0), u8(0), u16(2),
                                   u16(502)}))
        b.writeU8(byte);
    b.WriteEnd();
    // Reading starts at the payload, past the five bytes of the frame's head. Three of them are
    // the byte and the 16-bit id written above, the others come from WriteBegin().
    b.setReadPos(5);
    QX_LayerRoleDetail::readGiftRewards(&b, cut.get());
    // The two entries are the coins, 9, and the item 501 with number 2. Item 502 has no number and
    // must not appear, nor may the zero amounts.
    EXPECT_EQ(cut->count(), 2u);
}

TEST_F(RoleWindowsTest, MusicRowStoresTheChoiceAtOnceAndClearRowClearsTheChat) {
    // The row's buttons follow this state, so it is fixed before the row is created. With music
    // on, the button that opens it is hidden and the one that closes it can be pressed.
    QX_Audio::getInstance()->setBackGrondOpen(true);
    // On its own: in the panel the declared panel's buttons share the rows' corner.
    kite::RefPtr<QX_NodeUnitMusic> music(QX_NodeUnitMusic::create());
    scene()->addChild(music.get());
    EXPECT_FALSE(music->getMusicOpen()->isVisible());
    // Declared buttons share one place: the sound button is hidden while the music one is pressed.
    const bool soundShown = music->getSoundClose()->isVisible();
    music->getSoundClose()->setVisible(false);
    music->getSoundOpen()->setVisible(false);
    kite::UiTestDriver::pressButton(music->getMusicClose());
    music->getSoundClose()->setVisible(soundShown);
    // The stored key is the inverse of the audio flag: true here means that the music is off. Both
    // are read straight after the press, with no separate save step.
    EXPECT_TRUE(kite::SettingsStore::getInstance()->boolForKey("musicOff"));
    EXPECT_FALSE(QX_Audio::getInstance()->getBackGroundOpen());
    EXPECT_TRUE(music->getMusicOpen()->isVisible());
    EXPECT_FALSE(music->getMusicClose()->isVisible());

    music->removeFromParent(true);
    setSettings({});
    kite::RefPtr<QX_LayerRoleDetail> plain(QX_LayerRoleDetail::create());
    scene()->addChild(plain.get());
    auto* clear = dynamic_cast<QX_NodeUnitClearCache*>(plain->getRowLayer()->children()[0]);
    ASSERT_NE(clear, nullptr);
    // The manager is a shared instance, so the count is compared with its value before the press
    // and not with a fixed number.
    const int cleared = QX_ChatDataMgr::getInstance()->getClearCount();
    kite::UiTestDriver::pressButton(buttonFor(clear, clear, KITE_CONTROL_CALL(QX_NodeUnitClearCache::onClearClick)));
    EXPECT_EQ(QX_ChatDataMgr::getInstance()->getClearCount(), cleared + 1);
    EXPECT_EQ(toastText(), "清除成功");
}

TEST_F(RoleWindowsTest, PanelShowsTheRoleFacts) {
    setLevel(2);
    setExp(150);
    ASSERT_TRUE(reply(10113, u8(2)));
    kite::RefPtr<QX_LayerRoleDetail> panel(QX_LayerRoleDetail::create());
    scene()->addChild(panel.get());
    EXPECT_STREQ(panel->getLevelLabel()->string(), "等级：2");
    // The experience is shown relative to the level, as in the header: 150 - 100 = 50 out of 300 -
    // 100 = 200.
    EXPECT_STREQ(panel->getExpLabel()->string(), "经验：50/200");
    EXPECT_STREQ(panel->getVipLabel()->string(), "VIP等级：vip2");
    EXPECT_FALSE(panel->getCmdButton()->isVisible());
}

// ---- The level-up popup

TEST_F(RoleWindowsTest, LevelUpShowsSlotLinesOnlyWhenTheSlotsChange) {
    // The popup takes the old values as arguments, here level 9, 2 and 30, and reads the new level
    // from the role record. The record must therefore be updated before create() is called.
    setLevel(10);
    kite::RefPtr<QX_LayerRoleLevelUp> up(QX_LayerRoleLevelUp::create(9, 2, 30));
    ASSERT_TRUE(up);
    EXPECT_TRUE(up->getLimitNode()->isVisible());
    EXPECT_TRUE(up->getTeamEffect()->isVisible());
    EXPECT_STREQ(up->label("m_pPreLimitPet")->string(), "3");
    EXPECT_STREQ(up->label("m_pLimitPet")->string(), "4");
    EXPECT_STREQ(up->label("m_pPreLevel")->string(), "9");
    EXPECT_STREQ(up->label("m_pNowLevel")->string(), "10");
    EXPECT_STREQ(up->label("m_pPreEngery")->string(), "30");
    EXPECT_STREQ(up->label("m_pPreDistime")->string(), "2");

    setLevel(11);
    kite::RefPtr<QX_LayerRoleLevelUp> same(QX_LayerRoleLevelUp::create(10, 2, 30));
    // Level 10 already has the four slots of level 11, so the slot line and its effect are hidden.
    // Between 9 and 10 the number went from 3 to 4.
    EXPECT_FALSE(same->getLimitNode()->isVisible());
    EXPECT_FALSE(same->getTeamEffect()->isVisible());
}

TEST_F(RoleWindowsTest, LevelUpTitleLinesFollowTheTitleTable) {
    setLevel(1);
    ASSERT_TRUE(reply(10121, u8(1)));  // level_need 1, rank_need 0
    kite::RefPtr<QX_LayerRoleLevelUp> up(QX_LayerRoleLevelUp::create(1, 0, 0));
    EXPECT_TRUE(up->getTitleNode()->isVisible());
    EXPECT_STREQ(up->label("m_pTitleDetail")->string(), "已经达到升级到[王(lv.1)]的等级需求");
    EXPECT_STREQ(up->label("m_pTitleNeed")->string(), "需要竞技场排名达到：0以上");
    ASSERT_TRUE(reply(10121, u8(77)));  // no such title
    kite::RefPtr<QX_LayerRoleLevelUp> none(QX_LayerRoleLevelUp::create(1, 0, 0));
    // Without an entry for title 77 the whole title node is hidden, so no line is left with a
    // half-filled text.
    EXPECT_FALSE(none->getTitleNode()->isVisible());
}

TEST_F(RoleWindowsTest, LevelUpConfirmPopsOnceThenRemoves) {
    // Inside the home scene (a home layer without header: the header's declared buttons would cover the popup's).
    scene()->addChild(kite::Node::create(), 0, QX_ResWindow::kHomeLayerTag);
    QX_LayerRoleLevelUp* up = QX_LayerRoleLevelUp::create(1, 0, 0);
    scene()->addChild(up, 5);
    // Tells whether the popup has been destroyed without keeping it alive; a RefPtr would make the
    // last check fail. From here on `up` must not be used once the popup may be gone.
    kite::WeakRef<QX_LayerRoleLevelUp> weak(up);
    kite::ControlButton* ok = buttonFor(up, up, KITE_CONTROL_CALL(QX_LayerRoleLevelUp::onConfirmClicked));
    ASSERT_NE(ok, nullptr);
    kite::UiTestDriver::pressButton(ok);
    kite::AutoreleasePool::drain();
    runFrames(2);
    // Both outcomes are accepted after the press: the popup is already gone, or it is still
    // closing. In the second case goClose() completes the removal here, so the test does not
    // depend on how long the closing takes.
    if (QX_LayerRoleLevelUp* still = weak.get()) {
        EXPECT_TRUE(still->isClosing());
        still->goClose(nullptr);
    }
    kite::AutoreleasePool::drain();
    EXPECT_EQ(weak.get(), nullptr);
}

// ---- The VIP pages

TEST_F(RoleWindowsTest, VipPagesOpenOnTheOwnLevelAndTurnBySwipesBeyondFiftyPoints) {
    // An XML attribute cannot contain a raw "<", so the table writes markup in braces, and loading
    // turns "{b}" into "<b>".
    dirs_->writeResource("config/vip_description.xml",
                         "<helps><help vip=\"one {b}\"/><help vip=\"two\"/><help vip=\"three\"/></helps>\n");
    for (unsigned char vip : {0, 1}) {
        ASSERT_TRUE(reply(10113, u8(vip)));
        kite::RefPtr<QX_LayerVipInfo> pages(QX_LayerVipInfo::create(nullptr));
        // The page index is the VIP level minus 1. Level 0 has no page and shares the first with
        // level 1, while level 3 opens index 2, the last of the three.
        EXPECT_EQ(pages->getCurrentPage(), 0);
        EXPECT_EQ(pages->getPages()[0], "one <b>");
    }
    ASSERT_TRUE(reply(10113, u8(3)));
    QX_LayerVipInfo* pages = QX_LayerVipInfo::create(nullptr);
    scene()->addChild(pages, 4);
    EXPECT_EQ(pages->getCurrentPage(), 2);
    EXPECT_FALSE(pages->getRight()->isVisible());
    EXPECT_TRUE(pages->getLeft()->isVisible());
    EXPECT_STREQ(pages->getTitle()->string(), "vip3");
    EXPECT_STREQ(pages->getDistance()->string(), "当前可享受vip3特权.");

    kite::Node* area = pages->getContainer();
    // The area gets an explicit size because touches are tested against it. The start point is its
    // centre, converted to world coordinates, which is what the touch driver takes.
    area->setContentSize(kite::Size(400, 300));
    const kite::Point start = area->nodeToWorldTransform().apply(kite::Point(200, 150));
    struct Swipe {
        // The swipes build on each other, starting from page 2. A distance of exactly 50 does
        // nothing in either direction. 51 to the right goes back to page 1, and -51 then returns
        // to page 2, so the order of the list matters.
        float dx;
        int page;
    } swipes[] = {{-51, 2}, {50, 2}, {51, 1}, {-50, 1}, {-51, 2}};  // on the last page a left swipe does nothing
    for (const Swipe& s : swipes) {
        touchBegin(start);
        touchEnd(kite::Point(start.x + s.dx, start.y));
        EXPECT_EQ(pages->getCurrentPage(), s.page) << s.dx;
    }
    // A touch that begins outside the area turns nothing.
    const kite::Point outside = area->nodeToWorldTransform().apply(kite::Point(-10, 150));
    touchBegin(outside);
    // The distance of 100 would turn a page and the touch even ends inside the area, at x = 90.
    // What counts is where it began.
    touchEnd(kite::Point(outside.x + 100, outside.y));
    EXPECT_EQ(pages->getCurrentPage(), 2);
    pages->removeFromParent(true);
}

TEST_F(RoleWindowsTest, VipPagesDrawTheShippedTablesAsRichTextWithoutShowingTheirMarkUp) {
    // The sample table the host runs with and the test fixture; page 0 has a colour run.
    for (const std::string& file : {std::string(QX_TEST_FIXTURES "/../../config/vip_description.xml"),
                                    std::string(QX_TEST_FIXTURES "/config/config/vip_description.xml")}) {
        SCOPED_TRACE(file);
        dirs_->writeResource("config/vip_description.xml", readFile(file));
        ASSERT_TRUE(reply(10113, u8(1)));
        kite::RefPtr<QX_LayerVipInfo> pages(QX_LayerVipInfo::create(nullptr));
        ASSERT_FALSE(pages->getPages().empty());
        pages->getContainer()->setContentSize(kite::Size(400, 300));
        // The size was set after the page had been drawn, so the text is laid out again for 400 x
        // 300. Exactly one child afterwards shows that the redraw replaces the old text instead of
        // adding another.
        pages->onResetWnd();
        ASSERT_EQ(pages->getContainer()->children().size(), 1u);
        auto* text = dynamic_cast<RichText*>(pages->getContainer()->children()[0]);
        ASSERT_NE(text, nullptr);
        // The control keeps the page with its markup. What a player sees is what parse() yields,
        // so the visible characters are collected from there.
        EXPECT_EQ(std::string(text->getString()), pages->getPages()[0]);
        EXPECT_TRUE(text->isRichLayout());
        EXPECT_EQ(text->getDimensionsSize(), kite::Size(400, 300));
        EXPECT_FLOAT_EQ(text->position().y + text->contentSize().height, 300.0f);  // its top meets the area's
        bool tag = false;
        std::string shown;
        bool coloured = false;
        for (const ColorBrLinkChar& ch : RichText::parse(text->getString(), &tag)) {
            shown += ch.bytes;
            coloured = coloured || !(ch.color == kite::Color3B(255, 255, 255));
        }
        EXPECT_TRUE(tag);
        EXPECT_TRUE(coloured);
        // Any bracket or brace left among the visible characters means that a tag was not
        // recognised and would be drawn as text.
        EXPECT_EQ(shown.find_first_of("[]<>{}"), std::string::npos) << shown;
    }
}

TEST_F(RoleWindowsTest, VipPagesSwitchTheHeaderOffUnlessOpenedFromThePanel) {
    QX_LayerRoleInfoHeader* header = homeWithHeader();
    {
        kite::RefPtr<QX_LayerVipInfo> fromShop(QX_LayerVipInfo::create(nullptr));
        EXPECT_FALSE(header->getHeadInfoMenu()->isEnabled());
    }
    // As with the panel, the header is switched on again by the destruction of the pages, which
    // happens when the pool drains.
    kite::AutoreleasePool::drain();
    EXPECT_TRUE(header->getHeadInfoMenu()->isEnabled());
    kite::RefPtr<QX_LayerRoleDetail> panel(QX_LayerRoleDetail::create());
    QX_LayerRoleInfoHeader::setMenuEnable(true, "QX_LayerRoleDetail");  // as if the panel's switch were on
    {
        kite::RefPtr<QX_LayerVipInfo> fromPanel(QX_LayerVipInfo::create(panel.get()));
        // Pages opened from the panel leave the header to the panel. A switch of their own would
        // disable the menu here, since the panel's was just turned on by hand.
        EXPECT_FALSE(fromPanel->hasHeaderSwitch());
        EXPECT_TRUE(header->getHeadInfoMenu()->isEnabled());
    }
}

// ---- The rename dialog

TEST_F(RoleWindowsTest, RenameChecksComeBeforeAnyRequest) {
    dirs_->writeResource("config/dirtywords.xml", "<dirtywords><dirtyword word=\"坏蛋\"/></dirtywords>\n");
    // The word list belongs to a shared instance. Dropping it makes the next use build a new one,
    // which reads the file written above.
    QX_DirtyWordsCheck::destroyInstance();
    kite::RefPtr<QX_LayerChangeName> dialog(QX_LayerChangeName::create());
    scene()->addChild(dialog.get());
    kite::ControlButton* ok = buttonFor(dialog.get(), dialog.get(), KITE_CONTROL_CALL(QX_LayerChangeName::onConfirmClicked));
    ASSERT_NE(ok, nullptr);
    // "-" stands for no box. The first case fails with a toast, the other refusals with a popup.
    // "大坏蛋" shows that a listed word is found inside a longer name, not only when it is the whole
    // name.
    const struct {
        const char* name;
        const char* popup;
        const char* toast;
        bool sends;
    } cases[] = {
        {"", "-", "昵称不能为空", false},
        {"小明-1", "含有非法字符, 请修改您的名字", "-", false},
        {"小 明", "含有非法字符, 请修改您的名字", "-", false},
        {"大坏蛋", "含有非法字符, 请修改您的名字", "-", false},
        {"小明A1", "-", "-", true},
    };
    for (const auto& c : cases) {
        // Boxes from the previous case are cleared, because a leftover popup would otherwise be
        // read as the result of this one.
        clearBoxes();
        const size_t before = frameCount();
        dialog->getEditBox()->setText(c.name);
        kite::UiTestDriver::pressButton(ok);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(popupText(), c.popup);
        if (std::strcmp(c.toast, "-") != 0) {
            EXPECT_EQ(toastText(), c.toast);
        }
        if (c.sends) {
            ASSERT_TRUE(waitForFrameCount(before + 1));
            EXPECT_EQ(payloadsOf(10141, before), std::vector<Bytes>{text(c.name)});
        } else {
            runFrames(3);
            EXPECT_EQ(frameCount(), before);
        }
    }
    EXPECT_TRUE(QX_LayerChangeName::allowedName("龙A1"));
    // The byte FF cannot occur in UTF-8. A name that cannot be decoded has to be refused, not
    // passed on as an unknown character.
    EXPECT_FALSE(QX_LayerChangeName::allowedName("\xff"));
}

TEST_F(RoleWindowsTest, RenameRepliesToastAndOnlyZeroClosesTheDialog) {
    // The count is set before the dialog is created, because its label is read right after
    // creation.
    QX_ItemMgr::getInstance()->setRenameCardCount(2);
    QX_LayerChangeName* dialog = QX_LayerChangeName::create();
    scene()->addChild(dialog);
    EXPECT_STREQ(dialog->getCardLabel()->string(), "2");
    kite::WeakRef<QX_LayerChangeName> weak(dialog);
    // Result 9 has no text and closes nothing. The empty payload matters most: a missing result
    // byte must not be read as 0, which would report success and close the dialog.
    const struct {
        Bytes payload;
        const char* toast;
    } cases[] = {{u8(1), "宝石不足"}, {u8(3), "名字已被使用"}, {u8(4), "名字超长"}, {u8(5), "名字超长"}, {u8(9), "-"}, {{}, "-"}};
    for (const auto& c : cases) {
        clearBoxes();
        ASSERT_TRUE(reply(10142, c.payload));
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_NE(weak.get(), nullptr);
    }
    // The record takes its new name from this pending request, as the reply brings only the
    // result. Sending it after the failed replies makes sure they have not used it up.
    QX_RoleData::send_role_change_name("新名字");
    ASSERT_TRUE(reply(10142, u8(0)));
    EXPECT_EQ(toastText(), "改名成功");
    EXPECT_EQ(std::string(role()->getName()), "新名字");
    // The dialog is already out of the scene; draining the pool drops the reference left by
    // create(), so the weak reference becomes null.
    kite::AutoreleasePool::drain();
    EXPECT_EQ(weak.get(), nullptr);
}

// ---- The head chooser

TEST_F(RoleWindowsTest, ChooserPassesStopAtTheFirstPetUnderFourStars) {
    QX_PetMgr* pets = QX_PetMgr::getInstance();
    for (unsigned short id : {1, 2, 3, 4, 5, 6, 7, 8}) {
        QX_PetTemplate* t = new QX_PetTemplate();
        t->setPetTypeID(id);
        t->setPetStar(id == 3 ? 3 : 5);
        for (int f = 1; f <= 3; ++f) t->setPetForm(f, ("pet" + std::to_string(id)).c_str(), "", "");
        pets->addPetTemplate(t);
        t->release();
    }
    QX_DataShowPic* book = QX_DataShowPic::getInstance();
    // Configured: 1/3, 2/2, 3 (three stars), 4/1 -> every pass stops at type 3.
    for (auto e : std::vector<std::pair<unsigned short, unsigned char>>{{1, 3}, {2, 2}, {3, 1}, {4, 1}})
        book->getConfigPets()->addObject(QX_PicShow::create(e.first, e.second));
    {
        kite::RefPtr<QX_ChangeHead> chooser(QX_ChangeHead::create());
        std::vector<std::string> got;
        for (unsigned int i = 0; i < chooser->getCandidates()->count(); ++i) {
            auto* p = static_cast<QX_PicShow*>(chooser->getCandidates()->objectAtIndex(i));
            got.push_back(std::to_string(p->getPetTypeID()) + "/" + std::to_string(p->getShape()));
        }
        // Type 4 has five stars but stands behind type 3, so it is not reached: the list is cut at
        // the first low star and not filtered. The order of the configured pets therefore decides
        // who can be chosen.
        EXPECT_EQ(got, (std::vector<std::string>{"1/3", "2/2"}));
    }

    // Seven collected candidates of shape 1: rows of five and two, from the top.
    book->getConfigPets()->removeAllObjects();
    // Type 3 is left out, so nothing stops the list and all seven become cells. It also shifts the
    // indices: the third cell holds type 4.
    for (unsigned short id : {1, 2, 4, 5, 6, 7, 8}) {
        book->getConfigPets()->addObject(QX_PicShow::create(id, 1));
        book->getCollectedPets()->addObject(QX_PicShow::create(id, 1));
    }
    // Each cell's frame is the pet head frame of the template's star.
    QX_CardProperty* five = new QX_CardProperty(5);
    five->setHeadFrames("pet_head_5.png", "item_head_5.png");
    QX_CardPropertyMgr::getInstance()->addCardProperty(five);
    five->release();
    kite::EngineTestHooks::addFrame("pet_head_5.png", kite::Size(40, 40));
    kite::RefPtr<QX_ChangeHead> chooser(QX_ChangeHead::create());
    scene()->addChild(chooser.get());
    const auto& buttons = chooser->getCellButtons();
    ASSERT_EQ(buttons.size(), 7u);
    // A button's tag is the head id it stands for, shape * 10000000 + type. A click handler needs
    // nothing else to know what to request.
    EXPECT_EQ(buttons[0]->tag(), 10000001);
    EXPECT_EQ(buttons[6]->tag(), 10000008);
    ASSERT_EQ(chooser->getCellFrames().size(), 7u);
    for (const auto& frame : chooser->getCellFrames()) EXPECT_EQ(pictureOf(frame.get()), "pet_head_5.png");

    // The current head and the default at head 0 send nothing; another cell sends 10157.
    ASSERT_TRUE(reply(10158, cat({u8(1), u32(10000001)})));
    size_t before = frameCount();
    chooser->onDetailClicked(buttons[0].get());
    chooser->onDetailClicked(buttons[1].get());
    ASSERT_TRUE(waitForFrameCount(before + 1));
    // Both clicks are covered by this one comparison: cell 0 is the current head, so the only
    // request is the one for cell 1.
    EXPECT_EQ(payloadsOf(10157, before), std::vector<Bytes>{u32(10000002)});
    ASSERT_TRUE(reply(10158, cat({u8(1), u32(0)})));
    // A new mark, taken after the reply that set the head to 0. The default click adds no frame to
    // it, so the same mark is still valid for the third cell below.
    before = frameCount();
    chooser->onDefClicked(nullptr, 0);
    runFrames(3);
    EXPECT_EQ(frameCount(), before);

    // Each cell is filled from its candidate; its button calls the cell, which hands it to the chooser.
    ASSERT_EQ(chooser->getCells().size(), 7u);
    QX_NodeHeadPortrait* third = chooser->getCells()[2].get();
    EXPECT_EQ(third->getHeadId(), 10000004u);
    EXPECT_STREQ(third->getNameLabel()->string(), "pet4");
    EXPECT_EQ(third->getButton(), buttons[2].get());
    EXPECT_EQ(buttons[2]->target(), third);
    // Entering at the cell's own handler tests the forwarding: the button targets the cell, and
    // the request can only go out if the cell passes the click on to its chooser.
    third->onDetailClicked(buttons[2].get());
    ASSERT_TRUE(waitForFrameCount(before + 1));
    EXPECT_EQ(payloadsOf(10157, before), std::vector<Bytes>{u32(10000004)});
}

TEST_F(RoleWindowsTest, LevelUpShowsAdventureLinesFromTheRunnersLevel) {
    dirs_->writeResource("config/functions.xml", readFile(std::string(QX_TEST_FIXTURES "/config/config/functions.xml")));
    // The function table is held by a shared instance. Destroying it makes the next getInstance()
    // call read the file just written.
    QX_FunctionConfigure::destroyInstance();
    // If the entry were missing, hidden lines at level 5 would prove nothing, so its presence is
    // checked first.
    ASSERT_NE(QX_FunctionConfigure::getInstance()->queryFunctionItemByType(QX_LayerRoleLevelUp::kAdventureType), nullptr);
    const struct {
        unsigned short level;
        bool shown;
    } cases[] = {{5, false}, {6, true}, {7, true}};  // function 304 opens at level 6
    for (const auto& c : cases) {
        setLevel(c.level);
        // The old level passed in is one below the new one. At 7 the step is 6 to 7, and the lines
        // still show: they depend on having reached level 6, not on crossing it with this
        // level-up.
        kite::RefPtr<QX_LayerRoleLevelUp> up(QX_LayerRoleLevelUp::create(c.level - 1, 0, 0));
        EXPECT_EQ(up->getTriesNode()->isVisible(), c.shown) << c.level;
        EXPECT_EQ(up->getFishEffect()->isVisible(), c.shown) << c.level;
    }
}
