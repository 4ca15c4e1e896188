// The HTTP reply fuzz table: one row for every reader of an HTTP reply body
// (the account, notice and update servers' answers).
//
// The fuzz target (http_replies.cpp) reads its input as: a byte choosing the
// reader (its index, modulo the number of rows, in the table sorted by name),
// then the body bytes, which the row hands to its reader as the HTTP client
// would hand it a reply body. The engine runs around it (a running scene,
// declared-layout mode) and nothing made for the input may be alive after it.
//
// Rows live in one file per subsystem, fuzz/http_replies/rows_<subsystem>.cpp:
//
//     #include "HttpReplyTable.h"
//     #include "QX_LoginHttp.h"
//
//     QX_HTTP_REPLY_FUZZ_ROW("account login", [](const std::string& body) {
//         QX_LoginHttp::getInstance()->onLoginReply(200, body);
//     });
//
// Each row's seeds go to fuzz/seeds/http_replies/ (the index byte, then a body).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace httpfuzz {

struct Row {
    std::string name;
    std::function<void(const std::string& body)> read;
};

// Every row, sorted by name (stable, whatever the link order).
std::vector<const Row*> rows();
Row& addRow(const char* name, std::function<void(const std::string&)> read);

}  // namespace httpfuzz

#define QX_HTTP_REPLY_FUZZ_CAT2(a, b) a##b
#define QX_HTTP_REPLY_FUZZ_CAT(a, b) QX_HTTP_REPLY_FUZZ_CAT2(a, b)
// One row: the reader's name and the call that hands it a body.
#define QX_HTTP_REPLY_FUZZ_ROW(name, ...)                                                           \
    [[maybe_unused]] static ::httpfuzz::Row& QX_HTTP_REPLY_FUZZ_CAT(qxHttpReplyRow_, __COUNTER__) = \
        ::httpfuzz::addRow(name, __VA_ARGS__)
