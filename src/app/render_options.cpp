/*
 * Looks up the drawing options in a command line parsed by readCommandLine; the overloads for
 * plain words parse them first and then take the same path. The request keeps its default icon
 * edge, since iconSizeFor reads the size separately.
 */
#include "app/render_options.h"

#include <charconv>

#include "app/installer_help.h"

namespace kestrune {

namespace {

CommandLine readEvery(const std::vector<std::string>& arguments)
{
    return readCommandLine(arguments, installerHelp().options);
}

}  // namespace

RenderRequest renderRequestFor(const CommandLine& line)
{
    if (const std::string* path = line.firstArgument("--render-page"))
        return {RenderRequest::Kind::page, *path};
    if (const std::string* path = line.firstArgument("--render-icon"))
        return {RenderRequest::Kind::icon, *path};
    return {};
}

RenderRequest renderRequestFor(const std::vector<std::string>& arguments)
{
    return renderRequestFor(readEvery(arguments));
}

std::optional<int> iconSizeFor(const CommandLine& line)
{
    const std::string* text = line.firstArgument("--icon-size");
    if (!text) return largestIconSize;
    int size = 0;
    // The number must fill the whole text: "64px" stops from_chars before the end and gives
    // nothing, as do "", "+64" and "1025".
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), size);
    if (error != std::errc() || end != text->data() + text->size() || size < smallestIconSize ||
        size > largestIconSize)
        return std::nullopt;
    return size;
}

std::optional<int> iconSizeFor(const std::vector<std::string>& arguments)
{
    return iconSizeFor(readEvery(arguments));
}

}  // namespace kestrune
