// A game-server scenario: canned replies per request id, read from a text file.
//
//   # a comment (to the end of the line, outside quotes)
//   include load.txt            another scenario file, relative to this one
//   connect                     steps run on every new connection
//     send 10007 u8:1
//   on 12301                    steps run each time request 12301 arrives
//     send 12302 u8:1           one frame: the id, then typed fields
//     delay 20                  milliseconds
//     close                     closes the connection
//   on 10013
//     send 10014 u32:now        "now": the server clock (seconds) when sent
//
// Field types: u8, u16, u32, u64 (decimal; u32 and u64 also "now"), the
// signed i8, i16, i32, i64 (decimal, two's complement on the wire), str
// (a double-quoted UTF-8 text, \" and \\ escaped; or a bare word without
// blanks). Several "send" lines under one request are frames sent in order:
// the reply and the pushes that follow it. A later block for the same id
// replaces the earlier one. Integers out of their type's range, unknown types,
// steps outside a block and unreadable files are errors with the file, line
// and reason.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "LoopbackGameServer.h"

struct GameScenario {
    struct Field {
        enum Type { kU8, kU16, kU32, kU64, kStr } type = kU8;
        unsigned long long number = 0;
        bool now = false;
        std::string text;
    };
    struct Step {
        enum Kind { kSend, kDelay, kClose } kind = kSend;
        unsigned short id = 0;  // kSend
        std::vector<Field> fields;
        int ms = 0;  // kDelay
    };
    typedef std::vector<Step> Steps;

    Steps onConnect;
    std::map<unsigned short, Steps> onRequest;

    // Reads a file (and what it includes); false with `error` set on a fault.
    bool load(const std::string& path, std::string& error);
    // Reads scenario text; `name` and `folder` name it in errors and resolve includes.
    bool parse(const std::string& text, const std::string& name, const std::string& folder, std::string& error,
               int depth = 0);

    // The frame of one send step, with "now" as `nowSeconds`.
    static LoopbackGameServer::Bytes frameOf(const Step& step, unsigned long long nowSeconds);
    // The steps as a server script ("now" read when each frame is sent).
    static LoopbackGameServer::Script scriptOf(const Steps& steps);
    // Installs every block on the server.
    void install(LoopbackGameServer& server) const;
};
