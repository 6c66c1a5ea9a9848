#pragma once

#include <cstdint>
#include <string_view>

namespace torvin {

// The CRC-32 of zip and Ethernet (reflected polynomial 0xEDB88320), of `bytes`.
std::uint32_t Crc32(std::string_view bytes);

}  // namespace torvin
