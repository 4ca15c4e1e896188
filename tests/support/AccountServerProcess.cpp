/*
 * Runs the server as a child process and talks to it over HTTP. The constructor does the whole
 * start: it reads the salts, spawns the binary with pipes on its stdin and stdout, and waits for
 * the line that names the port. A failed start leaves port_ at 0, which is what running() tests,
 * and control() then refuses every request. force(), forceSlow(), journal() and reset() all go
 * through control(). stop() ends the child and may be called more than once.
 */
#include "AccountServerProcess.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <curl/curl.h>
#include <fcntl.h>
#include <fstream>
#include <json/json.h>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "QX_HttpSettings.h"
#include "kite/services/SettingsStore.h"

// POSIX leaves the declaration of environ to the program that uses it.
extern char** environ;

namespace qxtest {

namespace {

// curl may call this several times for one reply, so the data is appended. Returning any other
// count than was handed in makes curl abort the transfer.
size_t collect(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

bool parse(const std::string& text, Json::Value& out) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    return reader->parse(text.data(), text.data() + text.size(), &out, &errors);
}

}  // namespace

AccountServerProcess::AccountServerProcess(const std::string& dataDir, const std::string& tlsCert,
                                           const std::string& tlsKey, const std::string& scenarioFile)
    : tls_(!tlsCert.empty()) {
    std::string data = dataDir.empty() ? std::string(QX_TEST_FIXTURES) + "/account_server" : dataDir;
    {
        // A missing or malformed file is no error here: the parse fails and both salts stay empty.
        std::ifstream in(data + "/settings.json");
        std::stringstream s;
        s << in.rdbuf();
        Json::Value v;
        if (parse(s.str(), v) && v.isObject()) {
            passwordSalt_ = v.get("password_salt", "").asString();
            loginKeySalt_ = v.get("loginkey_salt", "").asString();
        }
    }
    // The child reads from in[0] and writes to out[1]; this process keeps the other two ends.
    int in[2], out[2];
    if (pipe(in) != 0) return;
    if (pipe(out) != 0) {
        close(in[0]);
        close(in[1]);
        return;
    }
    // The child must not inherit our ends. If it held a copy of in[1], its stdin would never reach
    // end of file when this process dies, and --watch-stdin relies on that.
    fcntl(in[1], F_SETFD, FD_CLOEXEC);
    fcntl(out[0], F_SETFD, FD_CLOEXEC);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    std::string binary = QX_ACCOUNT_SERVER;
    std::vector<std::string> args = {binary, "--data", data, "--control", "--watch-stdin", "--idle-seconds", "60"};
    if (tls_) args.insert(args.end(), {"--tls-cert", tlsCert, "--tls-key", tlsKey});
    if (!scenarioFile.empty()) args.insert(args.end(), {"--scenario", scenarioFile});
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must not change from here until the
    // spawn. envText and envp below follow the same rule.
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    // The stand-in is a test tool, not the code under test: in a ThreadSanitizer build it runs with reports
    // off, since cpp-httplib's own (uninstrumented) thread pool shows up as false races there.
    std::vector<std::string> envText;
    // The inherited TSAN_OPTIONS is left out, so that the entry added below is the only one. 13 is
    // the length of the name with its equals sign.
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "TSAN_OPTIONS=", 13) != 0) envText.emplace_back(*e);
    envText.emplace_back("TSAN_OPTIONS=report_bugs=0");
    std::vector<char*> envp;
    for (std::string& e : envText) envp.push_back(&e[0]);
    envp.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn returns the error number itself. Some systems report a binary that can't be run
    // only by the child's early exit, which the read loop below sees as end of file.
    int rc = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // Our copies of the child's ends are closed: with out[1] still open here, read() would not
    // report end of file after the child exits.
    close(in[0]);
    close(out[1]);
    if (rc != 0) {
        close(in[1]);
        close(out[0]);
        return;
    }
    // Both are stored before the wait for the port, so that stop() can clean up if no port
    // arrives.
    pid_ = pid;
    stdinFd_ = in[1];
    // The first line names the port.
    std::string line;
    // The line may arrive in several reads, so text is gathered until a newline. Polling in steps
    // of 100 ms keeps the 20 second limit in force even when the child prints nothing.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buf[128];
        ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        line.append(buf, static_cast<size_t>(n));
    }
    close(out[0]);
    // The port follows the last colon, and atoi stops at the newline: a line ending in ":43210"
    // gives 43210.
    size_t colon = line.rfind(':');
    if (colon != std::string::npos) port_ = std::atoi(line.c_str() + colon + 1);
    // Covers a timeout, an early exit and a line without a usable port alike.
    if (port_ <= 0) stop();
}

