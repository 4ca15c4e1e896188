// The pet detail card, its property page, sections and rows in declared-layout
// mode over tables of their own (skills in slots 0 to 6, destinies in slots
// 0, 1 and 3) and the loopback game server.
#include <cstdio>
#include <string>
#include <vector>

#include "PetsFixture.h"
#include "QX_DestinyAttribute.h"
#include "QX_DestinyData.h"
#include "QX_DestinyMgr.h"
#include "QX_LayerPetAttibutes.h"
#include "QX_LayerPetDetail.h"
#include "QX_LayerPetProperty.h"
#include "QX_LayerPetPropertyContainer.h"
#include "QX_NodeDestiny.h"
#include "QX_NodePetAttibutes.h"
#include "QX_NodeRankSkills.h"
#include "QX_NodeSkillUint.h"
#include "QX_NodeSkills.h"
#include "QX_SkillData.h"
#include "QX_SkillMgr.h"
#include "QX_TeamData.h"
#include "TeamDataStruct.h"
#include "kite/layout/LayoutReader.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Scene.h"
#include "kite/ui/ControlButton.h"

namespace {

using pettest::hex;

// A null label reads as "-", so an absent label fails a comparison visibly instead of crashing,
// and stays distinct from an empty text.
std::string text(const kite::TtfLabel* label) { return label != nullptr ? label->string() : "-"; }

// The ids run from 20 to 26 so that SetUp can give slot n the skill 20 + n.
const char* kSkills =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n"
    "  <skill skillID=\"20\" skillName=\"普攻\" skillDescription=\"d0\"/>\n"
    "  <skill skillID=\"21\" skillName=\"必杀\" skillDescription=\"d1\"/>\n"
    "  <skill skillID=\"22\" skillName=\"s2\" skillDescription=\"d2\"/>\n"
    "  <skill skillID=\"23\" skillName=\"s3\" skillDescription=\"d3\"/>\n"
    "  <skill skillID=\"24\" skillName=\"s4\" skillDescription=\"d4\"/>\n"
    "  <skill skillID=\"25\" skillName=\"s5\" skillDescription=\"d5\"/>\n"
    "  <skill skillID=\"26\" skillName=\"s6\" skillDescription=\"d6\"/>\n"
    "</root>\n";
// Destiny 201 covers three ways an effect can show: type 17 as a percentage, a zero value that
// adds no text, and type 4 as a plain number. Destiny 202 has another destinyType and yields no
// partner. There is no 203, matching the empty slot 2.
const char* kDestinies =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n"
    "  <destiny destinyID=\"201\" destinyType=\"1\" destinyName=\"甲\" destinyNeed1=\"1002\">"
    "<Attribute Type=\"17\" Value=\"2000\"/><Attribute Type=\"3\" Value=\"0\"/><Attribute Type=\"4\" Value=\"12\"/></destiny>\n"
    "  <destiny destinyID=\"202\" destinyType=\"2\" destinyName=\"乙\" destinyNeed1=\"5001\"/>\n"
    "  <destiny destinyID=\"204\" destinyType=\"1\" destinyName=\"丁\" destinyNeed1=\"1003\"/>\n"
    "</root>\n";

}  // namespace

