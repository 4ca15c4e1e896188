/*
 * Runs the detail page of one pet: base information, a scrollable property page, two buttons that
 * switch the form shown, and an attribute panel made on demand. The create calls lead to setData,
 * which stores the pet and its quality, builds the property page and draws the rest. quality_ is
 * the shared state behind the form, name and pictures, and a form switch changes it before
 * redrawing. The attribute button toggles an existing panel, builds one at once, or for a team pet
 * asks the server and builds it when the reply arrives.
 */
#include "QX_LayerPetDetail.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "NSGameHelper.h"
#include "NSGameHelperNodes.h"
#include "QX_DestinyAttribute.h"
#include "QX_LayerPetAttibutes.h"
#include "QX_LayerPetProperty.h"
#include "QX_LayerRoleInfoHeader.h"
#include "QX_LayerUnTouchable.h"
#include "QX_Log.h"
#include "QX_Message.h"
#include "QX_MsgBuffer.h"
#include "QX_PetData.h"
#include "QX_PetDetailReply.h"
#include "QX_PetMgr.h"
#include "QX_PetTemplate.h"
#include "QX_TeamData.h"
#include "SocketResponse.h"
#include "kite/base/ObjectArray.h"
#include "kite/render/Sprite.h"
#include "kite/render/SpriteFrameCache.h"
#include "kite/render/TtfLabel.h"
#include "kite/ui/ControlButton.h"

namespace {

// Checks hasPetTemplate before fetching, and gives null for a null pet or an unknown type, so
// callers have one case to test.
QX_PetTemplate* templateOf(const QX_PetData* pet) {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    return pet != nullptr && mgr->hasPetTemplate(pet->getPetTypeID()) ? mgr->getPetTemplateByID(pet->getPetTypeID()) : nullptr;
}

}  // namespace

// The attribute button is bound as a control handler, which also receives an event number; the
// other three are menu handlers and receive the sender alone.
const kite::LayoutDeclaration& QX_LayerPetDetail::declaration() {
    typedef QX_LayerPetDetail W;
    static const kite::LayoutDeclaration decl = kite::LayoutDeclaration::Builder<W>()
                                                    .member("baseNode", &W::baseNode)
                                                    .member("m_pTextAttack", &W::m_pTextAttack)
                                                    .member("m_pTextLife", &W::m_pTextLife)
                                                    .member("m_pTextTalent", &W::m_pTextTalent)
                                                    .member("m_pTextPetName", &W::m_pTextPetName)
                                                    .member("m_pTextLevel", &W::m_pTextLevel)
                                                    .member("m_pTTFDesc", &W::m_pTTFDesc)
                                                    .member("m_pIconShape1", &W::m_pIconShape1)
                                                    .member("m_pIconShape2", &W::m_pIconShape2)
                                                    .member("m_pSpriteDescShape1", &W::m_pSpriteDescShape1)
                                                    .member("m_pSpriteDescShape2", &W::m_pSpriteDescShape2)
                                                    .member("m_pNameShape1", &W::m_pNameShape1)
                                                    .member("m_pNameShape2", &W::m_pNameShape2)
                                                    .member("m_pPetCard", &W::m_pPetCard)
                                                    .member("m_pStar1", &W::m_pStar1)
                                                    .member("m_pStar2", &W::m_pStar2)
                                                    .member("m_pStar3", &W::m_pStar3)
                                                    .member("m_pStar4", &W::m_pStar4)
                                                    .member("m_pStar5", &W::m_pStar5)
                                                    .member("m_pStar6", &W::m_pStar6)
                                                    .member("m_pStar7", &W::m_pStar7)
                                                    .member("m_pContainer", &W::m_pContainer)
                                                    .member("m_pNodeDestiny", &W::m_pNodeDestiny)
                                                    .member("m_pNodeAttribute", &W::m_pNodeAttribute)
                                                    .member("m_pAttributeBtn", &W::m_pAttributeBtn)
                                                    .on("onAttributeClicked")
                                                    .menuHandler("onCloseClick", &W::onCloseClick)
                                                    .menuHandler("onPetState1Click", &W::onPetState1Click)
                                                    .menuHandler("onPetState2Click", &W::onPetState2Click)
                                                    .controlHandler("onAttributeClicked", &W::onAttributeClicked)
                                                    .build();
    return decl;
}

// The header's menu is off for as long as this object lives. Constructor and destructor form the
// pair, so a page whose init fails still turns the menu on again when it is destroyed.
QX_LayerPetDetail::QX_LayerPetDetail() { QX_LayerRoleInfoHeader::setMenuEnable(false, kHeaderName); }

