/*
 * Turns scenario text into steps, and steps into scripts for the loopback server. Text goes
 * through load and parse, which cuts each line into words, checks numbers and typed fields, and
 * fills onConnect and onRequest. Later install passes those lists through scriptOf, whose send
 * steps call frameOf when their frame is made. Parsing writes straight into the object, so a
 * failed parse can leave some blocks filled, and install belongs after a parse that returned true.
 */
#include "GameScenario.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include "QX_MsgBuffer.h"

namespace {

// Only a failed open returns false. An empty file gives empty text and true, which parse accepts
// as a scenario without blocks.
bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// The result is joined with "/" again in parse. "a/b.txt" gives "a", "b.txt" gives ".", and
// "/b.txt" gives an empty string, so the join still starts at the root.
std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Splits a line into words: blanks separate, double quotes group (with \" and
// \\), "#" outside quotes ends the line. False on an unclosed quote.
bool words(const std::string& line, std::vector<std::string>& out) {
    out.clear();
    std::string word;
    bool inWord = false, quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char ch = line[i];
        if (quoted) {
            // A backslash before any other character stays in the text as it is, so "a\n" in
            // quotes is three characters, not a line break.
            if (ch == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                word += line[++i];
            } else if (ch == '"') {
                quoted = false;
            } else {
                word += ch;
            }
            continue;
        }
        if (ch == '#') break;
        // Counting '\r' as a blank lets files with CRLF line ends parse, since getline strips only
        // the '\n'.
        if (ch == ' ' || ch == '\t' || ch == '\r') {
            if (inWord) out.push_back(word);
            word.clear();
            inWord = false;
            continue;
        }
        // A quote may open inside a word: str:"a b" becomes the single word str:a b, which field
        // can then split at its colon.
        if (ch == '"') quoted = true;
        else word += ch;
        // Set for the opening quote too, so "" yields an empty word instead of vanishing.
        inWord = true;
    }
    if (quoted) return false;
    if (inWord) out.push_back(word);
    return true;
}

// Accepts plain decimal digits up to max and leaves out untouched on failure. The digit check
// comes first because strtoull would also take leading blanks and a sign, turning "-1" into a huge
// value. Twenty digits is the length of the largest 64-bit value; a larger number of that length
// is caught through errno.
bool number(const std::string& text, unsigned long long max, unsigned long long& out) {
    if (text.empty() || text.size() > 20) return false;
    for (char ch : text)
        if (ch < '0' || ch > '9') return false;
    // strtoull sets errno on overflow but never clears it, so an old error would otherwise reject
    // a good number.
    errno = 0;
    char* end = nullptr;
    unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v > max) return false;
    out = v;
    return true;
}

// Fills f from one type:value word, or sets why and returns false. It expects a fresh Field,
// because it assigns only the members its type needs. The split is at the first colon, so str:a:b
// carries the text "a:b".
bool field(const std::string& word, GameScenario::Field& f, std::string& why) {
    size_t colon = word.find(':');
    if (colon == std::string::npos) {
        why = "a field is type:value, not \"" + word + "\"";
        return false;
    }
    const std::string type = word.substr(0, colon), value = word.substr(colon + 1);
    static const struct {
        const char* name;
        GameScenario::Field::Type type;
        unsigned long long max;
    } kTypes[] = {{"u8", GameScenario::Field::kU8, 0xFFull},
                  {"u16", GameScenario::Field::kU16, 0xFFFFull},
                  {"u32", GameScenario::Field::kU32, 0xFFFFFFFFull},
                  {"u64", GameScenario::Field::kU64, ~0ull}};
    if (type == "str") {
        f.type = GameScenario::Field::kStr;
        f.text = value;
        if (f.text.size() > 65535) {
            why = "a text longer than 65535 bytes";
            return false;
        }
        return true;
    }
    // Signed fields: the same widths, written in two's complement.
    static const struct {
        const char* name;
        GameScenario::Field::Type type;
        int bits;
    } kSigned[] = {{"i8", GameScenario::Field::kU8, 8},
                   {"i16", GameScenario::Field::kU16, 16},
                   {"i32", GameScenario::Field::kU32, 32},
                   {"i64", GameScenario::Field::kU64, 64}};
    for (const auto& t : kSigned) {
        if (type != t.name) continue;
        errno = 0;
        char* end = nullptr;
        const long long v = std::strtoll(value.c_str(), &end, 10);
        // The 64-bit case is separate because shifting 1ll to the sign bit and negating or
        // decrementing it would overflow. For i8 the range works out as -128 to 127.
        const long long lo = t.bits == 64 ? LLONG_MIN : -(1ll << (t.bits - 1));
        const long long hi = t.bits == 64 ? LLONG_MAX : (1ll << (t.bits - 1)) - 1;
        if (value.empty() || errno != 0 || end == nullptr || *end != '\0' || v < lo || v > hi) {
            why = "\"" + value + "\" is not a " + type + " value";
            return false;
        }
        f.type = t.type;
        // Masking keeps the low bits, so i8:-1 is stored as 255 under kU8 and frameOf needs no
        // signed cases. A 64-bit shift would be undefined, hence the plain cast for i64.
        f.number = t.bits == 64 ? static_cast<unsigned long long>(v)
                                : static_cast<unsigned long long>(v) & ((1ull << t.bits) - 1);
        return true;
    }
    for (const auto& t : kTypes) {
        if (type != t.name) continue;
        f.type = t.type;
        // Only the two wider types take the clock. For u8 and u16 the word "now" falls through to
        // number and is rejected as not being digits.
        if (value == "now" && (t.type == GameScenario::Field::kU32 || t.type == GameScenario::Field::kU64)) {
            f.now = true;
            return true;
        }
        if (!number(value, t.max, f.number)) {
            why = "\"" + value + "\" is not a " + type + " value";
            return false;
        }
        return true;
    }
    why = "unknown field type \"" + type + "\"";
    return false;
}

}  // namespace

