// The engine's HTTP client against the account server stand-in: callbacks on the
// main thread on a later frame, one callback per request, targets kept alive,
// failures of the transport, and a client destroyed while requests are in flight.
#include "kite/services/HttpClient.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "AccountServerTest.h"
#include "EngineFixture.h"
#include "TempDirs.h"
#include "kite/base/Log.h"
#include "kite/services/FileSystem.h"

namespace {

using kite::HttpClient;
using kite::HttpRequest;
using kite::HttpResponse;

struct Seen {
    bool called = false;
    // Starts at -1 because 0 is a real outcome here, the status of a transport failure. A record
    // no callback touched can't pass for a failed request.
    long status = -1;
    bool succeed = false;
    std::string body;
    std::string tag;
    // Keeps the default id, which stands for no thread, until a callback fills it, so a comparison
    // with the main thread's id can't pass by accident.
    std::thread::id thread;
    unsigned long long frame = 0;
    // For comparing addresses only. The request may already be freed when a test looks at it, so
    // it must not be dereferenced.
    HttpRequest* request = nullptr;
};

// A callback target that records what reached it.
class Receiver : public kite::Object {
public:
    // Without an outside record the receiver writes to its own, which dies with it. A test that
    // reads the result after releasing the receiver has to pass a Seen that outlives it.
    explicit Receiver(Seen* out = nullptr) : out_(out ? out : &own_) {}
    // Copies the values out during the call, so nothing read later depends on the response object.
    // It leaves thread and frame at their defaults; the lambda made by request() fills those.
    void onReply(HttpClient*, HttpResponse* response) {
        Seen& seen = *out_;
        seen.called = true;
        seen.status = response->status();
        seen.succeed = response->isSucceed();
        seen.body = response->body();
        seen.tag = response->tag();
        seen.request = response->request();
    }

private:
    Seen own_;
    Seen* out_;
};

class HttpClientTest : public qxtest::AccountServerTest {
protected:
    // The client is a singleton, and TransportFailuresGiveStatusZeroAndNoBody lowers its timeout,
    // so both timeouts are set again before each test. The server is reset too, since several
    // tests count the journal from zero.
    void SetUp() override {
        FramePumpTest::SetUp();
        ASSERT_TRUE(server_->running());
        ASSERT_TRUE(server_->reset());
        client()->setConnectTimeout(2);
        client()->setTimeout(5);
    }

    // Asks for the instance on each call instead of keeping it, because one test destroys the
    // client and goes on with a new one. Being static, it can also be called from lambdas that
    // capture nothing.
    static HttpClient* client() { return HttpClient::getInstance(); }

    // The callback keeps the bare seen pointer and this, so the record must live until the reply
    // has been delivered or the client destroyed. The request isn't released by the caller: it
    // goes away when the autorelease pool drains and the client has let go of it.
    HttpRequest* request(const std::string& url, Seen* seen, const std::string& tag = "test") {
        HttpRequest* r = HttpRequest::create();
        r->setUrl(url);
        r->setTag(tag);
        r->setCallback([seen, this](HttpClient*, HttpResponse* response) {
            seen->called = true;
            seen->status = response->status();
            seen->succeed = response->isSucceed();
            seen->body = response->body();
            seen->tag = response->tag();
            seen->thread = std::this_thread::get_id();
            seen->frame = director()->frameCount();
            seen->request = response->request();
        });
        return r;
    }

    // The condition never holds, so this runs frames for the whole time. It serves to show that
    // something does not happen.
    void pumpFor(double seconds) {
        pumpUntil([] { return false; }, seconds);
    }

    // Finds a port that refuses connections: binding to port 0 lets the system pick a free one,
    // getsockname tells which, and closing the socket leaves it without a listener. If the bind or
    // the query fails it falls back to port 1.
    static int refusedPort() {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        socklen_t len = sizeof a;
        if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
            close(fd);
            return 1;
        }
        // The socket address holds the port in network byte order, while the URL needs the plain
        // number.
        int port = ntohs(a.sin_port);
        close(fd);  // nothing listens there now
        return port;
    }

};


