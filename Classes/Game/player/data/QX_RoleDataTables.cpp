// The player record's tables: VIP rows, level limits, pay list, first-purchase
// rewards, and the lookups over them and over the price and level files.
#include "QX_RoleData.h"

#include <cstdio>
#include <cstring>

#include "NSGameHelper.h"
#include "QX_FirstPayTemplete.h"
#include "QX_Log.h"
#include "QX_PayTemplete.h"
#include "QX_RoleFeatureLinks.h"
#include "QX_RoleXml.h"
#include "QX_VipConfig.h"
#include "QX_XmlReader.h"
#include "kite/base/ObjectArray.h"

using namespace QX_RoleXml;

namespace {

// Names under which one purchase kind is found in the price list. getNeedGoldByTime takes entry
// kind - 1, so kind 4 looks for rows called buy under rulefight. The entries must keep the order
// of the kinds, and the strings must match the file letter for letter, odd spellings included.
struct DailyBuyKind {
    const char* group;
    const char* row;
};

// Root child and row element of the price list, by purchase kind 1..5.
const DailyBuyKind kDailyBuy[] = {
    {"rolebuyenergy", "energybuy"}, {"rolebuydiscover", "discoverbug"}, {"rolebuyPVPtime", "PVP"},
    {"rulefight", "buy"},           {"rolebuycoin", "coinbug"},
};

}  // namespace

// The root's attributes give the recovery amounts, which are the same for every VIP level; each
// vip element becomes one row of vipList_. Attributes with other names are skipped. The list is
// not emptied first, so a second call would append the rows again.
bool QX_RoleData::initVipConfig() {
    Doc doc(QX_XmlReader::readXml("config/vip_limit.xml"));
    xmlNode* root = doc.root();
    if (root == nullptr) {
        QX_LOG("initVipConfig: config/vip_limit.xml cannot be read");
        return false;
    }
    for (xmlAttr* a = root->properties; a; a = a->next) {
        if (named(a, "energyrecovery")) m_EnergyRecoveryTimes = static_cast<unsigned short>(toInt(a));
        else if (named(a, "dicoveryrecovery")) m_DiscoveryRecoveryTimes = static_cast<unsigned short>(toInt(a));
        else if (named(a, "pvprecovery")) m_PvpRecoveryTimes = static_cast<unsigned short>(toInt(a));
        else if (named(a, "coinrecovery")) m_CoinRecoveryimes = static_cast<int>(toInt(a));
        else if (named(a, "rulefightrecovery")) m_RuleFightRecoveryTimes = static_cast<unsigned short>(toInt(a));
    }
    for (xmlNode* n = firstElement(root->children); n; n = nextElement(n)) {
        if (!named(n, "vip")) continue;
        QX_VipConfig* row = new QX_VipConfig();
        for (xmlAttr* a = n->properties; a; a = a->next) {
            // The level attribute is stored but not used for lookups: currentVipRow and
            // getVipLevelUpPay go by position. The file therefore has to list the rows from VIP 0
            // upward without gaps.
            if (named(a, "level")) row->setlevel(static_cast<short>(toInt(a)));
            else if (named(a, "energybuymax")) row->setEnergyBuyLimit(static_cast<int>(toInt(a)));
            else if (named(a, "dicoverybuymax")) row->setDiscoveryLimit(static_cast<int>(toInt(a)));
            else if (named(a, "pvpbuymax")) row->setPvpLimit(static_cast<int>(toInt(a)));
            else if (named(a, "coinbuymax")) row->setCoinBuyLimit(static_cast<int>(toInt(a)));
            else if (named(a, "lvuppay")) row->setLvuppay(toInt(a));
            else if (named(a, "maxfriendnum")) row->setMaxFriendNum(static_cast<int>(toInt(a)));
            else if (named(a, "rulefightbuymax")) row->setRuleFightBuyLimit(static_cast<int>(toInt(a)));
            else if (named(a, "moneydungeon")) row->setMoneyDungeon(static_cast<int>(toInt(a)));
        }
        vipList_->addObject(row);
        // Gives up the reference from new, which leaves the row to the list. Without it the row
        // would outlive the list; the pay and reward lists do the same.
        row->release();
    }
    return true;
}

