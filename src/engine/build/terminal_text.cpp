#include "engine/build/terminal_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/base/overwritten_line.h"

namespace kestrune {

namespace {

constexpr char escape = '\x1B';

// The directional formatting characters, by their last UTF-8 byte after E2 80 or E2 81.
struct BidiMark {
    unsigned char second, third;
    std::string_view shown;
};
constexpr std::array<BidiMark, 9> bidiMarks = {{
    {0x80, 0xAA, "<LRE>"},
    {0x80, 0xAB, "<RLE>"},
    {0x80, 0xAC, "<PDF>"},
    {0x80, 0xAD, "<LRO>"},
    {0x80, 0xAE, "<RLO>"},
    {0x81, 0xA6, "<LRI>"},
    {0x81, 0xA7, "<RLI>"},
    {0x81, 0xA8, "<FSI>"},
    {0x81, 0xA9, "<PDI>"},
}};

std::uint8_t byteAt(std::string_view text, std::size_t i)
{
    return i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0;
}

// Where a control sequence's parameters and final byte end, from just after its introducer.
std::size_t afterCsi(std::string_view line, std::size_t i)
{
    while (i < line.size() && byteAt(line, i) >= 0x20 && byteAt(line, i) <= 0x3F)
        ++i;  // parameters, intermediates
    if (i < line.size() && byteAt(line, i) >= 0x40 && byteAt(line, i) <= 0x7E) ++i;  // the final byte
    return i;
}

// Where a string (OSC, DCS, SOS, PM, APC) ends, from just after its introducer: after BEL (OSC
// only, by custom), ESC \, or U+009C; at the line's end when it is never ended.
std::size_t afterString(std::string_view line, std::size_t i)
{
    for (; i < line.size(); ++i) {
        if (line[i] == '\a') return i + 1;
        if (line[i] == escape && byteAt(line, i + 1) == '\\') return i + 2;
        if (byteAt(line, i) == 0xC2 && byteAt(line, i + 1) == 0x9C) return i + 2;
    }
    return i;
}

void appendShown(std::string_view line, std::string& shown)
{
    line = splitAtLastReturn(line).latest;

    for (std::size_t i = 0; i < line.size();) {
        const std::uint8_t byte = byteAt(line, i);
        if (byte == static_cast<std::uint8_t>(escape)) {
            const std::uint8_t next = byteAt(line, i + 1);
            if (next == '[')
                i = afterCsi(line, i + 2);
            else if (next == ']' || next == 'P' || next == 'X' || next == '^' || next == '_')
                i = afterString(line, i + 2);
            else if (next >= 0x20 && next <= 0x2F)  // ESC ( B and the like
                i = std::min(line.size(), i + 3);
            else if (next >= 0x30 && next <= 0x7E)  // ESC 7, ESC =, ESC c …
                i += 2;
            else
                i += 1;
        } else if (byte == 0xC2 && byteAt(line, i + 1) >= 0x80 && byteAt(line, i + 1) <= 0x9F) {
            // The C1 controls, written as characters: CSI and the strings keep their meaning.
            const std::uint8_t c1 = byteAt(line, i + 1);
            if (c1 == 0x9B)
                i = afterCsi(line, i + 2);
            else if (c1 == 0x9D || c1 == 0x90 || c1 == 0x98 || c1 == 0x9E || c1 == 0x9F)
                i = afterString(line, i + 2);
            else
                i += 2;
        } else if ((byte < 0x20 && byte != '\t') || byte == 0x7F) {
            ++i;
        } else if (byte == 0xE2 && (byteAt(line, i + 1) == 0x80 || byteAt(line, i + 1) == 0x81)) {
            const auto mark = std::find_if(bidiMarks.begin(), bidiMarks.end(), [&](const BidiMark& m) {
                return m.second == byteAt(line, i + 1) && m.third == byteAt(line, i + 2);
            });
            if (mark != bidiMarks.end()) {
                shown += mark->shown;
                i += 3;
            } else {
                shown += line[i++];
            }
        } else {
            shown += line[i++];
        }
    }
}

}  // namespace

std::string terminalText(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (;;) {
        const std::size_t newline = text.find('\n');
        appendShown(text.substr(0, newline), shown);
        if (newline == std::string_view::npos) return shown;
        shown += '\n';
        text.remove_prefix(newline + 1);
    }
}

}  // namespace kestrune
