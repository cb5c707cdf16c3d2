#pragma once
// The little-endian, varint-based encoding of a recording's chunks: unsigned LEB128 varints,
// zigzag for signed ones, fixed 4- and 8-byte values, and strings as a length and their bytes.
#include <cstdint>
#include <string>
#include <string_view>

class ByteWriter {
public:
    void Byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void Varint(std::uint64_t value);
    void Signed(std::int64_t value);
    void Fixed32(std::uint32_t value);
    void Fixed64(std::uint64_t value);
    void Float(float value);
    void Text(std::string_view text);

    const std::string& bytes() const { return bytes_; }
    void Clear() { bytes_.clear(); }

private:
    std::string bytes_;
};

// Reads what ByteWriter wrote. A read past the end, or a varint longer than 64 bits, sets failed()
// and returns zeroes from then on, so a decoder checks once at the end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::uint8_t Byte();
    std::uint64_t Varint();
    std::int64_t Signed();
    std::uint32_t Fixed32();
    std::uint64_t Fixed64();
    float Float();
    std::string Text();

    bool atEnd() const { return at_ == bytes_.size(); }
    bool failed() const { return failed_; }
    std::size_t offset() const { return at_; }

private:
    bool Take(std::size_t count);

    std::string_view bytes_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

std::uint64_t ZigZag(std::int64_t value);
std::int64_t UnZigZag(std::uint64_t value);
// CRC-32 (IEEE 802.3, as zlib's crc32) of `bytes`.
std::uint32_t Crc32(std::string_view bytes);
