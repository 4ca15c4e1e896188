// The byte scrambler of the shipped configuration tables (".cb" files) and of
// the local message cache.
//
// Format: a scrambled file has exactly as many bytes as the plain one; each
// byte is transformed on its own: exclusive-or with kFirst, exchange of its two
// 4-bit halves, exclusive-or with kSecond. There is no header, key or length.
// The two constants are part of the file format (every table written by the
// table tool and every reader must agree on them), not a secret: the
// scrambling only keeps the tables from being read at a glance.
//
// Rules:
//  - The buffer forms hand out buffers allocated with new[]; the caller
//    releases them with delete[]. Null comes back for a null input or a read
//    failure (the length is then 0).
//  - The FILE forms close both files, whatever happens.
//  - The path forms read the whole source first and replace the target through
//    a temporary sibling, so source and target may be the same file and a
//    failed run leaves no half-written target behind.
//  - Results: 1 on success, -1 on any failure (open, read or write).
#pragma once

#include <cstddef>
#include <cstdio>

class QX_Aescypt {
public:
    static const unsigned char kFirst = 0x5A;
    static const unsigned char kSecond = 0xC3;

    static unsigned char scrambleByte(unsigned char b);
    static unsigned char descrambleByte(unsigned char b);
    // In place, over size bytes.
    static void scrambleBytes(unsigned char* data, size_t size);
    static void descrambleBytes(unsigned char* data, size_t size);

    static char* decrypt_stream(char* data, unsigned long* length);
    static char* decrypt_stream(FILE* file, unsigned long* length);
    static int encrypt_stream(FILE* in, FILE* out);
    static int decrypt_stream(FILE* in, FILE* out);
    static int encrypt_stream(const char* from, const char* to);
    static int decrypt_stream(const char* from, const char* to);
    // Writes the scrambled bytes of text (up to length bytes, never past its
    // terminator) to a new file at path.
    static int encrypt_xmlstream2file(char* text, int length, const char* path);
    // The path forms, reporting on the standard output.
    static int encrypt_file(const char* from, const char* to);
    static int decrypt_file(const char* from, const char* to);
};
