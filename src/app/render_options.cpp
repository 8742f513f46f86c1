#include "app/render_options.h"

#include <algorithm>

namespace kestrune {

namespace {

// The argument after the first exact `option`, when there is one.
const std::string* pathAfter(const std::vector<std::string>& arguments, const std::string& option)
{
    const auto found = std::find(arguments.begin(), arguments.end(), option);
    if (found == arguments.end() || std::next(found) == arguments.end()) return nullptr;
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

}  // namespace kestrune