QX_LayerPetDetail::~QX_LayerPetDetail() { QX_LayerRoleInfoHeader::setMenuEnable(true, kHeaderName); }

bool QX_LayerPetDetail::init() {
    if (!QX_ResWindow::init()) return false;
    kite::Node* root = loadResource(kLayoutFile);
    if (root == nullptr) return false;
    // Added before the root, so the page's own nodes come after the blocker among the children.
    if (QX_LayerUnTouchable* blocker = NSGameHelper::createDisableTouchLayer()) addChild(blocker);
    addChild(root);
    // Done before any pet is set, since rebuildPage takes the container's size for the page it
    // creates.
    if (m_pContainer != nullptr) NSGameHelper::adjustScrollNode(m_pContainer);
    starPlaces_.clear();
    // A missing star gets a default point, which keeps the list at one entry per star and the
    // indexes aligned.
    for (int i = 0; i < kStars; ++i) starPlaces_.push_back(star(i) != nullptr ? star(i)->position() : kite::Point());
    return true;
}

QX_LayerPetDetail* QX_LayerPetDetail::create(QX_PetData* pet, int mode) {
    if (pet == nullptr) return nullptr;
    QX_LayerPetDetail* w = create();
    if (w != nullptr) w->setData(pet, mode);
    return w;
}

// An unknown id becomes a null pet, which create turns into a null result.
QX_LayerPetDetail* QX_LayerPetDetail::createWithPetID(long long uid) {
    QX_PetMgr* mgr = QX_PetMgr::getInstance();
    const unsigned long long id = static_cast<unsigned long long>(uid);
    return create(mgr->isPetExist(id) ? mgr->getPetDataByUID(id) : nullptr, 1);
}

// Shows a pet type without an existing record: an instance is made from the template. Stages count
// from 1, so stages 1, 2 and 3 pass 0, 10 and 20 to createInstance, the same steps switchForm
// uses.
QX_LayerPetDetail* QX_LayerPetDetail::create(int typeId, unsigned short stage) {
    if (stage == 0) return nullptr;  // no stage before the first
    // The range is checked before the cast, because 65536 would otherwise wrap to type 0 and show
    // another pet.
    if (typeId < 0 || typeId > 0xFFFF || !QX_PetMgr::getInstance()->hasPetTemplate(static_cast<unsigned short>(typeId)))
        return nullptr;
    QX_PetTemplate* tmpl = QX_PetMgr::getInstance()->getPetTemplateByID(static_cast<unsigned short>(typeId));
    return create(QX_PetMgr::createInstance(tmpl, static_cast<unsigned short>((stage - 1) * 10), 1), 1);
}

// pet_ and quality_ must be set before the two calls below: rebuildPage reads the first, and the
// redraw reads both.
bool QX_LayerPetDetail::setData(QX_PetData* pet, int mode) {
    if (pet == nullptr) return false;
    pet_ = pet;
    mode_ = mode;
    quality_ = pet->getPetQuallity();
    rebuildPage(mode);  // a page of the pet released before would outlive it
    onResetWnd();
    return true;
}

// Replaces the page instead of updating it. The old children go first, so a page that cannot be
// created leaves the container empty.
void QX_LayerPetDetail::rebuildPage(int mode) {
    if (m_pContainer == nullptr) return;
    m_pContainer->removeAllChildren();
    if (QX_LayerPetProperty* page = QX_LayerPetProperty::create(m_pContainer->contentSize(), pet_.get(), mode))
        m_pContainer->addChild(page);
}

void QX_LayerPetDetail::onResetWnd() { resetBaseInfo(); }

kite::Sprite* QX_LayerPetDetail::star(int i) const {
    kite::Sprite* const stars[kStars] = {m_pStar1, m_pStar2, m_pStar3, m_pStar4, m_pStar5, m_pStar6, m_pStar7};
    return i >= 0 && i < kStars ? stars[i] : nullptr;
}

// Joins the talents into one line, each piece ending in a space that separates it from the next.
// Types 1, 2, 11 and 12 are left out. For types 13 and 14 a value of 1500 is written as +15%, for
// the rest as +1500. An entry that is not a QX_DestinyAttribute ends the line there, and a null
// list gives an empty string.
std::string QX_LayerPetDetail::talentText(kite::ObjectArray* talents) {
    std::string out;
    if (talents == nullptr) return out;
    char piece[256];
    for (kite::Object* o : talents->items()) {
        const QX_DestinyAttribute* a = dynamic_cast<QX_DestinyAttribute*>(o);
        if (a == nullptr) break;
        const int t = a->getType();
        if (t == 1 || t == 2 || t == 11 || t == 12) continue;
        if (t == 13 || t == 14)
            std::snprintf(piece, sizeof(piece), "%s +%.0f%% ", a->getName(), a->getValue() / 100);
        else
            std::snprintf(piece, sizeof(piece), "%s +%.0f ", a->getName(), a->getValue());
        out += piece;
    }
    return out;
}

