/*
 * Puts text in place of a selection by one of two roads, and tells beforehand whether either is
 * open. unavailableReason and replace each ask roads_.pasteUnavailable afresh, and an empty answer
 * means the paste road is used. Otherwise the edit goes through accessibility, which needs the
 * messaging object and a selection that passes editsThroughAccessibility. An empty optional means
 * success or availability, and a text is the reason to show.
 */
#include "assistant_module/SelectionReplacer.h"

#include "core_kit/Async.h"
#include "platform/AccessibilityMessaging.h"

#include <QCoreApplication>

namespace velmora {

SelectionReplacer::SelectionReplacer(Roads roads) : roads_(std::move(roads)) {}

bool SelectionReplacer::editsThroughAccessibility(const QyroSelectionSnapshot& selection) {
    // replace dereferences element and range with no test of its own, so this check has to come
    // before that work is built.
    return selection.textEditable && selection.element && selection.range;
}

QString SelectionReplacer::noEditableTextReason() {
    return QCoreApplication::translate(
        "velmora::SelectionReplacer",
        "This application doesn't let Velmora change its text: copy the result instead.");
}

std::optional<QString> SelectionReplacer::unavailableReason(const QyroSelectionSnapshot& selection) {
    std::optional<QString> pasteReason = roads_.pasteUnavailable();
    if (!pasteReason || (roads_.accessibility && editsThroughAccessibility(selection))) return std::nullopt;
    return pasteReason;
}

// The paste keeps a rich editor's formatting: it goes first where the session allows it.
QCoro::Task<std::optional<QString>> SelectionReplacer::replace(QyroSelectionSnapshot selection,
                                                               QString plainText, QString html) {
    std::optional<QString> pasteReason = roads_.pasteUnavailable();
    if (!pasteReason) co_return co_await roads_.paste(std::move(plainText), std::move(html));
    if (!roads_.accessibility || !editsThroughAccessibility(selection)) co_return pasteReason;
    AccessibilityMessaging* accessibility = roads_.accessibility;
    // The work holds its own copies of the selection and the text, but only a plain pointer to the
    // messaging object, which has to stay alive until the edit has run on edits_.
    const auto work = [accessibility, selection, plainText] {
        return accessibility->replaceText(*selection.element, *selection.range, selection.text, plainText);
    };
    switch (co_await runOn(edits_, work)) {
    case AccessibilityTextEdit::replaced:
        co_return std::nullopt;
    case AccessibilityTextEdit::textChanged:
        co_return QCoreApplication::translate("velmora::SelectionReplacer",
                                              "the text changed after it was selected");
    case AccessibilityTextEdit::notEditable:
        co_return QCoreApplication::translate("velmora::SelectionReplacer",
                                              "the application no longer lets its text be changed");
    // Leaves the switch for the general message below it.
    case AccessibilityTextEdit::failed:
        break;
    }
    co_return QCoreApplication::translate("velmora::SelectionReplacer",
                                          "the application did not take the text");
}

} // namespace velmora
