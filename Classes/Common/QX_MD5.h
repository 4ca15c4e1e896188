// MD5 digests (RFC 1321) as 32 lower-case hexadecimal characters, computed by
// libcrypto's message-digest functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct evp_md_ctx_st;

// Incremental MD5. Not copyable: each object owns its digest context.
class QX_MD5 {
public:
    QX_MD5();
    ~QX_MD5();
    QX_MD5(const QX_MD5&) = delete;
    QX_MD5& operator=(const QX_MD5&) = delete;
    void update(const void* data, size_t length);
    // The 16 digest bytes; the object must not be updated afterwards.
    void finish(unsigned char digest[16]);
    // The digest of the bytes as 32 lower-case hexadecimal characters; empty
    // when libcrypto cannot make it (logged).
    static std::string hex(const void* data, size_t length);

private:
    friend void GetMD5Code(const void* data, int length, char* out);
    friend int GetFileMD5Code(const char* path, int* length, char* out);

    evp_md_ctx_st* context_;
    bool ok_;  // the context was made and every step so far succeeded
};

// Writes the digest of the bytes as 32 lower-case hexadecimal characters and a
// terminator into out (33 bytes); an empty text when it cannot be made.
void GetMD5Code(const void* data, int length, char* out);
// Reads the file in chunks of 1024 bytes, adding each chunk's size to *length,
// and writes its digest into out as above; -1 (out untouched) when the file
// cannot be opened or read to its end or the digest cannot be made, else 0.
int GetFileMD5Code(const char* path, int* length, char* out);