// Draws from quality_, not from the record's quality, so whoever changes the quality must set the
// member first. Without a template nothing is touched and the page keeps what it showed.
void QX_LayerPetDetail::resetBaseInfo() {
    QX_PetTemplate* tmpl = templateOf(pet_.get());
    if (tmpl == nullptr) {
        QX_LOG("QX_LayerPetDetail: no template for the pet shown");
        return;
    }
    const int form = NSGameHelper::getShapeTypeByRank(quality_);
    NSGameHelper::setSpriteFrame(m_pPetCard, tmpl->getPetCard(form));
    if (m_pTextPetName != nullptr) {
        char name[256];
        // The last digit of the quality is the plus after the name: 23 adds +3, while 20 shows the
        // bare name.
        if (quality_ % 10 != 0)
            std::snprintf(name, sizeof(name), "%s+%d", tmpl->getPetName(form), quality_ % 10);
        else
            std::snprintf(name, sizeof(name), "%s", tmpl->getPetName(form));
        m_pTextPetName->setString(name);
        NSGameHelper::setColorByStar(m_pTextPetName, tmpl->getPetStar());
    }
    NSGameHelper::setNumber(m_pTextLevel, pet_->getPetLevel());
    // The two side icons show the forms other than the current one, in rising order: form 1 gives
    // 2 and 3, form 2 gives 1 and 3, form 3 gives 1 and 2. The click handlers repeat this choice
    // and must stay in step with it.
    const int first = form == 1 ? 2 : 1;
    const int second = form == 3 ? 2 : 3;
    // Loaded ahead of the setSpriteFrameWithFrameCache calls below, which pick frames by name from
    // the cache.
    kite::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("global.plist");
    NSGameHelper::setSpriteFrame(m_pIconShape1, tmpl->getPetCard(first));
    NSGameHelper::setSpriteFrame(m_pIconShape2, tmpl->getPetCard(second));
    if (m_pNameShape1 != nullptr) {
        m_pNameShape1->setString(tmpl->getPetName(first));
        NSGameHelper::setColorByStar(m_pNameShape1, tmpl->getPetStar());
    }
    if (m_pNameShape2 != nullptr) {
        m_pNameShape2->setString(tmpl->getPetName(second));
        // Copies the colour just given to the first name, so both match; without that label the
        // second keeps its own colour.
        if (m_pNameShape1 != nullptr) m_pNameShape2->setColor(m_pNameShape1->color());
    }
    char frame[32];
    // For form 2 this gives "font_name_02.png".
    std::snprintf(frame, sizeof(frame), "font_name_0%d.png", first);
    NSGameHelper::setSpriteFrameWithFrameCache(m_pSpriteDescShape1, frame);
    std::snprintf(frame, sizeof(frame), "font_name_0%d.png", second);
    NSGameHelper::setSpriteFrameWithFrameCache(m_pSpriteDescShape2, frame);
    std::vector<kite::Sprite*> stars;
    for (int i = 0; i < kStars; ++i) {
        stars.push_back(star(i));
        // Back to the laid-out place before centring, or each form switch would shift the stars
        // further.
        if (star(i) != nullptr && i < static_cast<int>(starPlaces_.size())) star(i)->setPosition(starPlaces_[static_cast<size_t>(i)]);
    }
    NSGameHelper::centerStars(stars, kStars, tmpl->getPetStar());
    NSGameHelper::setNumber(m_pTextAttack, pet_->getPetAttack());
    NSGameHelper::setNumber(m_pTextLife, pet_->getPetHpMax());
    NSGameHelper::setText(m_pTextTalent, talentText(tmpl->getTalentList()).c_str());
    NSGameHelper::setText(m_pTTFDesc, tmpl->getPetDescription());
}

// ---- Form buttons

void QX_LayerPetDetail::switchForm(unsigned short quality) {
    // The new values are written into the record itself, so a pet with an id is refused; only
    // records with id 0 can change form.
    if (!changeState_ || !pet_ || pet_->getPetID() != 0) return;
    QX_PetTemplate* tmpl = templateOf(pet_.get());
    if (tmpl == nullptr) return;
    // Comes first because both calculations, the record and the redraw take the new quality from
    // this member.
    quality_ = quality;
    pet_->setPetAttack(QX_PetMgr::calPetAttack(tmpl->getPetAttack(), pet_->getPetLevel(), quality_));
    pet_->setPetHpMax(QX_PetMgr::calPetHP(tmpl->getPetHpMax(), pet_->getPetLevel(), quality_));
    pet_->setPetQuallity(quality_);
    resetBaseInfo();
    // Last, so that the new page is created from the attack, hit points and quality just stored.
    rebuildPage(1);
}

