/*
 * Turns numbers and strings into the bytes of a recording and back. ByteWriter appends to one
 * growing string; ByteReader walks a view with an offset, and its multi-byte reads pass through
 * Take, which holds the bounds check and the sticky failure. Crc32 stands apart and sums bytes
 * that are already encoded.
 */
#include "replay/RecordingBytes.h"

#include <array>
#include <bit>

// Seven bits go into each byte, lowest first, with the top bit set while more follow: 300 becomes
// 0xAC 0x02.
void ByteWriter::Varint(std::uint64_t value) {
    while (value >= 0x80) {
        Byte(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    Byte(static_cast<std::uint8_t>(value));
}

void ByteWriter::Signed(std::int64_t value) { Varint(ZigZag(value)); }

void ByteWriter::Fixed32(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ByteWriter::Fixed64(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ByteWriter::Float(float value) { Fixed32(std::bit_cast<std::uint32_t>(value)); }

void ByteWriter::Text(std::string_view text) {
    Varint(text.size());
    bytes_.append(text);
}

bool ByteReader::Take(std::size_t count) {
    // at_ never passes the end, so the subtraction cannot wrap, whereas at_ + count could with a
    // huge length read from a damaged file.
    if (failed_ || bytes_.size() - at_ < count) {
        failed_ = true;
        return false;
    }
    return true;
}

std::uint8_t ByteReader::Byte() {
    if (!Take(1)) return 0;
    return static_cast<std::uint8_t>(bytes_[at_++]);
}

std::uint64_t ByteReader::Varint() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        const std::uint8_t byte = Byte();
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return failed_ ? 0 : value;
    }
    failed_ = true;
    return 0;
}

std::int64_t ByteReader::Signed() { return UnZigZag(Varint()); }

std::uint32_t ByteReader::Fixed32() {
    if (!Take(4)) return 0;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes_[at_++])) << (8 * i);
    return value;
}

std::uint64_t ByteReader::Fixed64() {
    // The low half is read in its own statement because C++ does not fix the order in which the
    // operands of | are evaluated.
    const std::uint64_t low = Fixed32();
    return low | static_cast<std::uint64_t>(Fixed32()) << 32;
}

float ByteReader::Float() { return std::bit_cast<float>(Fixed32()); }

std::string ByteReader::Text() {
    const std::uint64_t length = Varint();
    if (!Take(length)) return {};
    std::string text(bytes_.substr(at_, length));
    at_ += length;
    return text;
}

// Keeps small negative numbers short as varints: 0, -1, 1, -2 become 0, 1, 2, 3.
std::uint64_t ZigZag(std::int64_t value) {
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}

std::int64_t UnZigZag(std::uint64_t value) {
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

std::uint32_t Crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // Starting from all ones makes leading zero bytes change the sum.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(ch)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}