// Fixture that puts its own skills, destinies and talents on pet type 1001 and connects to the
// loopback server. The tests create pets with own(), show them with card(), reach the property
// page with page(), and use sentNow() to catch what a click sends.
class DetailCardTest : public PetsTest {
protected:
    void SetUp() override {
        PetsTest::SetUp();
        kite::LayoutReader::setDeclaredLayoutMode(true);
        dirs_->writeResource("config/skill/skill.xml", kSkills);
        dirs_->writeResource("config/Bond.xml", kDestinies);
        connect();
        QX_PetTemplate* t = pets()->getPetTemplateByID(1001);
        for (int slot = 0; slot <= 6; ++slot) t->setSkillIDByIndex(slot, 20 + slot);
        // Slot 2 is left empty on purpose: the grid test needs a gap to tell placing by slot from
        // placing by order.
        t->setDestinyByindex(0, 201);
        t->setDestinyByindex(1, 202);
        t->setDestinyByindex(3, 204);
        // The list is emptied first so that the talent text depends on these four entries alone.
        // Type 1 is one that the card skips, 13 and 14 show as percentages, and 3 shows as a plain
        // number.
        t->getTalentList()->removeAllObjects();
        const std::pair<int, float> talents[] = {{1, 5}, {13, 1500}, {14, 1500}, {3, 40}};
        for (const auto& p : talents) {
            QX_DestinyAttribute* a = QX_DestinyAttribute::create();
            a->setType(p.first);
            a->setValue(p.second);
            a->setName(("t" + std::to_string(p.first)).c_str());
            t->getTalentList()->addObject(a);
        }
    }
    void TearDown() override {
        // Skill data read from this fixture's table is dropped before the base class tears down,
        // so it does not carry over to another test.
        QX_SkillMgr::purgeData();
        kite::LayoutReader::setDeclaredLayoutMode(false);
        PetsTest::TearDown();
    }
    // The new record starts with one reference, which release() gives up after addPetData, leaving
    // the pet list to keep it alive. The returned pointer is therefore borrowed, and is good only
    // while the pet stays in the list. With inTeam the record also goes into team slot 0, which
    // changes how the attribute views get their values.
    QX_PetData* own(unsigned long long uid, unsigned short quality, bool inTeam = false) {
        QX_PetData* p = new QX_PetData();
        p->setPetID(uid);
        p->setPetTypeID(1001);
        p->setPetQuallity(quality);
        p->setPetLevel(1);
        pets()->addPetData(p);
        p->release();
        if (inTeam) QX_TeamData::getInstance()->getTeamSlot(0)->pet = p;
        return p;
    }
    // Returns null if the card cannot be created. Otherwise the scene holds the card, and the
    // caller gets a borrowed pointer.
    QX_LayerPetDetail* card(QX_PetData* pet, int mode = 1) {
        QX_LayerPetDetail* w = QX_LayerPetDetail::create(pet, mode);
        if (w != nullptr) scene()->addChild(w, QX_LayerPetDetail::kZ);
        return w;
    }
    // The page is taken to be the container's first child. A null card, an empty container or a
    // child of another type gives null.
    static QX_LayerPetProperty* page(QX_LayerPetDetail* w) {
        return w && !w->getContainer()->children().empty() ? dynamic_cast<QX_LayerPetProperty*>(w->getContainer()->children().front()) : nullptr;
    }
    std::string form(int f) const { return pets()->getPetTemplateByID(1001)->getPetName(f); }
    // Counts the frames before acting, runs five steps so that the request can go out, then waits
    // for one more frame. It returns the newest frame as hex, or "" if none arrives. The count
    // must be taken before act(), or a quick send would be missed.
    std::string sentNow(const std::function<void()>& act) {
        const size_t before = server_->frameCount();
        act();
        for (int i = 0; i < 5; ++i) step();
        if (!server_->waitForFrames(before + 1)) return "";
        return hex(server_->frames().back().bytes);
    }
};

TEST_F(DetailCardTest, OwnedPetShowsItsFormAndKeepsItsButtonsInert) {
    QX_LayerPetDetail* w = card(own(7, 13));
    ASSERT_NE(w, nullptr);
    // Quality 13 is form 2 with 3 above the form's start at 10, hence "+3". The two side labels
    // name the remaining forms, 1 and 3.
    EXPECT_EQ(text(w->label("m_pTextPetName")), form(2) + "+3");
    EXPECT_EQ(text(w->label("m_pNameShape1")), form(1));
    EXPECT_EQ(text(w->label("m_pNameShape2")), form(3));
    // A stored 1500 shows as 15%, hundredths of a percent, while type 3 shows its 40 unchanged.
    // Each entry ends with a space, including the last.
    EXPECT_EQ(text(w->label("m_pTextTalent")), "t13 +15% t14 +15% t3 +40 ") << "types 1, 2, 11, 12 are skipped";
    // Switching is turned on first, so the unchanged quality comes from the pet being owned and
    // not from the flag.
    w->setChangeState(true);
    w->onPetState2Click(nullptr);
    EXPECT_EQ(w->getShownQuality(), 13) << "an owned pet never switches";
}

