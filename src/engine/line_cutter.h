// Cuts a byte stream into lines at each '\n' (a '\r' before it stays in the line) and decodes
// them as UTF-8 with U+FFFD for malformed bytes. Bytes after the last newline wait for more.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

class LineCutter {
public:
    // Output that never writes a newline must not grow without bound: a pending run of this
    // many bytes is delivered as a line of its own.
    static constexpr std::size_t pendingLimit = 1 << 20;

    // Appends the complete lines found in `bytes` (and earlier pending bytes) to `lines`.
    void feed(std::string_view bytes, std::vector<std::string>& lines);

    std::size_t pendingSize() const { return pending_.size(); }

private:
    std::string pending_;
};

}  // namespace kestrune
