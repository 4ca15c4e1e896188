// The registration page opened inside the game (tag 105: binding the guest
// account to a new account; any other tag: a plain registration). The tag is
// given to create(int) before the page is built and chooses the layout and
// the request. The page reports itself to the tutorial's table of modal
// windows as "QX_SceneRegist" while it lives.
//
// Edit boxes: when editing ends, every U+2006 (six-per-em space) is taken out
// of the text. The delegate logs the box, never its text.
#pragma once

#include <string>

#include "QX_ResWindow.h"
#include "kite/layout/LayoutDeclaration.h"
#include "kite/layout/LayoutInterfaces.h"
#include "kite/ui/EditBox.h"

class QX_MsgBuffer;

namespace kite {
class HttpClient;
class HttpResponse;
}  // namespace kite

class QX_SceneRegist : public QX_ResWindow,
                       public kite::EditBoxDelegate,
                       public kite::LayoutLoadListener,
                       public kite::DeclaredLayout<QX_SceneRegist> {
public:
    static QX_SceneRegist* create() { return create(0); }
    static QX_SceneRegist* create(int tag) { return kite::createAutoreleased<QX_SceneRegist>(tag); }
    // A page that is not built (the layout reader's loader makes these).
    static QX_SceneRegist* createUnbuilt() { return kite::createAutoreleased<QX_SceneRegist>(); }
    QX_SceneRegist();
    ~QX_SceneRegist() override;
    bool init() override;
    // The built page: the tag, the page in the tutorial's table of modal windows, then init().
    bool init(int tag);

    static const kite::LayoutDeclaration& declaration();
    void onNodeLoaded(kite::Node* node, kite::LayoutReader* reader) override;

    void editBoxEditingDidBegin(kite::EditBox* box) override;
    void editBoxEditingDidEnd(kite::EditBox* box) override;
    void editBoxTextChanged(kite::EditBox* box, const std::string& text) override;
    void editBoxReturn(kite::EditBox* box) override;

    void onCommitClicked(kite::Object* sender, unsigned int events);
    void onCloseClick(kite::Object* sender);
    void onBackClicked(kite::Object* sender);
    // The reply of requests 5 and 6 (any status, any body).
    void onHttpMsgRecv(long status, const std::string& body);
    // Writes account.xml from the boxes (the typed password as its digest).
    void createAccInfo();
    // A game-server login verdict (10002; nothing registers the page for it):
    // result 1 replaces the running scene with the home scene; any other
    // result, or a reply cut before its 16-bit result, changes nothing.
    void onLoginReply(QX_MsgBuffer* buffer);

    kite::EditBox* getAccountBox() const { return Account; }
    kite::EditBox* getPasswordBox() const { return Password; }
    kite::EditBox* getPassword2Box() const { return Password2; }
    kite::EditBox* getPhoneBox() const { return MobilephoneNumber; }

    static constexpr const char* kBindLayout = "res/main_layer_regist.ccbi";
    static constexpr const char* kRegistLayout = "res/gui_login_regist.ccbi";
    static constexpr const char* kLoaderName = "QX_SceneRegist";
    static constexpr int kBindTag = 105;
    static constexpr int kRoleDetailTag = 789;

private:
    void onHttpRegist(kite::HttpClient* client, kite::HttpResponse* response);

    bool built_ = false;
    kite::EditBox* Account = nullptr;
    kite::EditBox* Password = nullptr;
    kite::EditBox* Password2 = nullptr;
    kite::EditBox* MobilephoneNumber = nullptr;
};