TEST_F(DetailCardTest, PreviewSwitchesFormAndBuildsANewPage) {
    // Creating the card from a type id instead of a record gives a preview. Stage 1 starts at
    // quality 0, and stage 0 is refused with null.
    QX_LayerPetDetail* w = QX_LayerPetDetail::create(1001, 1);
    ASSERT_NE(w, nullptr);
    scene()->addChild(w, 4);
    EXPECT_EQ(QX_LayerPetDetail::create(1001, 0), nullptr) << "stage 0 does not wrap";
    QX_LayerPetProperty* before = page(w);
    w->onPetState2Click(nullptr);
    EXPECT_EQ(w->getShownQuality(), 0) << "ChangeState is off";
    w->setChangeState(true);
    // The same click now works: the second button moves the preview from form 1 to form 3, which
    // starts at quality 20. The attack is recalculated for that quality, so the preview's record
    // changes along with the name.
    w->onPetState2Click(nullptr);
    EXPECT_EQ(w->getShownQuality(), 20);
    EXPECT_EQ(w->getPetData()->getPetAttack(), QX_PetMgr::calPetAttack(120, 1, 20));
    EXPECT_EQ(text(w->label("m_pTextPetName")), form(3));
    // The old page pointer is only compared and must not be dereferenced, because the switch may
    // have destroyed that page.
    EXPECT_NE(page(w), before);
    w->onPetState1Click(nullptr);
    EXPECT_EQ(w->getShownQuality(), 0);
}

TEST_F(DetailCardTest, AttributePanelComesAtOnceOutsideTheTeamAndAfterTheDetailInIt) {
    QX_LayerPetDetail* outside = card(own(7, 0));
    ASSERT_NE(outside, nullptr);
    // A pet outside the team needs no server data, so the panel exists as soon as the click
    // returns. The 15% is the talent value 1500 of type 13. Each click also swaps the button title
    // between the two views.
    outside->onAttributeClicked(nullptr, 0);
    ASSERT_NE(outside->getAttributePanel(), nullptr);
    EXPECT_EQ(text(outside->getAttributePanel()->attribute(13)), "15%");
    EXPECT_EQ(outside->getAttributeButton()->titleForState(kite::ControlState::Normal), "技能");
    outside->onAttributeClicked(nullptr, 0);
    EXPECT_EQ(outside->getAttributeButton()->titleForState(kite::ControlState::Normal), "详细信息");

    QX_LayerPetDetail* team = card(own(0x0102030405060708ULL, 0, true), 2);
    ASSERT_NE(team, nullptr);
    // The request ends with the 64-bit pet id, high byte first. The id has eight different bytes,
    // so a cut or swapped half would show in the hex.
    EXPECT_EQ(sentNow([&] { team->onAttributeClicked(nullptr, 0); }), "000D0028B00102030405060708");
    EXPECT_EQ(team->getAttributePanel(), nullptr);
    // Builds a reply body: the pet id, then the given number of 16-bit values counting up from
    // 100, so a value seen on the panel reveals its place in the message.
    auto detail = [](unsigned long long uid, int values) {
        return [uid, values](QX_MsgBuffer& b) {
            b.WriteUINT64(uid);
            for (int i = 0; i < values; ++i) b.writeU16(static_cast<unsigned short>(100 + i));
        };
    };
    // Replies are tried from wrong to right: another pet's id, then the right id with one value
    // too few, then the full 14. Neither of the first two may open the panel, and the button is
    // clicked again before each new reply.
    ASSERT_TRUE(reply(10417, detail(99, 14)));
    EXPECT_EQ(team->getAttributePanel(), nullptr) << "another pet";
    team->onAttributeClicked(nullptr, 0);
    ASSERT_TRUE(reply(10417, detail(0x0102030405060708ULL, 13)));
    EXPECT_EQ(team->getAttributePanel(), nullptr) << "13 values";
    team->onAttributeClicked(nullptr, 0);
    ASSERT_TRUE(reply(10417, detail(0x0102030405060708ULL, 14)));
    ASSERT_NE(team->getAttributePanel(), nullptr);
    EXPECT_EQ(text(team->getAttributePanel()->attribute(11)), "100") << "the first value is type 11";
}

