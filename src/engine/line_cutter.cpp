// Scans the new bytes in place; only the unfinished end is copied into the pending buffer.
#include "engine/line_cutter.h"

#include <cstring>

#include "engine/utf8.h"

namespace kestrune {

void LineBatch::add(std::string_view line)
{
    spans_.emplace_back(text_.size(), line.size());
    text_.append(line);
}

void LineCutter::deliver(std::string_view line, LineBatch& lines)
{
    if (isValidUtf8(line))
        lines.add(line);
    else
        lines.add(decodeUtf8Lossy(line));
}

void LineCutter::feed(std::string_view bytes, LineBatch& lines)
{
    while (!bytes.empty()) {
        const void* found = std::memchr(bytes.data(), '\n', bytes.size());
        if (found == nullptr) {
            // No newline: keep the bytes, delivering full runs of pendingLimit bytes.
            const std::size_t room = pendingLimit - pending_.size();
            const std::size_t take = bytes.size() < room ? bytes.size() : room;
            pending_.append(bytes.substr(0, take));
            bytes.remove_prefix(take);
            if (pending_.size() == pendingLimit) {
                deliver(pending_, lines);
                pending_.clear();
            }
            continue;
        }
        const std::size_t lineEnd = static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
        if (pending_.empty() && lineEnd <= pendingLimit) {
            deliver(bytes.substr(0, lineEnd), lines);
        } else if (pending_.size() + lineEnd <= pendingLimit) {
            pending_.append(bytes.substr(0, lineEnd));
            deliver(pending_, lines);
            pending_.clear();
        } else {
            // The pending run fills up before this newline: deliver the full run first.
            const std::size_t room = pendingLimit - pending_.size();
            pending_.append(bytes.substr(0, room));
            deliver(pending_, lines);
            pending_.clear();
            bytes.remove_prefix(room);
            continue;
        }
        bytes.remove_prefix(lineEnd + 1);
    }
}

void LineCutter::feed(std::string_view bytes, std::vector<std::string>& lines)
{
    LineBatch batch;
    feed(bytes, batch);
    for (std::size_t i = 0; i < batch.size(); ++i) lines.emplace_back(batch[i]);
}

}  // namespace kestrune