bool GameScenario::load(const std::string& path, std::string& error) {
    std::string text;
    if (!readFile(path, text)) {
        error = path + ": cannot be read";
        return false;
    }
    return parse(text, path, folderOf(path), error);
}

bool GameScenario::parse(const std::string& text, const std::string& name, const std::string& folder,
                         std::string& error, int depth) {
    // The top file has depth 0, so eight levels of include are allowed. This also ends a file that
    // includes itself.
    if (depth > 8) {
        error = name + ": includes nested too deep";
        return false;
    }
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    // The list that the next step joins, or null outside a block. It may point into onRequest,
    // where std::map keeps elements in place while other ids are added.
    Steps* block = nullptr;
    std::vector<std::string> w;
    auto fail = [&](const std::string& why) {
        error = name + ":" + std::to_string(lineNo) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (!words(line, w)) return fail("a quote is not closed");
        if (w.empty()) continue;
        const std::string& cmd = w[0];
        unsigned long long v = 0;
        if (cmd == "include" && w.size() == 2) {
            std::string path = w[1][0] == '/' ? w[1] : folder + "/" + w[1];
            std::string sub;
            if (!readFile(path, sub)) return fail(path + " cannot be read");
            // The nested call has already put its own file and line into error, so fail must not
            // overwrite it here.
            if (!parse(sub, path, folderOf(path), error, depth + 1)) return false;
            // The included file may have opened or replaced blocks, so steps after an include need
            // a new connect or on line.
            block = nullptr;
        } else if (cmd == "connect" && w.size() == 1) {
            onConnect.clear();
            block = &onConnect;
        } else if (cmd == "on" && w.size() == 2) {
            if (!number(w[1], 0xFFFF, v)) return fail("\"" + w[1] + "\" is not a message id");
            // The entry exists even if no step follows, so main counts that id as answered.
            block = &onRequest[static_cast<unsigned short>(v)];
            block->clear();
        } else if (cmd == "send" && w.size() >= 2) {
            if (block == nullptr) return fail("a step outside a connect or on block");
            if (!number(w[1], 0xFFFF, v)) return fail("\"" + w[1] + "\" is not a message id");
            Step s;
            s.kind = Step::kSend;
            s.id = static_cast<unsigned short>(v);
            for (size_t i = 2; i < w.size(); ++i) {
                Field f;
                std::string why;
                if (!field(w[i], f, why)) return fail(why);
                s.fields.push_back(f);
            }
            // Added only once every field has been read, so a bad field never leaves a partial
            // step in the block.
            block->push_back(s);
        } else if (cmd == "delay" && w.size() == 2) {
            if (block == nullptr) return fail("a step outside a connect or on block");
            if (!number(w[1], 600000, v)) return fail("\"" + w[1] + "\" is not a delay in milliseconds");
            Step s;
            s.kind = Step::kDelay;
            s.ms = static_cast<int>(v);
            block->push_back(s);
        } else if (cmd == "close" && w.size() == 1) {
            if (block == nullptr) return fail("a step outside a connect or on block");
            Step s;
            s.kind = Step::kClose;
            block->push_back(s);
        } else {
            // Known commands with the wrong number of words end here as well, such as "close 5" or
            // a bare "send".
            return fail("cannot read \"" + line + "\"");
        }
    }
    return true;
}

LoopbackGameServer::Bytes GameScenario::frameOf(const Step& step, unsigned long long nowSeconds) {
    return LoopbackGameServer::message(step.id, [&](QX_MsgBuffer& b) {
        for (const Field& f : step.fields) {
            // The casts below lose nothing for parsed numbers, since field has already held each
            // one to its type's width.
            unsigned long long n = f.now ? nowSeconds : f.number;
            switch (f.type) {
                case Field::kU8: b.writeU8(static_cast<unsigned char>(n)); break;
                case Field::kU16: b.writeU16(static_cast<unsigned short>(n)); break;
                case Field::kU32: b.writeU32(static_cast<unsigned int>(n)); break;
                case Field::kU64: b.WriteUINT64(n); break;
                case Field::kStr: b.Write(f.text.data(), static_cast<unsigned int>(f.text.size())); break;
            }
        }
    });
}

LoopbackGameServer::Script GameScenario::scriptOf(const Steps& steps) {
    LoopbackGameServer::Script script;
    for (const Step& s : steps) {
        switch (s.kind) {
            case Step::kSend:
                // Captures the step by value, so the script does not depend on the scenario's
                // lists staying alive or unchanged. The clock is read inside the lambda, giving
                // each made frame its own time.
                script.sendMade([s] { return frameOf(s, static_cast<unsigned long long>(std::time(nullptr))); });
                break;
            case Step::kDelay: script.delay(s.ms); break;
            case Step::kClose: script.close(); break;
        }
    }
    return script;
}

// Clears first, so ids from an earlier scenario that this one lacks do not keep their scripts.
void GameScenario::install(LoopbackGameServer& server) const {
    server.clearScripts();
    server.onConnect(scriptOf(onConnect));
    for (const auto& entry : onRequest) server.on(entry.first, scriptOf(entry.second));
}