TEST_F(HttpClientTest, RepliesArriveOnTheMainThreadOnALaterFrame) {
    Seen seen;
    unsigned long long sentAt = director()->frameCount();
    client()->send(request(server_->noticeBase() + "notice?type=1", &seen, "request server notice"));
    // Checked right after send(), before any frame, so a client that called back from inside
    // send() would fail here.
    EXPECT_FALSE(seen.called);
    // Without frames nothing is delivered, however long the worker has had.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(seen.called);
    ASSERT_TRUE(pumpUntil([&] { return seen.called; }));
    EXPECT_EQ(seen.thread, std::this_thread::get_id());
    // The frame number must have grown since the send: delivery belongs to a later frame, not to
    // the one that sent.
    EXPECT_GT(seen.frame, sentAt);
    EXPECT_EQ(seen.status, 200);
    EXPECT_TRUE(seen.succeed);
    EXPECT_EQ(seen.tag, "request server notice");
    EXPECT_NE(seen.body.find("notice"), std::string::npos);
    EXPECT_EQ(client()->inFlightCount(), 0u);
}

TEST_F(HttpClientTest, ThreeRequestsWithOneTagReachTheirOwnCallbacks) {
    // The first request is held longest and the third not at all, so replies can come back in the
    // reverse order of sending. With one shared tag, matching by tag or by order of arrival would
    // mix up the callbacks.
    ASSERT_TRUE(server_->force("/account/one", 200, "first", 300));
    ASSERT_TRUE(server_->force("/account/two", 200, "second", 100));
    ASSERT_TRUE(server_->force("/account/three", 201, "third"));
    Seen a, b, c;
    HttpRequest* ra = request(server_->accountBase() + "one", &a, "get server list");
    HttpRequest* rb = request(server_->accountBase() + "two", &b, "get server list");
    HttpRequest* rc = request(server_->accountBase() + "three", &c, "get server list");
    client()->send(ra);
    client()->send(rb);
    client()->send(rc);
    // No frame has run since the sends, so all three must still count even if a reply is already
    // back. A request leaves the count when it is delivered, not when the worker is done.
    EXPECT_EQ(client()->inFlightCount(), 3u);
    ASSERT_TRUE(pumpUntil([&] { return a.called && b.called && c.called; }));
    EXPECT_EQ(a.body, "first");
    // The response must point to the very request that was sent. Only this tells the three apart,
    // as their tags are equal.
    EXPECT_EQ(a.request, ra);
    EXPECT_EQ(b.body, "second");
    EXPECT_EQ(b.request, rb);
    EXPECT_EQ(c.body, "third");
    EXPECT_EQ(c.status, 201);
    EXPECT_TRUE(c.succeed);
}

