/*
 * Builds the role bar from its layout, fills it from the player record and keeps it current. While
 * init loads the layout, onAssignMember and the declaration bind the nodes; only then can init
 * fill the labels and swap the experience sprite for a progress bar. Later changes arrive through
 * onMsgRecv, which picks the redraw by reply id, and through tick, which polls the fight power.
 * The static functions find the bar through the running scene, so callers need no pointer to it.
 * The table of menu switches belongs to no single header and outlasts each of them.
 */
#include "QX_LayerRoleInfoHeader.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_LayerRoleDetail.h"
#include "QX_Log.h"
#include "QX_MsgBuffer.h"
#include "QX_RoleData.h"
#include "QX_RoleHeadPicture.h"
#include "QX_TeamData.h"
#include "SocketResponse.h"
#include "kite/base/Singletons.h"
#include "kite/render/CharMapLabel.h"
#include "kite/render/ProgressTimer.h"
#include "kite/render/Sprite.h"
#include "kite/render/TtfLabel.h"
#include "kite/scene/Director.h"
#include "kite/scene/Scene.h"
#include "kite/ui/Menu.h"

namespace {

const int kHomeLayerTag = 101;
const int kHeaderMenuPriority = -128;
const size_t kNameBytes = 39;  // through a 40-byte buffer

// Keyed by window name. The reset callback empties the table but leaves registered true, so the
// callback is registered only once. The flag is set before registerReset is called, so entering
// this function again from the callback cannot register a second time.
std::map<std::string, bool>& menuSwitches() {
    static std::map<std::string, bool> switches;
    static bool registered = false;
    if (!registered) {
        registered = true;
        kite::Singletons::registerReset("QX_LayerRoleInfoHeader.menuSwitches", [] { menuSwitches().clear(); });
    }
    return switches;
}

// Tests each child before descending into it and stops at the first match. The starting node
// itself is not tested, and a tree without a header gives nullptr.
QX_LayerRoleInfoHeader* findHeader(kite::Node* node) {
    for (kite::Node* child : node->children()) {
        if (QX_LayerRoleInfoHeader* header = dynamic_cast<QX_LayerRoleInfoHeader*>(child)) return header;
        if (QX_LayerRoleInfoHeader* header = findHeader(child)) return header;
    }
    return nullptr;
}

// Gives nullptr when there is no director, no running scene or no home layer in it, so callers
// have a single null check to make.
kite::Node* homeLayer() {
    kite::Director* director = kite::Director::existing();
    kite::Scene* scene = director ? director->runningScene() : nullptr;
    return scene ? scene->childByTag(kHomeLayerTag) : nullptr;
}

QX_RoleData* role() { return QX_RoleData::getInstance(); }

}  // namespace

QX_LayerRoleInfoHeader::QX_LayerRoleInfoHeader() {
    // The record and the formation register first, so they apply a message before the header reads it.
    role();
    QX_TeamData::getInstance();
    replies_.start();
}

// Defaulted here, where the node types that the class declaration only names are complete. Members
// are destroyed in reverse order of declaration, so replies_ goes first, before the label and bar
// references that its handler uses.
QX_LayerRoleInfoHeader::~QX_LayerRoleInfoHeader() = default;

// Built on the first call and shared by all headers, which works because it holds member pointers
// and no object addresses. The strings are the names that the layout is matched by, so renaming a
// field in C++ must leave its string alone.
const kite::LayoutDeclaration& QX_LayerRoleInfoHeader::declaration() {
    typedef QX_LayerRoleInfoHeader H;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<H>()
                                                    .member("headinfo", &H::headinfoDeclared_)
                                                    .member("roleName", &H::roleName)
                                                    .member("roleEnergy", &H::roleEnergy)
                                                    .member("roleExp", &H::roleExp)
                                                    .member("roleVip", &H::roleVip)
                                                    .member("m_pSpriteExp", &H::m_pSpriteExp)
                                                    .member("m_pSpriteH", &H::m_pSpriteH)
                                                    .member("spriteEnergy", &H::spriteEnergy)
                                                    .member("m_pRoleFace", &H::m_pRoleFace)
                                                    .member("roletotalgold", &H::roletotalgold)
                                                    .member("rolecoin", &H::rolecoin)
                                                    .member("rolereputation", &H::rolereputation)
                                                    .member("m_pFightPowerNode", &H::m_pFightPowerNode)
                                                    .member("m_pLvNode", &H::m_pLvNode)
                                                    .member("m_pFightPowerLabel", &H::m_pFightPowerLabel)
                                                    .menuHandler("onCommitClicked", &H::onCommitClicked)
                                                    .menuHandler("onBuyEnergeClick", &H::onBuyEnergeClick)
                                                    .menuHandler("onChargeClick", &H::onChargeClick)
                                                    .build();
    return decl;
}