bool QX_RoleData::loadLevelLimit() {
    Doc doc(QX_XmlReader::readXml("config/role_level_limit.xml"));
    xmlNode* root = doc.root();
    if (root == nullptr) {
        QX_LOG("loadLevelLimit: config/role_level_limit.xml cannot be read");
        return false;
    }
    // Ties an element name to the field that takes its level. The field is a pointer to member, so
    // one loop can fill many fields, and a further limit of this form needs just one more table
    // row. It must be an unsigned short, as the pointer type demands.
    struct Limit {
        const char* element;
        unsigned short QX_RoleData::*field;
    };
    static const Limit kLimits[] = {
        {"rolenormal", &QX_RoleData::m_RoleNormalLimit},
        {"roleadventure", &QX_RoleData::m_RoleAdventureLimit},
        {"rolecarbon", &QX_RoleData::m_CarbonLimit},
        {"rolehulao", &QX_RoleData::m_RoleRocketTeamLimit},
        {"rolehuarong", &QX_RoleData::m_RoleHuaRongLimit},
        {"roleplunder", &QX_RoleData::m_RolePlunderLimit},
        {"rolepvp", &QX_RoleData::m_RolePvpLimit},
        {"roleking", &QX_RoleData::m_RoleKingLimit},
        {"roleworldboss", &QX_RoleData::m_RoleNanMLimit},
        {"rolechangban", &QX_RoleData::m_RoleChangbanLimit},
        {"rolepet", &QX_RoleData::m_RoleChallengeGodLimit},
        {"roleaid", &QX_RoleData::m_RoleAidLimit},
        {"roleones", &QX_RoleData::m_RoleOnesLimit},
        {"roleonessign", &QX_RoleData::m_RoleOnesSignLimit},
        {"rolegwushuang", &QX_RoleData::m_RoleWushuangLimit},
        {"rolepurgatory", &QX_RoleData::m_RoleAdvanceLimit},
        {"rolechat", &QX_RoleData::m_RoleChatLimit},
    };
    for (xmlNode* n = firstElement(root->children); n; n = nextElement(n)) {
        // Handled apart because it fills two fields. The scan stops at vip, so level has to come
        // before vip in the file to be picked up.
        if (named(n, "rolesweep")) {
            for (xmlAttr* a = n->properties; a; a = a->next) {
                if (named(a, "level")) m_RoleSweepLimit = static_cast<unsigned short>(toInt(a));
                if (named(a, "vip")) {
                    m_RoleSweepVip = static_cast<unsigned char>(toInt(a));
                    break;
                }
            }
            continue;
        }
        // Also handled apart: its level is narrowed to one byte before it is stored, whereas the
        // table narrows to 16 bits.
        if (named(n, "roleemperor")) {
            for (xmlAttr* a = n->properties; a; a = a->next) {
                if (named(a, "level")) {
                    m_RoleEmperorLimit = static_cast<unsigned char>(toInt(a));
                    break;
                }
            }
            continue;
        }
        for (const Limit& limit : kLimits) {
            if (!named(n, limit.element)) continue;
            for (xmlAttr* a = n->properties; a; a = a->next) {
                if (named(a, "level")) {
                    // Writes through the member pointer: a rolepvp element with level 20 sets
                    // m_RolePvpLimit to 20. The first level attribute counts, and fields whose
                    // element is absent keep the value they had.
                    this->*(limit.field) = static_cast<unsigned short>(toInt(a));
                    break;
                }
            }
            break;
        }
    }
    return true;
}

const char* QX_RoleData::payListFile() {
    // The source type decides which of two price lists is offered. It is asked for on each call,
    // and initPayTemplete reads whichever file is named at that moment.
    int src = NSGameHelper::getSrcType();
    return (src == 0 || src == 1 || src == 65) ? "config/shop/paylist_app.xml" : "config/shop/paylist.xml";
}

