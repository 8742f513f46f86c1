// Scans the new bytes in place; only the unfinished end is copied into the pending buffer.
#include "engine/build/line_cutter.h"

#include <unicode/utf8.h>

#include <cstdint>
#include <stdexcept>

#include "engine/base/utf8.h"

namespace kestrune {

namespace {

// Where a run of `limit` bytes (of a line known to be longer) ends: before the lead byte of a
// character that is well formed so far but does not fit, so that no character is split.
// Decided from the run's own bytes only, so that it does not depend on the read sizes.
std::size_t runEnd(std::string_view run)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(run.data());
    std::int32_t length = static_cast<std::int32_t>(run.size());
    U8_TRUNCATE_IF_INCOMPLETE(bytes, 0, length);
    return static_cast<std::size_t>(length);
}

}  // namespace

void LineBatch::add(std::string_view line, bool goesOn, std::size_t inputBytes)
{
    spans_.push_back({static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(line.size()),
        static_cast<std::uint32_t>(inputBytes), goesOn});
    text_.append(line);
}

LineCutter::LineCutter(std::size_t runLimit)
    : runLimit_(runLimit)
{
    if (runLimit < 4) throw std::invalid_argument("a run must hold the longest UTF-8 character");
}

void LineCutter::deliver(std::string_view line, LineBatch& lines, bool goesOn)
{
    midLine_ = goesOn;
    if (isValidUtf8(line))
        lines.add(line, goesOn);
    else
        lines.add(decodeUtf8Lossy(line), goesOn, line.size());
}

void LineCutter::feed(std::string_view bytes, LineBatch& lines)
{
    while (!bytes.empty()) {
        const std::size_t newline = bytes.find('\n');
        const std::size_t lineBytes = newline == std::string_view::npos ? bytes.size() : newline;
        if (pending_.size() + lineBytes > runLimit_) {
            // More of this line is known than a run holds: deliver one run, keep the rest.
            if (pending_.empty()) {
                const std::size_t end = runEnd(bytes.substr(0, runLimit_));
                deliver(bytes.substr(0, end), lines, true);
                bytes.remove_prefix(end);
            } else {
                const std::size_t taken = runLimit_ - pending_.size();
                pending_.append(bytes.substr(0, taken));
                bytes.remove_prefix(taken);
                const std::size_t end = runEnd(pending_);
                deliver(std::string_view(pending_).substr(0, end), lines, true);
                pending_.erase(0, end);
            }
        } else if (newline == std::string_view::npos) {
            pending_.append(bytes);  // the line goes on in a later read
            return;
        } else if (pending_.empty()) {
            deliver(bytes.substr(0, newline), lines);
            bytes.remove_prefix(newline + 1);
        } else {
            pending_.append(bytes.substr(0, newline));
            deliver(pending_, lines);
            pending_.clear();
            bytes.remove_prefix(newline + 1);
        }
    }
}

void LineCutter::finish(LineBatch& lines)
{
    if (pending_.empty() && !midLine_) return;
    deliver(pending_, lines);
    pending_.clear();
}

namespace {

void appendTo(std::vector<std::string>& lines, const LineBatch& batch)
{
    for (std::size_t i = 0; i < batch.size(); ++i) lines.emplace_back(batch[i]);
}

}  // namespace

void LineCutter::feed(std::string_view bytes, std::vector<std::string>& lines)
{
    LineBatch batch;
    feed(bytes, batch);
    appendTo(lines, batch);
}

void LineCutter::finish(std::vector<std::string>& lines)
{
    LineBatch batch;
    finish(batch);
    appendTo(lines, batch);
}

}  // namespace kestrune