// Takes "headinfo" itself because the menu needs more than a pointer: it gets the header's touch
// priority and the state of the recorded switches. A header created while some window holds its
// switch off therefore starts with its buttons disabled. A node that is not a menu is refused with
// false.
bool QX_LayerRoleInfoHeader::onAssignMember(kite::Object* target, const char* memberName, kite::Node* node) {
    if (target == this && memberName != nullptr && std::strcmp(memberName, "headinfo") == 0) {
        kite::Menu* menu = dynamic_cast<kite::Menu*>(node);
        if (menu == nullptr) return false;
        headInfo_ = menu;
        headinfoDeclared_ = menu;
        menu->setTouchPriority(kHeaderMenuPriority);
        menu->setEnabled(isMenuEnabledByAll());
        return true;
    }
    return QX_ResWindow::onAssignMember(target, memberName, node);
}

// A null name gives an empty string. Example: one ASCII letter and 13 three-byte characters make
// 40 bytes; byte 39 is the last byte of the final character, so the cut steps back to 37 and the
// letter and 12 characters remain. With 14 three-byte characters (42 bytes) byte 39 starts a
// character, and 13 are kept whole.
std::string QX_LayerRoleInfoHeader::shownName(const char* name) {
    std::string text = name ? name : "";
    if (text.size() <= kNameBytes) return text;
    size_t cut = kNameBytes;
    // Step back over continuation bytes so that no character is split.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

// An unreadable layout is logged but still counts as success: the header exists without content,
// and neither the labels, the bar nor the tick is set up.
bool QX_LayerRoleInfoHeader::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayout);
    if (root == nullptr) {
        QX_LOG("QX_LayerRoleInfoHeader: %s cannot be read", kLayout);
        return true;
    }
    addChild(root);
    if (kite::Menu* menu = headInfo_.get()) menu->setTouchPriority(kHeaderMenuPriority);
    QX_RoleData* r = role();
    NSGameHelper::setText(roleName, shownName(r->getName()).c_str());

    char text[64];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(r->getLevel()));
    // The header keeps its own reference to this label, so reply 10107 can rewrite the level
    // through levelLabel_ without searching the layout.
    levelLabel_ = kite::CharMapLabel::create(text, "fonts/num_lv.png", 12, 16, '0');
    if (levelLabel_ && m_pLvNode) {
        levelLabel_->setAnchor(kite::Point(0, 0));
        m_pLvNode->addChild(levelLabel_.get());
    }

    // Created empty; the updataVip call below supplies the text, so the first drawing and later
    // updates share one path.
    vipLabel_ = kite::TtfLabel::create("", "Helvetica", 16);
    if (vipLabel_) {
        vipLabel_->setColor(kite::Color3B(255, 255, 0));
        vipLabel_->setOutline(kite::Color3B(255, 255, 255), 1);
        vipLabel_->setAnchor(kite::Point(0.5f, 0.5f));
        if (roleVip) roleVip->addChild(vipLabel_.get());
    }
    updataVip();

    drawGems();
    drawCoins();
    std::snprintf(text, sizeof text, "%u", r->getReputation());
    NSGameHelper::setText(rolereputation, text);
    drawFightPower();

    if (kite::Sprite* sprite = m_pSpriteExp) {
        // Keeps the sprite alive through removeFromParent, which drops the parent's hold on it
        // while its fields are still in use here.
        kite::RefPtr<kite::Sprite> hold(sprite);
        expWidth_ = sprite->contentSize().width;
        kite::Node* parent = sprite->parent();
        kite::ProgressTimer* bar = kite::ProgressTimer::create(sprite);
        if (bar != nullptr && parent != nullptr) {
            // The change rate (1, 0) varies the bar along x only, and the midpoint's x of 0 fixes
            // its left end. updataExp places the marker on that assumption.
            bar->setType(kite::ProgressTimerType::Bar);
            bar->setMidpoint(kite::Point(0, 1));
            bar->setBarChangeRate(kite::Point(1, 0));
            bar->setPercentage(0);
            // The bar takes over the sprite's position, anchor, tag and z order, so it stands in
            // the same place in the layout. The z order is read before the sprite leaves its
            // parent.
            bar->setPosition(sprite->position());
            bar->setAnchor(sprite->anchor());
            bar->setTag(sprite->tag());
            const int z = sprite->zOrder();
            sprite->removeFromParent(true);
            parent->addChild(bar, z);
            expBar_ = bar;
        }
        m_pSpriteExp = nullptr;  // the bar holds it now
    }
    // Has to follow the swap above: the percentage and the marker are set only when expBar_
    // exists, and expWidth_ is measured there.
    updataExp();

    std::snprintf(text, sizeof text, "%hd/%d", static_cast<short>(r->getEnergy()), static_cast<int>(r->getEnergyMax()));
    NSGameHelper::setText(roleEnergy, text);
    updateHead();
    schedule(KITE_TICK(QX_ResWindow::tick), kTickSeconds);
    return true;
}

