/*
 * Turns plain bytes into scrambled ones and back by mapping each byte on its own, so position and
 * neighbours do not matter. The buffer, FILE and path entry points differ only in how they fetch
 * and hand over the bytes; they all meet in mapBytes, which is told the direction. The two
 * single-byte functions spell out the format step by step, and mapBytes has to give the same
 * result as they do.
 */
#include "QX_Aescypt.h"

#include <cstring>
#include <string>
#include <vector>

#include "QX_Log.h"
#include "kite/services/FileSystem.h"

namespace {

// Exchanging the halves distributes over exclusive-or, so each direction is one
// exchange and one exclusive-or with a combined constant (a loop the compiler vectorises).
constexpr unsigned char swapHalves(unsigned char b) { return static_cast<unsigned char>((b << 4) | (b >> 4)); }
// Scrambling is swap(b ^ kFirst) ^ kSecond, which equals swap(b) ^ swap(kFirst) ^ kSecond; the
// last two terms make this mask. With 0x5A and 0xC3 it is 0xA5 ^ 0xC3 = 0x66, and the other
// direction gives 0x3C ^ 0x5A = 0x66 as well. Byte 0x41 becomes 0x14 ^ 0x66 = 0x72, and 0x72 goes
// back as 0x27 ^ 0x66 = 0x41.
constexpr unsigned char kScrambleMask = swapHalves(QX_Aescypt::kFirst) ^ QX_Aescypt::kSecond;
constexpr unsigned char kDescrambleMask = swapHalves(QX_Aescypt::kSecond) ^ QX_Aescypt::kFirst;

// With the present constants both directions do the same work. Callers still have to name the
// right one, since other constants could give two different masks.
enum class Direction { Scramble, Descramble };

void mapBytes(Direction d, unsigned char* data, size_t size) {
    const unsigned char mask = d == Direction::Scramble ? kScrambleMask : kDescrambleMask;
    for (size_t i = 0; i < size; ++i) data[i] = static_cast<unsigned char>(swapHalves(data[i]) ^ mask);
}

bool readAll(FILE* in, std::vector<unsigned char>& out) {
    unsigned char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in)) > 0) out.insert(out.end(), buf, buf + n);
    // fread gives 0 both at the end and on an error, so ferror is what tells a complete read from
    // a broken one.
    return std::ferror(in) == 0;
}

int streamThrough(FILE* in, FILE* out, Direction direction) {
    if (in == nullptr || out == nullptr) {
        // When one stream is null the other is still closed, so the caller never has to close
        // either.
        if (in) std::fclose(in);
        if (out) std::fclose(out);
        return -1;
    }
    bool ok = true;
    unsigned char buf[65536];
    size_t n;
    while (ok && (n = std::fread(buf, 1, sizeof buf, in)) > 0) {
        mapBytes(direction, buf, n);
        if (std::fwrite(buf, 1, n, out) != n) ok = false;
    }
    if (std::ferror(in)) ok = false;
    std::fclose(in);
    // Buffered bytes may reach the disk only in fclose, so a full disk can first show here;
    // without this test a cut file would count as success.
    if (std::fclose(out) != 0) ok = false;
    return ok ? 1 : -1;
}

int pathThrough(const char* from, const char* to, Direction direction) {
    if (from == nullptr || to == nullptr) return -1;
    std::vector<unsigned char> data;
    if (!kite::FileSystem::readFile(from, data)) {
        QX_LOG("[scrambler] cannot read %s", from);
        return -1;
    }
    mapBytes(direction, data.data(), data.size());
    if (!kite::FileSystem::writeFile(to, data.data(), data.size())) {
        QX_LOG("[scrambler] cannot write %s", to);
        return -1;
    }
    return 1;
}

int reportPath(const char* from, const char* to, Direction direction, const char* verb) {
    int r = pathThrough(from, to, direction);
    if (r != 1) {
        // from may be null after a failure and %s needs a string; on success pathThrough has
        // already ruled out null for both paths.
        std::printf("fail to %s:%s\n", verb, from ? from : "");
    } else {
        std::printf("%s-->>%s\n", from, to);
    }
    return r;
}

}  // namespace

unsigned char QX_Aescypt::scrambleByte(unsigned char b) {
    return static_cast<unsigned char>(swapHalves(b ^ kFirst) ^ kSecond);
}
unsigned char QX_Aescypt::descrambleByte(unsigned char b) {
    return static_cast<unsigned char>(swapHalves(b ^ kSecond) ^ kFirst);
}

void QX_Aescypt::scrambleBytes(unsigned char* data, size_t size) {
    if (data) mapBytes(Direction::Scramble, data, size);
}

void QX_Aescypt::descrambleBytes(unsigned char* data, size_t size) {
    if (data) mapBytes(Direction::Descramble, data, size);
}

char* QX_Aescypt::decrypt_stream(char* data, unsigned long* length) {
    if (data == nullptr || length == nullptr) {
        if (length) *length = 0;
        return nullptr;
    }
    char* out = new char[*length];
    std::memcpy(out, data, *length);
    descrambleBytes(reinterpret_cast<unsigned char*>(out), *length);
    return out;
}

char* QX_Aescypt::decrypt_stream(FILE* file, unsigned long* length) {
    // Zeroed first, so that each early return below reports a length of 0.
    if (length) *length = 0;
    if (file == nullptr) return nullptr;
    std::vector<unsigned char> data;
    bool ok = readAll(file, data);
    std::fclose(file);
    if (!ok || length == nullptr) return nullptr;
    // An empty file gives a non-null buffer with length 0, which keeps it apart from a failure.
    // data.data() may be null then, so the copy is skipped.
    char* out = new char[data.size()];
    if (!data.empty()) std::memcpy(out, data.data(), data.size());
    descrambleBytes(reinterpret_cast<unsigned char*>(out), data.size());
    *length = data.size();
    return out;
}

int QX_Aescypt::encrypt_stream(FILE* in, FILE* out) { return streamThrough(in, out, Direction::Scramble); }
int QX_Aescypt::decrypt_stream(FILE* in, FILE* out) { return streamThrough(in, out, Direction::Descramble); }

int QX_Aescypt::encrypt_stream(const char* from, const char* to) { return pathThrough(from, to, Direction::Scramble); }
int QX_Aescypt::decrypt_stream(const char* from, const char* to) {
    return pathThrough(from, to, Direction::Descramble);
}

int QX_Aescypt::encrypt_xmlstream2file(char* text, int length, const char* path) {
    if (text == nullptr || path == nullptr || length <= 0) return -1;
    // length is positive here, so the cast cannot wrap. With length 10 and the text "abc" three
    // bytes are written; a text that starts with its terminator goes on as zero bytes and is not
    // refused.
    size_t n = strnlen(text, static_cast<size_t>(length));
    std::vector<unsigned char> data(text, text + n);
    scrambleBytes(data.data(), data.size());
    if (!kite::FileSystem::writeFile(path, data.data(), data.size())) {
        QX_LOG("[scrambler] cannot write %s", path);
        return -1;
    }
    return 1;
}

int QX_Aescypt::encrypt_file(const char* from, const char* to) {
    return reportPath(from, to, Direction::Scramble, "encrypt");
}

int QX_Aescypt::decrypt_file(const char* from, const char* to) {
    return reportPath(from, to, Direction::Descramble, "decrypt");
}