bool QX_RoleData::initPayTemplete() {
    Doc doc(QX_XmlReader::readXml(payListFile()));
    xmlNode* root = doc.root();
    if (root == nullptr) return false;
    for (xmlNode* n = firstElement(root->children); n; n = nextElement(n)) {
        if (!named(n, "pay") && !named(n, "firstPay")) continue;
        if (n->properties == nullptr) continue;
        // An element whose first attribute is desc holds the first-purchase text, not an item, and
        // adds nothing to the list. Only the first position is tested, so desc further back would
        // leave the element an ordinary item. If there are several, the last text wins.
        if (named(n->properties, "desc")) {
            firstPayDescription_ = value(n->properties);
            continue;
        }
        QX_PayTemplete* pay = new QX_PayTemplete();
        for (xmlAttr* a = n->properties; a; a = a->next) {
            if (named(a, "id")) pay->setID(static_cast<int>(toInt(a)));
            else if (named(a, "icon")) pay->setIcon(value(a).c_str());
            else if (named(a, "gold")) pay->setGold(static_cast<int>(toInt(a)));
            else if (named(a, "extreward")) pay->setExtreward(static_cast<int>(toInt(a)));
            else if (named(a, "bonus")) pay->setBonus(static_cast<int>(toInt(a)));
            else if (named(a, "price")) pay->setPrice(static_cast<int>(toInt(a)));
        }
        // Appended in file order; the loop further down then swaps from both ends, so 1, 2, 3, 4
        // becomes 4, 3, 2, 1 and the middle of an odd count stays put. It turns the whole list,
        // including items already there before this call.
        payList_->addObject(pay);
        pay->release();
    }
    // The last item of the file comes first.
    for (unsigned int i = 0, n = payList_->count(); i < n / 2; ++i) payList_->exchangeObjectAtIndex(i, n - 1 - i);
    return true;
}

bool QX_RoleData::initFirstPayTemplete() {
    Doc doc(QX_XmlReader::readXml("config/shop/first_pay.xml"));
    xmlNode* root = doc.root();
    if (root == nullptr) {
        QX_LOG("initFirstPayTemplete: config/shop/first_pay.xml cannot be read");
        return false;
    }
    for (xmlNode* n = firstElement(root->children); n; n = nextElement(n)) {
        // The element's name is not checked: any element with attributes becomes a reward, and one
        // without is skipped.
        if (n->properties == nullptr) continue;
        QX_FirstPayTemplete* reward = new QX_FirstPayTemplete();
        xmlAttr* a = n->properties;
        // Attributes are taken by position, in the order id, num, rewardtype, and the pointer
        // moves on just after a match. A missing id does no harm to the others, but with num
        // before id, neither id nor rewardtype would be read. The pointer may be null by the last
        // test, so named has to cope with that.
        if (named(a, "id")) {
            reward->setID(static_cast<int>(toInt(a)));
            a = a->next;
        }
        if (named(a, "num")) {
            reward->setNum(static_cast<int>(toNumber(a)));
            a = a->next;
        }
        if (named(a, "rewardtype")) reward->setType(static_cast<int>(toNumber(a)));
        firstPayList_->addObject(reward);
        reward->release();
    }
    return true;
}

// Row for the player's VIP level, by position. Levels past the end get the last row: with 17 rows,
// level 20 uses index 16. An empty table gives null, which callers must check for. The row belongs
// to the list, so callers don't release it.
QX_VipConfig* QX_RoleData::currentVipRow() const {
    unsigned int rows = vipList_->count();
    if (rows == 0) {
        QX_LOG("the VIP table is empty: no limits for VIP level %d", m_VipLevel);
        return nullptr;
    }
    unsigned int index = m_VipLevel < rows ? m_VipLevel : rows - 1;
    return static_cast<QX_VipConfig*>(vipList_->objectAtIndex(index));
}

