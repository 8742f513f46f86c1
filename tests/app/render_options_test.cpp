// Which render, if any, a command line asks for.
#include <gtest/gtest.h>

#include "app/render_options.h"

namespace kestrune {
namespace {

using Kind = RenderRequest::Kind;

// One row of the table: the whole argument list, program name first, and the request it must give.
// An expected value of `{}` is a default request, which asks for no render.
struct Case {
    const char* name;
    std::vector<std::string> arguments;
    RenderRequest expected;
};

// GoogleTest finds this overload through argument-dependent lookup, so a failing row shows its
// name.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class RenderOptions : public ::testing::TestWithParam<Case> { };

TEST_P(RenderOptions, PicksTheRequest)
{
    EXPECT_EQ(renderRequestFor(GetParam().arguments), GetParam().expected);
}

// A page request beats an icon request in either order, but an option counts only with an argument
// after it: in pageLastIconEarlier nothing follows `--render-page`, so the icon is taken. Row
// names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, RenderOptions,
    ::testing::Values(Case {"nothing", {"kestrune-installer"}, {}},
        Case {"page", {"kestrune-installer", "--render-page", "p.png"}, {Kind::page, "p.png"}},
        Case {"icon", {"kestrune-installer", "--render-icon", "i.png"}, {Kind::icon, "i.png"}},
        Case {
            "pageThenIcon", {"k", "--render-page", "p.png", "--render-icon", "i.png"}, {Kind::page, "p.png"}},
        Case {
            "iconThenPage", {"k", "--render-icon", "i.png", "--render-page", "p.png"}, {Kind::page, "p.png"}},
        Case {"pageLastIconEarlier", {"k", "--render-icon", "i.png", "--render-page"}, {Kind::icon, "i.png"}},
        Case {"iconLast", {"k", "--render-icon"}, {}}, Case {"pageLast", {"k", "--render-page"}, {}},
        Case {"firstPageWins", {"k", "--render-page", "a.png", "--render-page", "b.png"},
            {Kind::page, "a.png"}},
        Case {"pathMayLookLikeAnOption", {"k", "--render-page", "--render-icon"},
            {Kind::page, "--render-icon"}},
        Case {"noEqualsForm", {"k", "--render-page=p.png"}, {}},
        Case {"noPrefixMatch", {"k", "--render-pages", "p.png", "--render"}, {}},
        Case {"caseMatters", {"k", "--RENDER-PAGE", "p.png"}, {}},
        Case {"pathTakenLiterally", {"k", "x", "--render-icon", "~/a b.png", "y"}, {Kind::icon, "~/a b.png"}},
        Case {"programPathIsAnArgument", {"--render-page", "p.png"}, {Kind::page, "p.png"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrune

namespace kestrune {
namespace {

TEST(IconSize, IsAWholeNumberOfPixelsFrom16To1024)
{
    struct SizeCase {
        std::vector<std::string> arguments;
        std::optional<int> expected;
    };
    // Without the option, or with it as the last word, the size is 1024; a refused value gives no
    // size instead of that default. 15 and 1025 lie just outside the range, 48 before 64 shows
    // that the first value wins, and the long row of nines exceeds even 64 bits, so overflow must
    // be noticed.
    const SizeCase cases[] = {
        {{"k", "--render-icon", "i.png"}, 1024},
        {{"k", "--render-icon", "i.png", "--icon-size", "16"}, 16},
        {{"k", "--icon-size", "1024", "--render-icon", "i.png"}, 1024},
        {{"k", "--icon-size", "48", "--icon-size", "64"}, 48},
        {{"k", "--icon-size"}, 1024},
        {{"k", "--icon-size", "15"}, std::nullopt},
        {{"k", "--icon-size", "1025"}, std::nullopt},
        {{"k", "--icon-size", "32px"}, std::nullopt},
        {{"k", "--icon-size", "+32"}, std::nullopt},
        {{"k", "--icon-size", ""}, std::nullopt},
        {{"k", "--icon-size", "99999999999999999999"}, std::nullopt},
    };
    // The loop goes on after a mismatch, so the message has to name the row by its arguments.
    for (const SizeCase& c : cases)
        EXPECT_EQ(iconSizeFor(c.arguments), c.expected) << ::testing::PrintToString(c.arguments);
}

}  // namespace
}  // namespace kestrune