TEST_F(HttpClientTest, ATargetLivesUntilItsCallback) {
    Seen seen;
    Receiver* target = new Receiver(&seen);
    kite::WeakRef<Receiver> weak(target);
    HttpRequest* r = HttpRequest::create();
    r->setUrl(server_->accountBase() + "select?accid=1&serverID=2");
    r->setTag("send serverid");
    r->setCallback(target, KITE_HTTP_CALL(Receiver::onReply));
    kite::WeakRef<HttpRequest> weakRequest(r);
    client()->send(r);
    target->release();  // the client holds the only reference now
    // Drops the pool's reference to the request, so from here on only the client can keep the
    // request alive.
    kite::AutoreleasePool::drain();
    ASSERT_TRUE(weak.alive());
    ASSERT_TRUE(weakRequest.alive());
    // Steps by hand instead of using pumpUntil, because the target has to be checked before every
    // frame and not just at the end. The short sleep gives the worker time between frames.
    while (!seen.called) {
        ASSERT_TRUE(weak.alive());  // alive on every frame until its callback ran
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(seen.status, 200);
    EXPECT_EQ(seen.body, "{\"result\":0}");
    // References handed to the pool during delivery end here. Before the drain, the two checks
    // below could still find living objects.
    kite::AutoreleasePool::drain();
    EXPECT_FALSE(weak.alive());
    EXPECT_FALSE(weakRequest.alive());
}

// The request holds its target weakly until send(): a target that died before
// the request went out gets no callback (and is not touched), though the
// request still goes out and leaves the in-flight list.
TEST_F(HttpClientTest, ATargetThatDiedBeforeSendGetsNoCallback) {
    Seen seen;
    Receiver* target = new Receiver(&seen);
    kite::WeakRef<Receiver> weak(target);
    HttpRequest* r = HttpRequest::create();
    r->setUrl(server_->accountBase() + "select?accid=1&serverID=2");
    r->setCallback(target, KITE_HTTP_CALL(Receiver::onReply));
    EXPECT_EQ(r->target(), target);
    // The count of 1 is the test's own reference from new. If setCallback retained the target, the
    // release below would not destroy it and the rest of the test would prove nothing.
    EXPECT_EQ(target->retainCount(), 1u);  // not retained by the request
    target->release();
    ASSERT_FALSE(weak.alive());
    EXPECT_EQ(r->target(), nullptr);
    client()->send(r);
    // No callback will come to wait for, so the empty in-flight list is the sign that the request
    // is finished.
    ASSERT_TRUE(pumpUntil([] { return client()->inFlightCount() == 0; }));
    EXPECT_FALSE(seen.called);
    // SetUp emptied the journal, so the single entry is this request: it reached the server
    // although its target was gone.
    EXPECT_EQ(server_->journal().size(), 1u);
}

TEST_F(HttpClientTest, TransportFailuresGiveStatusZeroAndNoBody) {
    struct Case {
        const char* name;
        std::string url;
    };
    // The reply is held for 4000 ms, which fits into the fixture's 5 second timeout. Only with the
    // timeout lowered to 1 second does this case fail as meant.
    ASSERT_TRUE(server_->force("/account/stalled", 200, "{}", 4000));
    // The forced reply has status 200 and a body, so the expected status 0 and empty body show
    // that nothing of a broken-off reply gets through.
    ASSERT_TRUE(server_->force("/account/dropped", 200, "{\"result\":0}", 0, true));
    client()->setTimeout(1);
    std::vector<Case> cases = {
        {"refused port", "http://127.0.0.1:" + std::to_string(refusedPort()) + "/account/server_list"},
        {"stalled server", server_->accountBase() + "stalled"},
        {"dropped connection", server_->accountBase() + "dropped"},
        {"no address", ""},
        {"not http", "file:///etc/hostname"},
    };
    // Sized once before the first send, because each callback holds a pointer to its element.
    // Growing the vector later would move the elements and leave those pointers dangling.
    std::vector<Seen> seen(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) client()->send(request(cases[i].url, &seen[i]));
    ASSERT_TRUE(pumpUntil([&] {
        for (const Seen& s : seen)
            if (!s.called) return false;
        return true;
    }));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(seen[i].status, 0);
        EXPECT_FALSE(seen[i].succeed);
        EXPECT_EQ(seen[i].body, "");
    }
}

TEST_F(HttpClientTest, AnErrorStatusKeepsItsBodyAndAnOversizedBodyFails) {
    ASSERT_TRUE(server_->force("/account/error", 500, "<html>error page</html>"));
    ASSERT_TRUE(server_->force("/account/big", 200, std::string(5000, 'x')));
    // The limit lies between the two replies: the short error page passes, while the 5000 bytes of
    // the other exceed 4096. Going over the limit counts as a transport failure, with status 0 and
    // no partial body.
    client()->setMaxBodySize(4096);
    Seen error, big;
    client()->send(request(server_->accountBase() + "error", &error));
    client()->send(request(server_->accountBase() + "big", &big));
    ASSERT_TRUE(pumpUntil([&] { return error.called && big.called; }));
    EXPECT_EQ(error.status, 500);
    // The server did answer, so status and body are kept, yet a 500 is still no success. Callers
    // must not take a non-empty body as a sign of success.
    EXPECT_FALSE(error.succeed);
    EXPECT_EQ(error.body, "<html>error page</html>");
    EXPECT_EQ(big.status, 0);
    EXPECT_EQ(big.body, "");
}