// Time adds up over calls of any length: with steps of 0.5 s the fourth one redraws. The 0.001 s
// allowance lets a sum such as 1.9995 count as two seconds instead of waiting for another tick.
// Resetting to zero drops any excess, so the interval is a minimum.
void QX_LayerRoleInfoHeader::tick(float dt) {
    if (hasTutorialMembers()) QX_ResWindow::tick(dt);
    elapsed_ += dt;
    if (elapsed_ + 1e-3f < kTickSeconds) return;
    elapsed_ = 0.0f;
    drawFightPower();
}

void QX_LayerRoleInfoHeader::drawEnergy() {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", static_cast<int>(role()->getEnergy()), static_cast<int>(role()->getEnergyMax()));
    NSGameHelper::setText(roleEnergy, text);
}

void QX_LayerRoleInfoHeader::drawCoins() {
    // With-prefix false: the prefix is not written, the label shows the number with its units alone.
    NSGameHelper::LabelFormatNumber(rolecoin, role()->getCoin(), false, "金币：");
}

void QX_LayerRoleInfoHeader::drawGems() {
    char text[32];
    // Summed in 64 bits: two server counts may pass what an int holds.
    const long long gems = static_cast<long long>(role()->getGold()) + role()->getGoldBoune();
    std::snprintf(text, sizeof text, "%lld", gems);
    NSGameHelper::setText(roletotalgold, text);
}

void QX_LayerRoleInfoHeader::drawFightPower() {
    char text[32];
    std::snprintf(text, sizeof text, "%llu", QX_TeamData::getInstance()->getFightPower());
    NSGameHelper::setText(m_pFightPowerLabel, text);
}

// Example: with 100 and 300 as the two level thresholds and 150 experience, have is 50 and need is
// 200, so the label reads "50/200" and the bar stands at 25 %. Only the percentage is clamped; the
// label shows the plain differences.
void QX_LayerRoleInfoHeader::updataExp() {
    QX_RoleData* r = role();
    const int level = r->getLevel();
    const long long previous = r->getExpByLevel(level - 1);
    const long long next = r->getExpByLevel(level);
    const long long exp = static_cast<long long>(r->getEXP());
    const long long have = exp - previous;
    const long long need = next - previous;
    float percent = 100.0f;
    if (need > 0) percent = static_cast<float>(have) * 100.0f / static_cast<float>(need);
    if (!std::isfinite(percent) || percent > 100.0f) percent = 100.0f;
    if (percent < 0.0f) percent = 0.0f;
    char text[64];
    std::snprintf(text, sizeof text, "%lld/%lld", have, need);
    NSGameHelper::setText(roleExp, text);
    if (kite::ProgressTimer* bar = expBar_.get()) {
        bar->setPercentage(percent);
        // The offset counts from the bar's x, so that position has to be the left end. A width of
        // 200 at 25 % puts the marker 50 to the right; its y stays as laid out.
        if (m_pSpriteH) m_pSpriteH->setPosition(bar->position().x + expWidth_ * percent / 100.0f, m_pSpriteH->position().y);
    }
}

void QX_LayerRoleInfoHeader::updataVip() {
    NSGameHelper::setText(vipLabel_.get(), QX_RoleData::getVipShowName(role()->getVipLevel()).c_str());
}

void QX_LayerRoleInfoHeader::updateHead() {
    QX_RoleData* r = role();
    QX_RoleHeadPicture::show(m_pRoleFace, r->getHead(), r->getSex(), r->getTitle(), true);
}

