// The game-server stand-in's scenario files: typed fields, "now", includes,
// and the faults a file can hold, answered over the loopback server.
#include "GameScenario.h"

#include <arpa/inet.h>
#include <ctime>
#include <fstream>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "TempDirs.h"

// Parsing fills two places: onConnect holds the steps to run when a client connects, and onRequest
// holds a list of steps for each message id. The test first counts these, then turns single send
// steps into bytes with frameOf, whose second argument is the clock value that "now" stands for.
TEST(GameScenario, ReadsTypedFieldsBlocksAndIncludes) {
    GameScenario s;
    std::string error;
    ASSERT_TRUE(s.parse("connect\n  send 10007 u8:1\non 12301   # the version\n  send 12302 u8:1\n"
                        "  delay 5\non 10013\n  send 10014 u32:now\n  close\n"
                        "on 10101\n  send 10102 u16:513 str:\"小 \\\"智\\\"\" u64:1 str:bare\n",
                        "t", ".", error))
        << error;
    ASSERT_EQ(s.onConnect.size(), 1u);
    ASSERT_EQ(s.onRequest.size(), 3u);
    // A block keeps its steps in file order, and a delay is a step like a send, so 12301 holds
    // two.
    EXPECT_EQ(s.onRequest[12301].size(), 2u);
    EXPECT_EQ(s.onRequest[10013][1].kind, GameScenario::Step::kClose);
    // A frame opens with five bytes: a two-byte length that counts itself, a zero byte and the
    // two-byte id, high byte first. Here 5 + 1 payload byte gives 6, and 12302 is 0x300E.
    EXPECT_EQ(GameScenario::frameOf(s.onRequest[12301][0], 0), (LoopbackGameServer::Bytes{0, 6, 0, 0x30, 0x0E, 1}));
    EXPECT_EQ(GameScenario::frameOf(s.onRequest[10013][0], 0x01020304),
              (LoopbackGameServer::Bytes{0, 9, 0, 0x27, 0x1E, 1, 2, 3, 4}));
    const LoopbackGameServer::Bytes role = GameScenario::frameOf(s.onRequest[10101][0], 0);
    const std::string text = "小 \"智\"";
    // The length byte is left 0 until the whole frame is known. 513 becomes 2, 1, and the quoted
    // text loses its backslashes and gets a two-byte count of UTF-8 bytes, 9 here, not of
    // characters.
    LoopbackGameServer::Bytes expected = {0, 0, 0, 0x27, 0x76, 2, 1, 0, static_cast<unsigned char>(text.size())};
    expected.insert(expected.end(), text.begin(), text.end());
    for (int i = 0; i < 7; ++i) expected.push_back(0);
    expected.push_back(1);
    for (unsigned char c : LoopbackGameServer::Bytes{0, 4, 'b', 'a', 'r', 'e'}) expected.push_back(c);
    // 5 header bytes, 2 for the u16, 2 + 9 for the text, 8 for the u64 and 2 + 4 for "bare" make
    // 32.
    expected[1] = static_cast<unsigned char>(expected.size());
    EXPECT_EQ(role, expected);

    // Signed fields in two's complement, at their widths.
    GameScenario sign;
    // The payload is 1 + 2 + 4 + 8 + 1 = 16 bytes, so the length is 21; -100 as an i32 ends in
    // 0x9C.
    ASSERT_TRUE(sign.parse("on 1\n  send 2 i8:-1 i16:-2 i32:-100 i64:-3 i8:127\n", "t", ".", error)) << error;
    EXPECT_EQ(GameScenario::frameOf(sign.onRequest[1][0], 0),
              (LoopbackGameServer::Bytes{0, 21, 0, 0, 2, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x9C, 0xFF, 0xFF, 0xFF, 0xFF,
                                         0xFF, 0xFF, 0xFF, 0xFD, 0x7F}));

    qxtest::TempDirs dirs;
    const std::string folder = dirs.writable();
    // The streams are temporaries, so both files are flushed and closed before load reads them.
    // The include gives a bare name, which has to be found beside road.txt.
    std::ofstream(folder + "/common.txt") << "on 1\n  send 2 u8:9\n";
    std::ofstream(folder + "/road.txt") << "include common.txt\non 3\n  send 4\n";
    GameScenario road;
    ASSERT_TRUE(road.load(folder + "/road.txt", error)) << error;
    // One id comes from the included file and one from road.txt itself.
    EXPECT_EQ(road.onRequest.size(), 2u);
}

TEST(GameScenario, RefusesFaultsWithFileAndLine) {
    const struct {
        const char* text;
        const char* fragment;
    } cases[] = {
        {"send 1\n", "t:1: a step outside"},
        {"on 1\n  send 2 u8:256\n", "t:2: \"256\" is not a u8 value"},
        {"on 1\n  send 2 u16:now\n", "not a u16 value"},
        {"on 70000\n", "is not a message id"},
        {"on 1\n  send 2 i9:1\n", "unknown field type"},
        {"on 1\n  send 2 i8:128\n", "\"128\" is not a i8 value"},
        {"on 1\n  send 2 i16:-32769\n", "is not a i16 value"},
        {"on 1\n  send 2 i32:1x\n", "is not a i32 value"},
        {"on 1\n  send 2 u8\n", "type:value"},
        {"on 1\n  send 2 str:\"open\n", "a quote is not closed"},
        {"include missing.txt\n", "cannot be read"},
        {"what\n", "cannot read"},
    };
    for (const auto& c : cases) {
        GameScenario s;
        std::string error;
        // The name "t" is what the error puts before the line number. The folder does not exist,
        // so the include case fails wherever the test is run from.
        EXPECT_FALSE(s.parse(c.text, "t", "/nonexistent", error)) << c.text;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

TEST(GameScenario, AnswersOverTheLoopbackServerWithTheClock) {
    GameScenario s;
    std::string error;
    // The two answers are 5 + 4 = 9 and 5 + 2 = 7 bytes long, which is where the 16 below comes
    // from.
    ASSERT_TRUE(s.parse("on 10013\n  send 10014 u32:now\n  send 10107 u16:5\n", "t", ".", error));
    LoopbackGameServer server;
    s.install(server);
    // A client of its own: the frames the stand-in sends back, as bytes.
    LoopbackGameServer::Bytes got;
    {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(server.port());
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        const unsigned char beat[] = {0, 5, 0, 0x27, 0x1D};
        ASSERT_EQ(::send(fd, beat, sizeof beat, 0), 5);
        unsigned char buf[64];
        // TCP keeps no message borders, so the two frames may arrive in one read or in several.
        while (got.size() < 16) {
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            got.insert(got.end(), buf, buf + n);
        }
        ::close(fd);
    }
    ASSERT_EQ(got.size(), 16u);
    // Bytes 5 to 8 are the first frame's payload; the second frame starts at byte 9.
    const unsigned int t = (got[5] << 24) | (got[6] << 16) | (got[7] << 8) | got[8];
    EXPECT_LE(static_cast<long>(std::time(nullptr)) - static_cast<long>(t), 5);
    EXPECT_EQ(LoopbackGameServer::Bytes(got.begin() + 9, got.end()), (LoopbackGameServer::Bytes{0, 7, 0, 0x27, 0x7B, 0, 5}));
}