TEST_F(HttpClientTest, PostSendsItsFormBody) {
    Seen seen;
    HttpRequest* r = request(server_->accountBase() + "create/", &seen, "acc create");
    r->setMethod(HttpRequest::Method::Post);
    r->setBody("account=a&password=b");
    client()->send(r);
    ASSERT_TRUE(pumpUntil([&] { return seen.called; }));
    auto journal = server_->journal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].method, "POST");
    // The trailing slash of the address must survive the trip, so the path is compared in full.
    EXPECT_EQ(journal[0].path, "/account/create/");
    EXPECT_EQ(journal[0].body, "account=a&password=b");
}

TEST_F(HttpClientTest, DestroyingMidFlightReturnsAtOnceAndRunsNoCallback) {
    ASSERT_TRUE(server_->force("/account/slow", 200, "{}", 1500, false, 0));
    Receiver* target = new Receiver();
    kite::WeakRef<Receiver> weak(target);
    // Has its full size before the sends, since the callbacks point into it. It also outlives the
    // pumping below, so a late callback would be seen instead of writing to freed memory.
    std::vector<Seen> seen(3);
    for (Seen& s : seen) client()->send(request(server_->accountBase() + "slow", &s));
    HttpRequest* r = HttpRequest::create();
    r->setUrl(server_->accountBase() + "slow");
    r->setCallback(target, KITE_HTTP_CALL(Receiver::onReply));
    client()->send(r);
    target->release();
    // Lets the worker get the requests under way. About 1400 ms of the server's 1500 ms delay are
    // then left, so a destroy that waited for the replies would break the 500 ms limit.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    auto before = std::chrono::steady_clock::now();
    HttpClient::destroyInstance();
    auto took = std::chrono::steady_clock::now() - before;
    EXPECT_LT(took, std::chrono::milliseconds(500));  // far below the server's delay
    kite::AutoreleasePool::drain();
    EXPECT_FALSE(weak.alive());  // released with the dropped callbacks

    // Two seconds reach past the server's 1500 ms delay, so a reply that was still going to be
    // delivered would show up in this time.
    pumpFor(2.0);
    for (const Seen& s : seen) EXPECT_FALSE(s.called);
    // A new client works as before.
    ASSERT_TRUE(server_->reset());
    Seen after;
    client()->send(request(server_->noticeBase() + "notice?type=1", &after));
    ASSERT_TRUE(pumpUntil([&] { return after.called; }));
    EXPECT_EQ(after.status, 200);
}

TEST_F(HttpClientTest, ACallbackMaySendTheNextRequest) {
    Seen second;
    bool firstDone = false;
    HttpRequest* first = HttpRequest::create();
    first->setUrl(server_->accountBase() + "select?accid=1&serverID=1");
    // Captures the locals by reference, which holds because the test pumps until the second reply
    // is in. Sending from inside a callback changes the client's list of requests while it is
    // delivering, and that must work.
    first->setCallback([&](HttpClient* c, HttpResponse*) {
        firstDone = true;
        c->send(request(server_->noticeBase() + "notice?type=1", &second));
    });
    client()->send(first);
    ASSERT_TRUE(pumpUntil([&] { return second.called; }));
    EXPECT_TRUE(firstDone);
    EXPECT_EQ(second.status, 200);
}