TEST_F(DetailCardTest, SetDataTwiceRebuildsThePageForTheNewPet) {
    QX_LayerPetDetail* w = card(own(7, 0));
    ASSERT_NE(w, nullptr);
    // The card first showed pet 7. Taking it out of the list after the switch, then running a few
    // steps, checks that neither the card nor its new page still leans on the old record. One
    // child in the container means the earlier page was replaced, not covered.
    w->setData(own(8, 5), 3);
    pets()->removePetByUID(7);
    ASSERT_NE(page(w), nullptr);
    EXPECT_EQ(w->getContainer()->children().size(), 1u);
    EXPECT_EQ(page(w)->getOpenTag(), 3);
    for (int i = 0; i < 3; ++i) step();
}

TEST_F(DetailCardTest, PageOpensTheModesSectionAndATouchTogglesIt) {
    QX_PetData* pet = own(7, 9);
    // Modes 1 and 3 open the section with the same tag. Mode 7 is kept as the open tag although
    // sections 1 to 4 all stay closed, which is why the expected count is 0 for it.
    struct Case {
        int mode, open;
    } cases[] = {{1, 1}, {3, 3}, {7, 7}};
    for (const Case& c : cases) {
        kite::RefPtr<QX_LayerPetProperty> p(QX_LayerPetProperty::create(kite::Size(640, 400), pet, c.mode));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->getOpenTag(), c.open);
        int open = 0;
        for (int tag = 1; tag <= 4; ++tag) open += static_cast<QX_NodeDeploy*>(p->section(tag))->isOpen() ? 1 : 0;
        EXPECT_EQ(open, c.mode <= 4 ? 1 : 0) << c.mode;
    }
    kite::RefPtr<QX_LayerPetProperty> p(QX_LayerPetProperty::create(kite::Size(640, 400), pet, 3));
    // Touching the section that is already open closes it, and -1 stands for no open section.
    p->onClickNode(3);
    EXPECT_EQ(p->getOpenTag(), -1);
    EXPECT_FALSE(static_cast<QX_NodeDeploy*>(p->section(3))->isOpen());
}

TEST_F(DetailCardTest, DestiniesFillTheGridBySlotAndSkillsFollowTheQuality) {
    QX_PetData* pet = own(7, 9);
    kite::RefPtr<QX_LayerPetProperty> p(QX_LayerPetProperty::create(kite::Size(640, 400), pet, 3));
    auto* destinies = static_cast<QX_NodeSkills*>(p->section(3));
    kite::Node* grid = destinies->getContent();
    ASSERT_NE(grid, nullptr);
    // Three children for slots 0, 1 and 3: the empty slot gets no placeholder node, so a child's
    // index is not its slot.
    ASSERT_EQ(grid->children().size(), 3u);
    const kite::Size row = grid->children().front()->contentSize();
    EXPECT_EQ(grid->contentSize().width, 2 * row.width);
    EXPECT_EQ(grid->contentSize().height, 2 * row.height);
    // With two columns, slot 3 is column 3 % 2 = 1 and row 3 / 2 = 1, so its centre lies one and a
    // half cells along each axis. Placed by child index 2 it would be in column 0, at half a cell.
    EXPECT_EQ(grid->children()[2]->position(), kite::Point(1.5f * row.width, 1.5f * row.height)) << "slot 3";
    auto* first = dynamic_cast<QX_NodeDestiny*>(grid->children()[0]);
    kite::ObjectArray* effects = QX_DestinyMgr::getInstance()->getDestinyDataByID(201)->getDestinyAttributeArray();
    // The table gives these attributes no names, so the expected names are read from the loaded
    // destiny data. Indexes 0 and 2 skip the zero-valued type 3 entry.
    const std::string n17 = static_cast<QX_DestinyAttribute*>(effects->objectAtIndex(0))->getName();
    const std::string n4 = static_cast<QX_DestinyAttribute*>(effects->objectAtIndex(2))->getName();
    EXPECT_EQ(text(first->label("m_pSkillEffective")), n17 + " +20%" + n4 + " +12 ") << "value 0 adds nothing";
    EXPECT_EQ(dynamic_cast<QX_NodeDestiny*>(grid->children()[1])->getPartner(), nullptr) << "an item destiny";

    // Mode 3 opened the destinies, so section 4 has to be touched before its content is read.
    p->onClickNode(4);
    kite::Node* ranks = static_cast<QX_NodeRankSkills*>(p->section(4))->getContent();
    ASSERT_NE(ranks, nullptr);
    ASSERT_EQ(ranks->children().size(), 5u);
    std::vector<bool> active;
    // Whether a row is active can be seen in the colour of its description. At quality 9 the first
    // two rows are active and the other three still wait for a higher quality.
    for (kite::Node* n : ranks->children())
        active.push_back(static_cast<QX_NodeSkillUint*>(n)->getDescription()->color() == kite::Color3B(89, 7, 1));
    EXPECT_EQ(active, (std::vector<bool>{true, true, false, false, false}));
}