int QX_RoleData::getNowBuyLimit(kBuyTimesType kind) const {
    // An unknown kind gives -1 and a missing table 0. Since the purchase methods ask whether count
    // < limit, neither value lets a purchase through.
    if (kind < kBuyTimes_Energy || kind > kBuyTimes_Coin) return -1;
    QX_VipConfig* row = currentVipRow();
    if (row == nullptr) return 0;
    switch (kind) {
        case kBuyTimes_Energy: return row->getEnergyBuyLimit();
        case kBuyTimes_Discovery: return row->getDiscoveryLimit();
        case kBuyTimes_Pvp: return row->getPvpLimit();
        case kBuyTimes_RuleFight: return row->getRuleFightBuyLimit();
        case kBuyTimes_Coin: return row->getCoinBuyLimit();
    }
    return -1;
}

int QX_RoleData::getMoneyDungeonLimit() const {
    QX_VipConfig* row = currentVipRow();
    // No table means a limit of 0, in line with getNowBuyLimit.
    return row ? row->getMoneyDungeon() : 0;
}

// Number of purchases made for a kind, the figure that both the price and the limit depend on.
// Four kinds are counted in the record, the rule fight in its own feature; 0 stands for an unknown
// kind or an absent feature.
int QX_RoleData::buyTimesOf(int kind) const {
    switch (kind) {
        case kBuyTimes_Energy: return m_EnergyBuyTimes;
        case kBuyTimes_Discovery: return m_DiscoveryBuyTimes;
        case kBuyTimes_Pvp: return m_PvpBuyTimes;
        case kBuyTimes_RuleFight: {
            QX_RuleFightCounts* ruleFight = QX_RoleFeatureLinks::ruleFight();
            return ruleFight ? ruleFight->getRuleBuyTimes() : 0;
        }
        case kBuyTimes_Coin: return m_CoinBuyTimes;
    }
    return 0;
}

int QX_RoleData::getNeedGoldByTime(int kind) const {
    // Keeps kind - 1 inside the five entries of kDailyBuy.
    if (kind < 1 || kind > 5) return 0;
    const DailyBuyKind& names = kDailyBuy[kind - 1];
    // The price rows are keyed by purchases already made, so this finds the price of the next one.
    // With 2 coin purchases made, the row with times 2 applies, and if its gold is 30 the result
    // is 30.
    long long times = buyTimesOf(kind);
    Doc doc(QX_XmlReader::readXml("config/role_dailybuy.xml"));
    xmlNode* root = doc.root();
    if (root == nullptr) {
        QX_LOG("getNeedGoldByTime: config/role_dailybuy.xml cannot be read");
        return 0;
    }
    xmlNode* group = firstElement(root->children);
    while (group && !named(group, names.group)) group = nextElement(group);
    if (group == nullptr) return 0;
    for (xmlNode* n = firstElement(group->children); n; n = nextElement(n)) {
        if (!named(n, names.row)) continue;
        xmlAttr* first = n->properties;
        // Relies on attribute order: times first, gold right behind it. A row written the other
        // way round is passed over as if it weren't there, and the search goes on.
        if (!named(first, "times") || toInt(first) != times) continue;
        if (!named(first->next, "gold")) continue;
        return static_cast<int>(toInt(first->next));
    }
    // No matching row gives 0, the same answer as an unreadable file. Callers can't tell that from
    // a free purchase, and their gem check then lets it pass.
    return 0;
}

int QX_RoleData::getExpByLevel(int level) const {
    Doc doc(QX_XmlReader::readXml("config/role_level_up.xml"));
    xmlNode* root = doc.root();
    if (root == nullptr) {
        QX_LOG("getExpByLevel: config/role_level_up.xml cannot be read");
        return 0;
    }
    for (xmlNode* n = firstElement(root->children); n; n = nextElement(n)) {
        if (!named(n, "level")) continue;
        // Looked up by name, so the order of value and exp doesn't matter here, unlike in
        // walkLevels. The level must match exactly; an unknown level and a row without exp both
        // give 0.
        xmlAttr* valueAttr = xmlHasProp(n, BAD_CAST "value");
        if (valueAttr == nullptr || toInt(valueAttr) != level) continue;
        xmlAttr* expAttr = xmlHasProp(n, BAD_CAST "exp");
        return expAttr ? static_cast<int>(toInt(expAttr)) : 0;
    }
    return 0;
}

