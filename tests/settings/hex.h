// Golden bytes written as hex text in the tests.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace calvessa::testing {

inline std::vector<std::uint8_t> FromHex(std::string_view hex) {
    auto nibble = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(nibble(hex[i]) * 16 + nibble(hex[i + 1])));
    return out;
}

}  // namespace calvessa::testing
