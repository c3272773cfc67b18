/*
 * Drives a replace of selected text through the two roads it can take, pasting and editing through
 * accessibility, and checks what is reported when neither is open. A table of cases sets up a
 * SimAccessibility and a paste callback that notes its own call. For each case the replacer is
 * first asked why it is unavailable and then told to replace, and both answers are compared
 * together with the traces left on the two roads. A last block has no accessibility object.
 */
#include "assistant_module/SelectionReplacer.h"
#include "platform/sim/SimAccessibility.h"

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

const QString noPaste = QStringLiteral("the paste road is closed");

// Which road a Replace takes, and what it says, for each session and selection.
TEST(SelectionReplacer, PastesWhereItCanElseEditsThroughAccessibilityElseSaysWhy) {
    struct Case {
        const char* what;
        bool pasteOpen;
        bool editable;
        bool located; // the snapshot names its element and range
        // The scripted answer of the accessibility edit. It has an effect only in rows that reach
        // that edit; the rows that paste or give up leave it at replaced.
        AccessibilityTextEdit edit;
        // The reason known before anything is tried. It can be empty while result is not: in the
        // textChanged row the edit looks possible, and the refusal comes from the attempt itself.
        std::optional<QString> unavailable;
        std::optional<QString> result;
        bool pasted;
        bool edited;
    };
    const std::optional<QString> none;
    const Case cases[] = {
        {"paste open: it pastes (rich text kept), even where editable", true, true, true,
         AccessibilityTextEdit::replaced, none, none, true, false},
        {"paste closed, editable: accessibility edits", false, true, true, AccessibilityTextEdit::replaced,
         none, none, false, true},
        {"the user typed since", false, true, true, AccessibilityTextEdit::textChanged, none,
         QStringLiteral("the text changed after it was selected"), false, true},
        {"the element became read-only", false, true, true, AccessibilityTextEdit::notEditable, none,
         QStringLiteral("the application no longer lets its text be changed"), false, true},
        {"the application refused", false, true, true, AccessibilityTextEdit::failed, none,
         QStringLiteral("the application did not take the text"), false, true},
        {"paste closed, not editable: the reason, nothing tried", false, false, true,
         AccessibilityTextEdit::replaced, noPaste, noPaste, false, false},
        {"editable but not located: the reason", false, true, false, AccessibilityTextEdit::replaced, noPaste,
         noPaste, false, false},
    };
    for (const Case& c : cases) {
        SimAccessibility accessibility;
        accessibility.setEditResult(c.edit);
        bool pasted = false;
        // The first callback gives the reason pasting is closed, or nullopt when it is open; the
        // second does the paste and gives nullopt for success. They capture locals of this
        // iteration by reference, so the task has to finish within it, which waitFor sees to.
        SelectionReplacer replacer({&accessibility,
                                    [&] { return c.pasteOpen ? std::nullopt : std::optional(noPaste); },
                                    [&](QString, QString) -> QCoro::Task<std::optional<QString>> {
                                        pasted = true;
                                        co_return std::nullopt;
                                    }});
        // The range is a start and a length: "quick brown" is 11 characters from offset 4, which
        // the edit log shows as "4+11".
        QyroSelectionSnapshot selection{42, 7, QStringLiteral("quick brown"), AccessibilityRange{4, 11},
                                        QyroSelectionSource::selectedText};
        selection.textEditable = c.editable;
        if (c.located)
            selection.element = AccessibilityElement{42, QStringLiteral(":1.5|/text")};
        else
            selection.range.reset();
        EXPECT_EQ(replacer.unavailableReason(selection), c.unavailable) << c.what;
        EXPECT_EQ(QCoro::waitFor(
                      replacer.replace(selection, QStringLiteral("slow red"), QStringLiteral("<b>x</b>"))),
                  c.result)
            << c.what;
        EXPECT_EQ(pasted, c.pasted) << c.what;
        // The plain and rich texts differ on purpose: the log must hold "slow red", so handing the
        // HTML to accessibility would show.
        const std::vector<QString> edits = accessibility.requests();
        EXPECT_EQ(edits, c.edited ? std::vector<QString>{"replace 4+11 slow red @ :1.5|/text"}
                                  : std::vector<QString>{})
            << c.what;
    }

    // No accessibility at all: the paste road's reason stands.
    SelectionReplacer alone(
        {nullptr, [] { return std::optional(noPaste); },
         [](QString, QString) -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; }});
    QyroSelectionSnapshot selection{42, 7, QStringLiteral("quick brown"), AccessibilityRange{4, 11},
                                    QyroSelectionSource::selectedText};
    selection.textEditable = true;
    selection.element = AccessibilityElement{42, QStringLiteral(":1.5|/text")};
    EXPECT_EQ(alone.unavailableReason(selection), noPaste);
}

} // namespace