TEST_F(DetailCardTest, TeamSectionStaysEmptyUntilItsDetail) {
    QX_PetData* pet = own(0x21, 0, true);
    kite::RefPtr<QX_LayerPetProperty> p(QX_LayerPetProperty::create(kite::Size(640, 400), pet, 1));
    scene()->addChild(p.get());
    auto* section = static_cast<QX_NodePetAttibutes*>(p->section(1));
    // A team pet's values come from the server, so the open section has no content until message
    // 10417 arrives with the matching id and 14 values. The page sits directly in the scene here,
    // which shows that it takes the reply without a detail card around it.
    EXPECT_EQ(section->getContent(), nullptr);
    ASSERT_TRUE(reply(10417, [](QX_MsgBuffer& b) {
        b.WriteUINT64(0x21);
        for (int i = 0; i < 14; ++i) b.writeU16(1);
    }));
    EXPECT_NE(section->getContent(), nullptr);
}

TEST_F(DetailCardTest, SkillRowCaptionsAndColours) {
    kite::RefPtr<QX_SkillData> skill(new QX_SkillData());
    // The constructor's reference is given up once the RefPtr has taken its own, leaving the
    // RefPtr as sole owner.
    skill->release();
    // Quality 19 is below the threshold of slot 6, so the row is built inactive: it shows its
    // unlock condition and the duller description colour.
    kite::RefPtr<QX_NodeSkillUint> row(QX_NodeSkillUint::create(skill.get(), 6, 19 >= QX_NodeSkillUint::threshold(6)));
    ASSERT_TRUE(row);
    EXPECT_EQ(text(row->getLimit()), "[完成\"二转\"激活]");
    EXPECT_EQ(row->getDescription()->color(), kite::Color3B(138, 172, 170));
    // Slots outside the caption table, above or below, give an empty string rather than null, so
    // callers can use the result directly.
    EXPECT_STREQ(QX_NodeSkillUint::caption(8), "");
    EXPECT_STREQ(QX_NodeSkillUint::caption(-1), "");
    EXPECT_STREQ(QX_NodeSkillUint::richCaption(4), "[color=ffff00][完成\"一转\"激活][/color]");
}

TEST_F(DetailCardTest, SkillMarkupAroundTheThresholdAndSlotZeroEndsTheWalk) {
    // Slot 4 unlocks at exactly 10. At 9 the name and description are grey with the condition
    // between them; at 10 the condition goes and the active colours appear. Slot 0 is active even
    // at quality 0.
    struct Case {
        int slot, quality;
        const char* markup;
    } cases[] = {
        {4, 9, "[color=666666]n[/color]:[color=ffff00][完成\"一转\"激活][/color][color=666666]d[/color]"},
        {4, 10, "[color=77ffff]n[/color]:[color=00fe77]d[/color]"},
        {0, 0, "[color=77ffff]n[/color]:[color=00fe77]d[/color]"},
    };
    for (const Case& c : cases) EXPECT_EQ(QX_LayerPetPropertyContainer::skillMarkup("n", "d", c.slot, c.quality), c.markup) << c.slot;
    QX_PetData* pet = own(7, 0);
    // Slot 0 is the last one in the walk: it must report success there and not step below zero to
    // an invalid index.
    EXPECT_TRUE(QX_LayerPetPropertyContainer::installSkills(nullptr, pet, 0, 0)) << "slot 0 ends, no wrap";
    EXPECT_FALSE(QX_LayerPetPropertyContainer::installSkills(nullptr, pet, 3, 2));
}