void QX_LayerRoleInfoHeader::recvrole_update_energy(QX_MsgBuffer*) { drawEnergy(); }

// Most cases only redraw from the record and read nothing further from the message. An id needs
// both a case here and an entry in the list of replies_ to have an effect.
void QX_LayerRoleInfoHeader::onMsgRecv(kite::Object*, SocketResponse* response) {
    if (response == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    if (!b->readReplyId(id)) return;
    char text[64];
    switch (id) {
        case 10106:
        case 10186: drawEnergy(); break;
        // A new level also moves both experience thresholds, so the bar is recomputed even if the
        // experience itself is unchanged.
        case 10107:
            std::snprintf(text, sizeof text, "%d", static_cast<int>(role()->getLevel()));
            NSGameHelper::setText(levelLabel_.get(), text);
            updataExp();
            drawEnergy();
            break;
        case 10108: updataExp(); break;
        case 10109: drawCoins(); break;
        case 10110:
            std::snprintf(text, sizeof text, "%u", role()->getReputation());
            NSGameHelper::setText(rolereputation, text);
            break;
        case 10111:
        case 10112: drawGems(); break;
        case 10113: updataVip(); break;
        case 10114: recvrole_update_energy(b); break;
        case 10142: NSGameHelper::setText(roleName, shownName(role()->getName()).c_str()); break;
        // Unlike the other cases, this one writes to the record: it stores the new head id and
        // then redraws the portrait from it. A result other than 1 leaves the old head in place,
        // and the id is read only after a result of 1.
        case 10158: {
            unsigned char result = 0;
            unsigned int head = 0;
            if (!b->readU8(&result)) return;
            if (result != 1) return;
            if (!b->readU32(&head)) {
                QX_LOG("QX_LayerRoleInfoHeader: 10158 without head id");
                return;
            }
            role()->setHead(head);
            updateHead();
            break;
        }
        case 10440: drawFightPower(); break;
        default: break;
    }
}

// The panel becomes a child of the scene, not of the header, so hiding the header does not hide
// it. Without a running scene no panel is created.
void QX_LayerRoleInfoHeader::onCommitClicked(kite::Object*) {
    kite::Director* director = kite::Director::existing();
    kite::Scene* scene = director ? director->runningScene() : nullptr;
    if (scene == nullptr) return;
    if (QX_LayerRoleDetail* panel = QX_LayerRoleDetail::create()) scene->addChild(panel, kDetailZ, kDetailTag);
}

// Draws nothing itself; the energy label changes when a reply that calls drawEnergy arrives.
void QX_LayerRoleInfoHeader::onBuyEnergeClick(kite::Object*) { role()->buyEenergy(); }

void QX_LayerRoleInfoHeader::onChargeClick(kite::Object* sender) { role()->goCharge(sender); }

QX_LayerRoleInfoHeader* QX_LayerRoleInfoHeader::homeHeader() {
    kite::Node* home = homeLayer();
    return home ? findHeader(home) : nullptr;
}

// One switch that is off outweighs all the others: with A off and B on the menu stays disabled
// until A is switched on too.
bool QX_LayerRoleInfoHeader::isMenuEnabledByAll() {
    for (const auto& entry : menuSwitches()) {
        if (!entry.second) return false;
    }
    return true;
}

// The switch is stored before the header is looked up, so a call made without a home header is not
// lost: the next header applies it when its menu is bound. The name is the key, so a later call
// under the same name replaces the earlier value.
void QX_LayerRoleInfoHeader::setMenuEnable(bool enable, const char* windowName) {
    if (windowName == nullptr) {
        QX_LOG("QX_LayerRoleInfoHeader::setMenuEnable: no window name");
        return;
    }
    menuSwitches()[windowName] = enable;
    QX_LayerRoleInfoHeader* header = homeHeader();
    kite::Menu* menu = header ? header->headInfo_.get() : nullptr;
    NSGameHelper::setEnabled(menu, isMenuEnabledByAll());
}

// A caller can pass the returned value back later to restore the state. False can mean either a
// hidden header or none at all.
bool QX_LayerRoleInfoHeader::showRoleInfoHeader(bool show) {
    QX_LayerRoleInfoHeader* header = homeHeader();
    if (header == nullptr) return false;
    const bool previous = header->isVisible();
    header->setVisible(show);
    return previous;
}
