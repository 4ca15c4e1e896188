#include "QX_MD5.h"

#include <cstdio>
#include <openssl/evp.h>

#include "QX_Log.h"

namespace {

void toHex(const unsigned char digest[16], char* out) {
    static const char kDigits[] = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        out[2 * i] = kDigits[digest[i] >> 4];
        out[2 * i + 1] = kDigits[digest[i] & 0x0F];
    }
    out[32] = '\0';
}

}  // namespace

QX_MD5::QX_MD5() : context_(EVP_MD_CTX_new()), ok_(false) {
    ok_ = context_ != nullptr && EVP_DigestInit_ex(context_, EVP_md5(), nullptr) == 1;
    if (!ok_) QX_LOG("QX_MD5: libcrypto offers no MD5 digest here");
}

QX_MD5::~QX_MD5() { EVP_MD_CTX_free(context_); }

void QX_MD5::update(const void* data, size_t length) {
    if (!ok_ || data == nullptr || length == 0) return;
    ok_ = EVP_DigestUpdate(context_, data, length) == 1;
}

void QX_MD5::finish(unsigned char digest[16]) {
    unsigned int size = 0;
    unsigned char out[EVP_MAX_MD_SIZE] = {};
    if (ok_) ok_ = EVP_DigestFinal_ex(context_, out, &size) == 1 && size == 16;
    for (int i = 0; i < 16; ++i) digest[i] = ok_ ? out[i] : 0;
    if (!ok_) QX_LOG("QX_MD5: the digest cannot be made");
}

// Empty when libcrypto cannot make the digest: callers treat that as no digest.
std::string QX_MD5::hex(const void* data, size_t length) {
    QX_MD5 md5;
    md5.update(data, length);
    unsigned char digest[16];
    md5.finish(digest);
    if (!md5.ok_) return std::string();
    char out[33];
    toHex(digest, out);
    return out;
}

void GetMD5Code(const void* data, int length, char* out) {
    if (out == nullptr) return;
    QX_MD5 md5;
    if (data != nullptr && length > 0) md5.update(data, static_cast<size_t>(length));
    unsigned char digest[16];
    md5.finish(digest);
    if (md5.ok_) toHex(digest, out);
    else out[0] = '\0';
}

int GetFileMD5Code(const char* path, int* length, char* out) {
    if (path == nullptr || out == nullptr) return -1;
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) return -1;
    QX_MD5 md5;
    unsigned char chunk[1024];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        md5.update(chunk, n);
        if (length != nullptr) *length += static_cast<int>(n);
    }
    // A read that fails before the end (a folder, an I/O error) gives no digest.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return -1;
    unsigned char digest[16];
    md5.finish(digest);
    if (!md5.ok_) return -1;
    toHex(digest, out);
    return 0;
}
