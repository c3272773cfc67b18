/*
 * Checks how a list of applications is merged from running ids and installed desktop entries:
 * running ones come first, each id appears once, and both groups are sorted by name.
 */
#include "input_sources/ApplicationChoices.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Adds the lines every entry needs around the given text. The parse result is dereferenced
// unchecked, so the text must form a valid entry.
DesktopEntryIndex::Installed entry(const QString& id, const QString& text) {
    auto parsed =
        DesktopEntry::parse(("[Desktop Entry]\nType=Application\nExec=run\n" + text).toUtf8(), "/apps/" + id);
    return {id, *parsed};
}

TEST(ApplicationChoices, RunningFirstThenInstalledEachOnceByName) {
    const std::vector<DesktopEntryIndex::Installed> installed = {
        entry("org.example.Zed.desktop", "Name=Zed"),
        entry("org.example.Alpha.desktop", "Name=alpha"),
        entry("org.example.Hidden.desktop", "Name=Hidden\nNoDisplay=true"),
        entry("org.example.Editor.desktop", "Name=Text Editor"),
        entry("org.example.Editor.desktop", "Name=Shadowed Editor"), // a later folder's copy
        entry("velmora.desktop", "Name=Velmora"),
    };
    // The repeated xterm, the empty id and the program's own id drop out. "alpha" precedes "Zed",
    // so sorting ignores case.
    const auto choices =
        applicationChoices({"xterm", "org.example.Editor", "xterm", "", "velmora"}, installed, "velmora");
    const std::vector<ApplicationChoice> expected = {
        {"org.example.Editor", "Text Editor", "/apps/org.example.Editor.desktop", true},
        {"xterm", "xterm", "", true}, // running without an entry: named by its id
        {"org.example.Alpha", "alpha", "/apps/org.example.Alpha.desktop", false},
        {"org.example.Zed", "Zed", "/apps/org.example.Zed.desktop", false},
    };
    EXPECT_EQ(choices, expected);
    EXPECT_EQ(applicationChoiceFor(choices, "gone").name, "gone");
}

} // namespace
} // namespace velmora
