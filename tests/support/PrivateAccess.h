// Reaches a private member of a shipped class from the test support without a
// friend line in the class: an explicit instantiation may name a private
// member (access checks do not apply to the names it uses), and the friend
// function that the instantiated class defines hands the member pointer out.
//
//     namespace qxtest {
//     struct TokenOfGVMgr {
//         typedef std::string QX_GVMgr::*type;
//         friend type privateMember(TokenOfGVMgr);
//     };
//     template struct PrivateMember<TokenOfGVMgr, &QX_GVMgr::token_>;
//     }
//     ... mgr->*privateMember(qxtest::TokenOfGVMgr()) ...
//
// A tag names one member; declare each tag once, in the test support.
#pragma once

namespace qxtest {

template <typename Tag, typename Tag::type Member>
struct PrivateMember {
    friend typename Tag::type privateMember(Tag) { return Member; }
};

}  // namespace qxtest