// Goes to the form the first icon shows. From form 1 that is form 2, asked for with quality 10;
// from the other forms it is form 1, with quality 0.
void QX_LayerPetDetail::onPetState1Click(kite::Object*) {
    switchForm(NSGameHelper::getShapeTypeByRank(quality_) == 1 ? 10 : 0);
}

// Goes to the form the second icon shows: from form 3 back to form 2 with quality 10, otherwise to
// form 3 with quality 20.
void QX_LayerPetDetail::onPetState2Click(kite::Object*) {
    switchForm(NSGameHelper::getShapeTypeByRank(quality_) == 3 ? 10 : 20);
}

// ---- Attribute panel

void QX_LayerPetDetail::addPanel() {
    panel_ = QX_LayerPetAttibutes::create(pet_.get());
    if (panel_ && m_pNodeAttribute != nullptr) m_pNodeAttribute->addChild(panel_.get());
}

// The title names what the next click brings: skills while the panel is visible, details while it
// is hidden. It has to be called after each change of the panel, and does nothing while there is
// none.
void QX_LayerPetDetail::titleButton() {
    if (panel_ && m_pAttributeBtn != nullptr)
        NSGameHelper::setControlButtonTitleAllState(m_pAttributeBtn, panel_->isVisible() ? "技能" : "详细信息");
}

// An existing panel is just shown or hidden, with no new request. Otherwise a team pet needs the
// server's detail first, and any other pet gets its panel at once from the template.
void QX_LayerPetDetail::onAttributeClicked(kite::Object*, unsigned int) {
    if (!pet_) return;
    if (panel_) {
        panel_->setVisible(!panel_->isVisible());
    } else if (pet_->getPetID() != 0 && QX_TeamData::getInstance()->checkInTeam(pet_.get())) {
        QX_Message::sharedQX_Message()->showMessage("", kDetailWaitSeconds);
        // Listening starts before the request goes out, so the reply cannot come while nobody is
        // waiting for it.
        replies_.start();
        QX_PetMgr::sendpet_detail(pet_->getPetID());
    } else {
        addPanel();
    }
    titleButton();
}

void QX_LayerPetDetail::onMsgRecv(kite::Object*, SocketResponse* response) {
    // The waiting message and the listening end before the response is examined, so an empty
    // response does not leave the page waiting. With no panel made, the next click sends the
    // request again.
    QX_Message::sharedQX_Message()->removeALLMessage();
    replies_.stop();
    if (response == nullptr || response->getMsgBuffer() == nullptr) return;
    QX_MsgBuffer* b = response->getMsgBuffer();
    unsigned short id = 0;
    // The reply id is read off first; the buffer is then handed on for the body.
    if (!b->readReplyId(id) || id != QX_PetMgr::kPetDetail.replyId) return;
    recvpet_detail(b);
}

// The panel is built after the read has succeeded, because it takes its values once, on creation.
// A panel already there is kept, so a second reply does not add another.
void QX_LayerPetDetail::recvpet_detail(QX_MsgBuffer* b) {
    if (!pet_ || !QX_PetDetailReply::read(b, pet_->getPetID())) return;  // another pet, or cut short
    if (!panel_) addPanel();
    titleButton();
}

// Once the last reference is gone, the destructor turns the header's menu back on.
void QX_LayerPetDetail::onCloseClick(kite::Object*) { removeFromParent(true); }

// Finds a label by its member name, comparing the text and not the pointer, so the name must not
// be null. The result is null for an unknown name and also for a label the layout did not supply.
kite::TtfLabel* QX_LayerPetDetail::label(const char* member) const {
    const std::pair<const char*, kite::TtfLabel*> labels[] = {
        {"m_pTextAttack", m_pTextAttack}, {"m_pTextLife", m_pTextLife},     {"m_pTextTalent", m_pTextTalent},
        {"m_pTextPetName", m_pTextPetName}, {"m_pTextLevel", m_pTextLevel}, {"m_pTTFDesc", m_pTTFDesc},
        {"m_pNameShape1", m_pNameShape1}, {"m_pNameShape2", m_pNameShape2}};
    for (const auto& l : labels)
        if (std::strcmp(l.first, member) == 0) return l.second;
    return nullptr;
}
