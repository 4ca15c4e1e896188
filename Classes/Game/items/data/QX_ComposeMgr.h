// The compose manager: the coin prices of random compose by material kind and
// star ("config/item/combine.xml"), the formula table and the compose request.
//
// Prices are keyed by kind x 1000 + star (1000 + star for pets, 2000 + star for
// equipment); a later element of the same key replaces the earlier price. The
// formula table has no source in the shipped game: nothing loads formulas, so
// every lookup yields null and compose is random compose. A lookup never adds
// an entry.
//
// The manager registers 13202 to 13204 when made; its own handling of them is
// empty (the compose page registers the same ids and does the work).
#pragma once

#include <map>
#include <vector>

#include "QX_ReplyRegistration.h"
#include "QX_Request.h"
#include "kite/base/Object.h"
#include "kite/base/Singleton.h"

class QX_ComposeTemplate;
class QX_XmlFile;
class SocketResponse;

class QX_ComposeMgr : public kite::Object, public kite::Singleton<QX_ComposeMgr> {
public:
    static constexpr const char* kCombineFile = "config/item/combine.xml";
    static constexpr QX_RequestIds kCombine{13201, 13202};
    static constexpr unsigned short kPetsComposedId = 13203;
    static constexpr unsigned short kEquipComposedId = 13204;
    static constexpr unsigned char kRandomCompose = 2;
    static constexpr unsigned char kFormulaCompose = 1;

    // Reads the price table; false when the table cannot be opened.
    bool init();

    // The price of a random compose of `kind` (1 pets, 2 equipment) materials of
    // a star; 0 when the table has none.
    unsigned long long getRandomCombine(int star, int kind) const;
    // The formula of that id, or null.
    QX_ComposeTemplate* getComposeTemplateByID(unsigned short id) const;
    // 13201 {u8 kind, u16 compose id, u8 material type, u16 n, n x u64 uid}.
    static bool sendcombine_do(unsigned char kind, unsigned short composeId, unsigned char type,
                               const unsigned long long* uids, unsigned short count);
    // The toast of a 13202 result code, or null for a code outside 0 to 10.
    static const char* resultText(int code);
    static constexpr const char* kUnknownResultLog = "ERROR: QX_ComposeMgr::recvcombine_fail";

    size_t priceCount() const { return prices_.size(); }
    void onMsgRecv(kite::Object* client, SocketResponse* response);
    const QX_ReplyRegistration& replies() const { return replies_; }

private:
    friend class kite::Singleton<QX_ComposeMgr>;
    QX_ComposeMgr();
    ~QX_ComposeMgr() override;
    void readSection(QX_XmlFile* file, const char* path, int base);

    std::map<unsigned short, unsigned long long> prices_;
    std::map<unsigned short, kite::RefPtr<QX_ComposeTemplate>> formulas_;
    QX_ReplyRegistration replies_{this, &QX_ComposeMgr::onMsgRecv, {13202, 13203, 13204}};
};