AccountServerProcess::~AccountServerProcess() { stop(); }

std::string AccountServerProcess::base() const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + "/";
}

void AccountServerProcess::useAsSettings() const {
    // Call this after the fixture's SetUp in each case, since that empties the store.
    kite::SettingsStore* s = kite::SettingsStore::getInstance();
    s->setStringForKey(QX_HttpSettings::kAccountServer, accountBase());
    s->setStringForKey(QX_HttpSettings::kNoticeServer, noticeBase());
    s->setStringForKey(QX_HttpSettings::kLoadingNotice, noticeBase() + "loading_notice");
    s->setStringForKey(QX_HttpSettings::kPasswordSalt, passwordSalt_);
    s->setStringForKey(QX_HttpSettings::kLoginKeySalt, loginKeySalt_);
}

bool AccountServerProcess::control(const std::string& method, const std::string& path, const std::string& body,
                                   std::string* reply) const {
    if (!running()) return false;
    CURL* e = curl_easy_init();
    if (!e) return false;
    std::string url = base() + path;
    std::string received;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    // Keeps curl from using signals for its timeouts, which is unsuitable in a process with
    // several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT, 10L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &received);
    if (tls_) {
        // The test's own certificate: the control path does not check it.
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 0L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 0L);
    }
    // Any other method is sent as a GET, and body is then ignored.
    if (method == "POST") {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The explicit size lets a body contain zero bytes. curl does not copy the data, so body
        // must live until the transfer ends.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, body.c_str());
    }
    CURLcode rc = curl_easy_perform(e);
    long status = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(e);
    // The reply is handed over even on failure, so a caller must check the result first.
    if (reply) *reply = received;
    return rc == CURLE_OK && status == 200;
}

bool AccountServerProcess::force(const std::string& path, int status, const std::string& body, int delayMs,
                                 bool drop, int times) {
    Json::Value rule;
    rule["path"] = path;
    rule["status"] = status;
    rule["body"] = body;
    rule["delay_ms"] = delayMs;
    rule["drop"] = drop;
    rule["times"] = times;
    Json::StreamWriterBuilder w;
    // The path has no leading slash because base() already ends in one.
    return control("POST", "_control/scenario", Json::writeString(w, rule), nullptr);
}

bool AccountServerProcess::forceSlow(const std::string& path, const std::string& body, int chunkBytes, int chunkMs,
                                     int stallAfter) {
    // This rule carries no times entry, so how many replies it covers is up to the server.
    Json::Value rule;
    rule["path"] = path;
    rule["status"] = 200;
    rule["body"] = body;
    rule["chunk_bytes"] = chunkBytes;
    rule["chunk_ms"] = chunkMs;
    rule["stall_after"] = stallAfter;
    Json::StreamWriterBuilder w;
    return control("POST", "_control/scenario", Json::writeString(w, rule), nullptr);
}

std::vector<AccountServerProcess::Entry> AccountServerProcess::journal() const {
    std::vector<Entry> out;
    std::string text;
    Json::Value v;
    // A failed request also gives an empty list, so an empty journal alone does not prove that
    // nothing was sent.
    if (!control("GET", "_control/journal", "", &text) || !parse(text, v) || !v.isArray()) return out;
    for (const Json::Value& e : v) {
        Entry entry;
        entry.method = e.get("method", "").asString();
        entry.path = e.get("path", "").asString();
        entry.query = e.get("query", "").asString();
        entry.body = e.get("body", "").asString();
        out.push_back(entry);
    }
    return out;
}

bool AccountServerProcess::reset() { return control("POST", "_control/reset", "", nullptr); }

void AccountServerProcess::stop() {
    if (stdinFd_ >= 0) {
        close(stdinFd_);
        stdinFd_ = -1;
    }
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        // Waits for the child to end and reaps it, so no zombie stays behind. Clearing pid_ then
        // keeps a second stop() from signalling a reused process id.
        waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    port_ = 0;
}

}  // namespace qxtest
