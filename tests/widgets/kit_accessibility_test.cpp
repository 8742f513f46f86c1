// The kit's accessibility factory: the interface each kit class gets, above all where two could
// answer (a text block or a plain widget told a role, a widget told none).
#include "widgets/kit_accessibility.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "widgets/accessible_role.h"
#include "widgets/fonts.h"
#include "widgets/text_block.h"
#include "widgets/xp_button.h"
#include "widgets/xp_progress.h"

using namespace kestrune;

// Each case builds its widget fresh, asks Qt for the widget's interface and compares the role, so
// a factory that answers for the wrong class shows up under that case's name.
TEST(KitAccessibility, EachKitClassGetsItsOwnInterface)
{
    struct Case {
        const char* name;
        // The lambdas may return a pointer to a derived widget: it converts to
        // unique_ptr<QWidget>, and QWidget's virtual destructor deletes it properly.
        std::function<std::unique_ptr<QWidget>()> make;
        QAccessible::Role role;
        // nullopt means that nothing more is checked, not that the interface must offer nothing
        // else.
        std::optional<QAccessible::InterfaceType> extra;  // offered beside the plain interface
    };
    const Case cases[] = {
        {"a button: pressed by its action",
            [] { return std::make_unique<XPButton>(QStringLiteral("Next >")); }, QAccessible::Button,
            QAccessible::ActionInterface},
        {"a progress bar: its value", [] { return std::make_unique<XPProgress>(0.5, true); },
            QAccessible::ProgressBar, QAccessible::ValueInterface},
        {"a text block told a role: that role, still read by character",
            [] {
                auto block = std::make_unique<TextBlock>(QStringLiteral("Installing"), tahoma(), Qt::black);
                setAccessibleRole(block.get(), QAccessible::Heading);
                return block;
            },
            QAccessible::Heading, QAccessible::TextInterface},
        {"a plain widget told a role: that role",
            [] {
                auto widget = std::make_unique<QWidget>();
                setAccessibleRole(widget.get(), QAccessible::AlertMessage);
                return widget;
            },
            QAccessible::AlertMessage, std::nullopt},
        {"a plain widget told none: Qt's own interface",
            [] {
                // This case makes no kit widget and sets no role, so it installs the factory
                // itself. Without the factory Qt would answer Client anyway, and the case would
                // not show that the factory steps aside.
                installKitAccessibility();
                return std::make_unique<QWidget>();
            },
            QAccessible::Client, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QWidget> widget = c.make();
        // Qt's cache owns the interface and drops it with the widget, so it is neither deleted
        // here nor kept past this turn of the loop.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget.get());
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), c.role);
        if (c.extra) {
            EXPECT_NE(face->interface_cast(*c.extra), nullptr);
        }
    }
}
