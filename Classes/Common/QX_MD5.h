// MD5 digests (RFC 1321) as 32 lower-case hexadecimal characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Incremental MD5.
class QX_MD5 {
public:
    QX_MD5();
    void update(const void* data, size_t length);
    // The 16 digest bytes; the object must not be updated afterwards.
    void finish(unsigned char digest[16]);
    // The digest of the bytes as 32 lower-case hexadecimal characters.
    static std::string hex(const void* data, size_t length);

private:
    void transform(const unsigned char block[64]);

    uint32_t state_[4];
    uint64_t bits_;
    unsigned char buffer_[64];
    size_t used_;
};

// Writes the digest of the bytes as 32 lower-case hexadecimal characters and a
// terminator into out (33 bytes).
void GetMD5Code(const void* data, int length, char* out);
// Reads the file in chunks of 1024 bytes, adding each chunk's size to *length,
// and writes its digest into out as above; -1 (out untouched) when the file
// cannot be opened or read to its end, else 0.
int GetFileMD5Code(const char* path, int* length, char* out);
