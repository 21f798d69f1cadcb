// Little-endian field codec: every multi-byte field of the compound file and of the BIFF
// records goes through these functions, never through a raw memory copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Bytes are combined low byte first, so the pair 0x34 0x12 gives 0x1234.
inline uint16_t LeU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// The signed value reuses the unsigned bit pattern, so 0xFF 0xFF gives -1.
inline int16_t LeI16(const uint8_t* p) { return static_cast<int16_t>(LeU16(p)); }
inline uint32_t LeU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline int32_t LeI32(const uint8_t* p) { return static_cast<int32_t>(LeU32(p)); }
// The first four bytes form the low 32 bits and the next four the high 32 bits.
inline uint64_t LeU64(const uint8_t* p) {
    return static_cast<uint64_t>(LeU32(p)) | (static_cast<uint64_t>(LeU32(p + 4)) << 32);
}
// The assembled bits are copied into the double rather than cast through a pointer, so the result
// does not depend on the host's byte order or alignment.
inline double LeDouble(const uint8_t* p) {
    uint64_t bits = LeU64(p);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// With n above 1 the value goes in the first byte and the rest up to n are zeroed, and n is
// returned; with n of 0 or 1 one byte is written and 1 is returned.
inline size_t GravaU8(uint8_t* p, uint8_t v, size_t n = 0) {
    p[0] = v;
    for (size_t i = 1; i < n; ++i) p[i] = 0;
    return n ? n : 1;
}
inline size_t GravaU16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    return 2;
}
inline size_t GravaU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
    return 4;
}
inline size_t GravaI32(uint8_t* p, int32_t v) { return GravaU32(p, static_cast<uint32_t>(v)); }
inline size_t GravaU64(uint8_t* p, uint64_t v) {
    GravaU32(p, static_cast<uint32_t>(v));
    GravaU32(p + 4, static_cast<uint32_t>(v >> 32));
    return 8;
}
inline size_t GravaDouble(uint8_t* p, double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof d);
    return GravaU64(p, bits);
}
// A zero count skips memcpy, so an empty source pointer is never handed to it.
inline size_t GravaBytes(uint8_t* p, const void* origem, size_t n) {
    if (n) std::memcpy(p, origem, n);
    return n;
}
// Each UTF-16 code unit becomes two little-endian bytes; the return is the byte count, 2·n.
inline size_t GravaU16Seq(uint8_t* p, const char16_t* origem, size_t n) {
    for (size_t i = 0; i < n; ++i) GravaU16(p + 2 * i, static_cast<uint16_t>(origem[i]));
    return 2 * n;
}
inline std::u16string LeU16Seq(const uint8_t* p, size_t n) {
    std::u16string s(n, u'\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char16_t>(LeU16(p + 2 * i));
    return s;
}

// The same on a growable byte array at an index (the array grows when needed).
inline uint8_t* EnderecoEm(std::vector<uint8_t>& v, size_t i, size_t n) {
    if (v.size() < i + n) v.resize(i + n);
    return v.data() + i;
}
// The vector forms return the bytes written, so a caller can add the result to its running index.
inline size_t GravaU16(std::vector<uint8_t>& v, size_t i, uint16_t x) {
    return GravaU16(EnderecoEm(v, i, 2), x);
}
inline size_t GravaU32(std::vector<uint8_t>& v, size_t i, uint32_t x) {
    return GravaU32(EnderecoEm(v, i, 4), x);
}
inline size_t GravaDouble(std::vector<uint8_t>& v, size_t i, double x) {
    return GravaDouble(EnderecoEm(v, i, 8), x);
}
