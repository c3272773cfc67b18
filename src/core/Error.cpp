/*
 * Backs what() with the localized text, kept in what_ so that the returned pointer stays valid
 * after the call.
 */
#include "core/Error.h"

namespace velmora {

const char* Error::what() const noexcept {
    what_ = localizedDescription().toStdString();
    return what_.c_str();
}

} // namespace velmora
