// The account and notice server stand-in (tools/account_server) for tests: a
// real HTTP server in its own process on 127.0.0.1, an ephemeral port.
//
//     AccountServerProcess server;              // the fixture data folder
//     ASSERT_TRUE(server.running());
//     server.useAsSettings();                   // addresses and salts into the settings store
//     server.force("/account/server_list", 500, "oops");
//     ... send, step frames ...
//     auto journal = server.journal();          // every request it served
//
// The process stops in the destructor; it also stops by itself when the test
// process dies (its stdin closes) or after an idle minute.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace qxtest {

class AccountServerProcess {
public:
    struct Entry {
        std::string method;
        std::string path;
        std::string query;
        std::string body;
    };

    // The fixture data folder (tests/fixtures/account_server) unless given; https
    // with a certificate and its key; forced replies from a scenario file at start.
    explicit AccountServerProcess(const std::string& dataDir = std::string(), const std::string& tlsCert = std::string(),
                                  const std::string& tlsKey = std::string(),
                                  const std::string& scenarioFile = std::string());
    ~AccountServerProcess();
    AccountServerProcess(const AccountServerProcess&) = delete;
    AccountServerProcess& operator=(const AccountServerProcess&) = delete;

    bool running() const { return port_ > 0; }
    int port() const { return port_; }
    // "http://127.0.0.1:<port>/" ("https://..." with a certificate)
    std::string base() const;
    std::string accountBase() const { return base() + "account/"; }
    std::string noticeBase() const { return base() + "notice/"; }

    // Puts the addresses and the data folder's salts into the settings store.
    void useAsSettings() const;
    const std::string& passwordSalt() const { return passwordSalt_; }
    const std::string& loginKeySalt() const { return loginKeySalt_; }

    // Forces the next `times` replies (0: all) for a path.
    bool force(const std::string& path, int status, const std::string& body, int delayMs = 0, bool drop = false,
               int times = 1);
    // Forces a slow 200 reply for a path: the body chunkBytes bytes every
    // chunkMs ms, silent (the connection held) after stallAfter bytes (-1: never).
    bool forceSlow(const std::string& path, const std::string& body, int chunkBytes, int chunkMs, int stallAfter = -1);
    std::vector<Entry> journal() const;
    // Drops forced replies and the journal.
    bool reset();
    void stop();

private:
    bool control(const std::string& method, const std::string& path, const std::string& body,
                 std::string* reply) const;

    pid_t pid_ = -1;
    int stdinFd_ = -1;
    int port_ = 0;
    bool tls_ = false;
    std::string passwordSalt_;
    std::string loginKeySalt_;
};

}  // namespace qxtest
