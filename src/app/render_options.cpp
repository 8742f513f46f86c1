/*
 * Looks up each option by a fresh scan of the arguments, keeping no state between calls, and turns
 * what follows it into a request or a checked size.
 */
#include "app/render_options.h"

#include <algorithm>
#include <charconv>

namespace kestrune {

namespace {

// The argument after the first exact `option`, when there is one.
const std::string* pathAfter(const std::vector<std::string>& arguments, const std::string& option)
{
    // The result points into the caller's vector and is valid only as long as that is unchanged.
    const auto found = std::find(arguments.begin(), arguments.end(), option);
    if (found == arguments.end() || std::next(found) == arguments.end()) return nullptr;
    // The next argument is taken whatever it looks like: "--render-page --render-icon a.png"
    // yields the path "--render-icon".
    return &*std::next(found);
}

}  // namespace

RenderRequest renderRequestFor(const std::vector<std::string>& arguments)
{
    if (const std::string* path = pathAfter(arguments, "--render-page"))
        return {RenderRequest::Kind::page, *path};
    if (const std::string* path = pathAfter(arguments, "--render-icon"))
        return {RenderRequest::Kind::icon, *path};
    return {};
}

std::optional<int> iconSizeFor(const std::vector<std::string>& arguments)
{
    const std::string* text = pathAfter(arguments, "--icon-size");
    if (!text) return largestIconSize;
    int size = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), size);
    // The number must use up the whole text: "64" passes, while "64px" stops at the "p" and is
    // refused, as are "+64", an empty text and 15.
    if (error != std::errc() || end != text->data() + text->size() || size < smallestIconSize ||
        size > largestIconSize)
        return std::nullopt;
    return size;
}

}  // namespace kestrune
