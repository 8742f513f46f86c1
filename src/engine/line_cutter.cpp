// Scans the new bytes in place; only the unfinished end is copied into the pending buffer.
#include "engine/line_cutter.h"

#include <cstring>

#include "engine/utf8.h"

namespace kestrune {

void LineCutter::feed(std::string_view bytes, std::vector<std::string>& lines) {
    while (!bytes.empty()) {
        const void* found = std::memchr(bytes.data(), '\n', bytes.size());
        if (found == nullptr) {
            // No newline: keep the bytes, delivering full runs of pendingLimit bytes.
            const std::size_t room = pendingLimit - pending_.size();
            const std::size_t take = bytes.size() < room ? bytes.size() : room;
            pending_.append(bytes.substr(0, take));
            bytes.remove_prefix(take);
            if (pending_.size() == pendingLimit) {
                lines.push_back(decodeUtf8Lossy(pending_));
                pending_.clear();
            }
            continue;
        }
        const std::size_t lineEnd = static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
        if (pending_.empty() && lineEnd <= pendingLimit) {
            lines.push_back(decodeUtf8Lossy(bytes.substr(0, lineEnd)));
        } else if (pending_.size() + lineEnd <= pendingLimit) {
            pending_.append(bytes.substr(0, lineEnd));
            lines.push_back(decodeUtf8Lossy(pending_));
            pending_.clear();
        } else {
            // The pending run fills up before this newline: deliver the full run first.
            const std::size_t room = pendingLimit - pending_.size();
            pending_.append(bytes.substr(0, room));
            lines.push_back(decodeUtf8Lossy(pending_));
            pending_.clear();
            bytes.remove_prefix(room);
            continue;
        }
        bytes.remove_prefix(lineEnd + 1);
    }
}

}  // namespace kestrune