namespace {

// Walks the level elements and their attributes in file order until the first
// exp above `exp`: the value last seen then and that exp.
bool walkLevels(long long exp, int& level, int& levelExp) {
    Doc doc(QX_XmlReader::readXml("config/role_level_up.xml"));
    xmlNode* root = doc.root();
    // Set before the root is tested, so that callers get zeros even when the file cannot be read.
    level = 0;
    levelExp = 0;
    if (root == nullptr) return false;
    // Used if an exp above the limit turns up before any value has been seen.
    int lastValue = 1;
    for (xmlNode* n = firstElement(root->children); n; n = nextElement(n)) {
        if (!named(n, "level")) continue;
        for (xmlAttr* a = n->properties; a; a = a->next) {
            // Remembered from attribute to attribute, so value has to stand before exp in an
            // element; otherwise the previous element's level would be reported.
            if (named(a, "value")) lastValue = static_cast<int>(toInt(a));
            // Strictly above: with exp 100 at level 1 and 250 at level 2, an input of 99 gives
            // level 1 and 100, while exactly 100 already gives level 2 and 250.
            if (named(a, "exp") && static_cast<int>(toInt(a)) > exp) {
                level = lastValue;
                levelExp = static_cast<int>(toInt(a));
                return true;
            }
        }
    }
    // No threshold lies above the input. That is still a successful walk, marked by level 0 and
    // exp -1; false is kept for a file that cannot be read.
    level = 0;
    levelExp = -1;
    return true;
}

}  // namespace

int QX_RoleData::getLevelByExp(long long exp) const {
    int level = 0, levelExp = 0;
    // The return value can be ignored because level is 0 on failure. 0 is also the answer once exp
    // has reached the highest threshold, so it doesn't by itself mean an error.
    walkLevels(exp, level, levelExp);
    return level;
}

int QX_RoleData::getExpByExp(long long exp) const {
    int level = 0, levelExp = 0;
    // Keeps two cases apart: 0 for an unreadable file, -1 when exp has reached or passed the
    // highest threshold.
    if (!walkLevels(exp, level, levelExp)) return 0;
    return levelExp;
}

std::string QX_RoleData::getVipShowName(int vip) {
    char text[32];
    // Three ranges: 5 gives vip5, 16 has a name of its own, and from 17 on the count starts again,
    // so 18 gives GM2.
    if (vip < 16) std::snprintf(text, sizeof(text), "vip%d", vip);
    else if (vip == 16) std::snprintf(text, sizeof(text), "超级vip");
    else std::snprintf(text, sizeof(text), "GM%d", vip - 16);
    return text;
}

int QX_RoleData::getVipLevelUpPay() const {
    if (m_VipLevel > 24) return 0;
    // The row at the next position holds the total needed for the next level: at VIP 3 that is
    // index 4. On the last row there is no next one and the answer is 0, as for levels above 24.
    unsigned int next = m_VipLevel + 1u;
    if (next >= vipList_->count()) return 0;
    QX_VipConfig* row = static_cast<QX_VipConfig*>(vipList_->objectAtIndex(next));
    // Keeps the low 32 bits of the threshold, read as a signed number. It is widened again so that
    // the subtraction below is done in 64 bits and cannot overflow.
    long long low = static_cast<int>(static_cast<unsigned int>(row->getLvuppay() & 0xFFFFFFFFu));
    // Whole steps of 5000, with the fraction dropped: a threshold of 1000000 and 400000 paid give
    // 120, while a rest of 4999 gives 0. If more than the threshold has been paid, the result can
    // be negative.
    return static_cast<int>((low - m_GoldPay) / 5000);
}