TEST_F(HttpClientTest, AScenarioFileForcesRepliesFromTheStart) {
    qxtest::TempDirs dirs;
    const std::string file = dirs.writable() + "scenario.json";
    ASSERT_TRUE(kite::FileSystem::writeFile(
        file, "[{\"path\": \"/account/server_list\", \"status\": 418, \"body\": \"{not json\", \"times\": 0}]"));
    // The scenario file is read by this separate server, so the replies are forced without a call
    // to force(). The fixture's own server plays no part here.
    qxtest::AccountServerProcess scripted(std::string(), std::string(), std::string(), file);
    ASSERT_TRUE(scripted.running());
    Seen a, b;
    client()->send(request(scripted.accountBase() + "server_list?srctype=68&version=1", &a));
    client()->send(request(scripted.accountBase() + "server_list?srctype=68&version=1", &b));
    ASSERT_TRUE(pumpUntil([&] { return a.called && b.called; }));
    EXPECT_EQ(a.status, 418);
    // The body is broken JSON on purpose: the client hands it on as received and does not parse
    // it. The second request gets the same reply, so the entry is not used up by the first.
    EXPECT_EQ(a.body, "{not json");
    EXPECT_EQ(b.status, 418);
    EXPECT_EQ(scripted.journal().size(), 2u);
}

TEST_F(HttpClientTest, HttpsChecksTheServerCertificate) {
    // A certificate of the test's own for 127.0.0.1, unknown to the system.
    qxtest::TempDirs dirs;
    const std::string cert = dirs.writable() + "cert.pem", key = dirs.writable() + "key.pem";
    // The key is left without a passphrase, so no prompt can stop the command or the server. The
    // address is given as an IP subjectAltName because certificate checks for an IP address look
    // there. The test needs the openssl tool on the path.
    const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                                "-addext subjectAltName=IP:127.0.0.1 -keyout '" + key + "' -out '" + cert +
                                "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    qxtest::AccountServerProcess tls(std::string(), cert, key);
    ASSERT_TRUE(tls.running());
    Seen refused, trusted;
    client()->send(request(tls.noticeBase() + "notice?type=1", &refused));
    // Waits for the refusal before the CA file is set, so the first request surely runs under the
    // system's certificates alone.
    ASSERT_TRUE(pumpUntil([&] { return refused.called; }));
    EXPECT_EQ(refused.status, 0);
    EXPECT_FALSE(refused.succeed);
    // A self-signed certificate is its own issuer, so the same file can serve as the CA file.
    // Nothing else changes between the two requests, so the changed outcome comes from this call.
    client()->setCaFile(cert);
    client()->send(request(tls.noticeBase() + "notice?type=1", &trusted));
    ASSERT_TRUE(pumpUntil([&] { return trusted.called; }));
    EXPECT_EQ(trusted.status, 200);
    EXPECT_NE(trusted.body.find("notice"), std::string::npos);
}

TEST_F(HttpClientTest, NoLogLineCarriesTheAddressQueryOrBody) {
    const std::string secret = "s3cr3tKEY";
    kite::LogCapture capture;
    Seen ok, refused, cut;
    ASSERT_TRUE(server_->force("/account/cut", 200, "x", 0, true));
    // The three requests end in three ways: answered, refused and cut off. Each has the key in its
    // query, and this one also in its form body, so both places are covered.
    HttpRequest* post = request(server_->accountBase() + "create/?loginkey=" + secret, &ok, "acc create");
    post->setMethod(HttpRequest::Method::Post);
    post->setBody("password=" + secret);
    client()->send(post);
    client()->send(request("http://127.0.0.1:" + std::to_string(refusedPort()) + "/x?loginkey=" + secret, &refused,
                           "get server list"));
    client()->send(request(server_->accountBase() + "cut?loginkey=" + secret, &cut, "guest login"));
    ASSERT_TRUE(pumpUntil([&] { return ok.called && refused.called && cut.called; }));
    EXPECT_GT(capture.count(), 0u);  // the failures are logged, by tag
    EXPECT_TRUE(capture.hasFragment("get server list"));
    // Looks at every captured line, not just those of the failures. The host and the path are
    // searched for as well as the key, so a line that drops only the query still fails.
    for (const std::string& line : capture.texts()) {
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
        EXPECT_EQ(line.find("127.0.0.1"), std::string::npos) << line;
        EXPECT_EQ(line.find("/account/"), std::string::npos) << line;
    }
}

}  // namespace
