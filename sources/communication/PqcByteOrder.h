#pragma once

#include <cstdint>
#include <cstring>

// Little-endian stores and loads of the scalar fields of recording-configuration frames, written
// byte by byte so that the frames do not depend on the byte order of the machine. Callers
// guarantee that the bytes exist.

namespace OqtCommunication {
namespace PqcByteOrder {

inline void putU16(std::uint8_t* out, std::uint16_t value)
{
    out[0] = static_cast<std::uint8_t>(value & 0xFF);
    out[1] = static_cast<std::uint8_t>(value >> 8);
}

inline std::uint16_t getU16(const std::uint8_t* in)
{
    return static_cast<std::uint16_t>(in[0] | (in[1] << 8));
}

inline void putU32(std::uint8_t* out, std::uint32_t value)
{
    out[0] = static_cast<std::uint8_t>(value & 0xFF);
    out[1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
    out[2] = static_cast<std::uint8_t>((value >> 16) & 0xFF);
    out[3] = static_cast<std::uint8_t>(value >> 24);
}

inline std::uint32_t getU32(const std::uint8_t* in)
{
    return std::uint32_t{in[0]} | (std::uint32_t{in[1]} << 8) | (std::uint32_t{in[2]} << 16)
        | (std::uint32_t{in[3]} << 24);
}

// Floats travel as their IEEE 754 single-precision bits; a NaN keeps its payload.
inline void putFloat(std::uint8_t* out, float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    putU32(out, bits);
}

inline float getFloat(const std::uint8_t* in)
{
    const std::uint32_t bits = getU32(in);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace PqcByteOrder
} // namespace OqtCommunication
