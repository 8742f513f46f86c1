// Fuzzes the line cutter with short runs: any read sizes give the lines of one read, every
// line is valid UTF-8 without a newline, and the lines are those of a plain reference cutter.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/utf8.h"
#include "engine/build/line_cutter.h"

namespace {

using Lines = std::vector<std::string>;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// The well-formed UTF-8 sequences by their first byte: the length, and the range of the second
// byte (every later byte is 0x80 to 0xBF).
struct Form {
    std::uint8_t firstFrom, firstTo;
    std::size_t length;
    std::uint8_t secondFrom, secondTo;
};
constexpr Form forms[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF},
    {0xF4, 0xF4, 4, 0x80, 0x8F},
};

// True when `tail` is the start of a well-formed character that needs more bytes.
bool isUnfinishedCharacter(std::string_view tail)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(tail[i]); };
    for (const Form& form : forms) {
        if (byte(0) < form.firstFrom || byte(0) > form.firstTo || tail.size() >= form.length) continue;
        if (tail.size() >= 2 && (byte(1) < form.secondFrom || byte(1) > form.secondTo)) return false;
        if (tail.size() >= 3 && (byte(2) < 0x80 || byte(2) > 0xBF)) return false;
        return true;
    }
    return false;
}

std::size_t referenceRunEnd(std::string_view run)
{
    for (std::size_t k = 1; k <= 3; ++k)
        if (isUnfinishedCharacter(run.substr(run.size() - k))) return run.size() - k;
    return run.size();
}

// Splits the whole stream at once; what follows the last newline is cut only where more of
// it is known than a run holds.
Lines referenceLines(std::string_view stream, std::size_t limit, std::size_t& pending)
{
    Lines lines;
    while (true) {
        const std::size_t newline = stream.find('\n');
        std::string_view line = stream.substr(0, newline);
        while (line.size() > limit) {
            const std::size_t end = referenceRunEnd(line.substr(0, limit));
            lines.push_back(kestrune::decodeUtf8Lossy(line.substr(0, end)));
            line.remove_prefix(end);
        }
        if (newline == std::string_view::npos) {
            pending = line.size();
            return lines;
        }
        lines.push_back(kestrune::decodeUtf8Lossy(line));
        stream.remove_prefix(newline + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    const std::size_t limit = 4 + data[0] % 29;
    std::uint32_t readSizes = data[1] * 2654435761u;  // picks the read sizes, 1 to 2 runs long
    const std::string_view stream(reinterpret_cast<const char*>(data + 2), size - 2);

    kestrune::LineCutter whole(limit);
    Lines oneRead;
    whole.feed(stream, oneRead);

    kestrune::LineCutter pieces(limit);
    Lines manyReads;
    for (std::string_view rest = stream; !rest.empty();) {
        readSizes = readSizes * 1664525u + 1013904223u;
        const std::size_t take = 1 + (readSizes >> 16) % (2 * limit);
        pieces.feed(rest.substr(0, take), manyReads);
        rest.remove_prefix(take < rest.size() ? take : rest.size());
    }

    if (oneRead != manyReads || whole.pendingSize() != pieces.pendingSize())
        fail("the read sizes changed the lines");
    for (const std::string& line : oneRead)
        if (!kestrune::isValidUtf8(line) || line.find('\n') != std::string::npos || line.size() > 3 * limit)
            fail("a line is not valid text of one run");
    std::size_t pending = 0;
    if (referenceLines(stream, limit, pending) != oneRead || pending != whole.pendingSize())
        fail("the lines differ from the reference");
    return 0;
}
