/*
 * Turns exceptions into text, rethrowing a captured one to find its type.
 */
#include "core_kit/Error.h"

#include <QCoreApplication>

namespace velmora {

const char* Error::what() const noexcept {
    // Kept in a member so the returned pointer outlives this call; the next what() on the same
    // object replaces the text.
    what_ = localizedDescription().toStdString();
    return what_.c_str();
}

QString describeError(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Error& e) {
        return e.localizedDescription();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QCoreApplication::translate("velmora::Error", "unknown error");
}

} // namespace velmora
