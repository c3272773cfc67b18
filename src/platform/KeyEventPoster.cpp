#include "platform/KeyEventPoster.h"

namespace velmora {

const char* toString(KeyPostResult result) {
    switch (result) {
    case KeyPostResult::posted:
        return "posted";
    case KeyPostResult::sourceUnavailable:
        return "source_unavailable";
    case KeyPostResult::creationFailed:
        return "creation_failed";
    case KeyPostResult::postFailed:
        return "post_failed";
    case KeyPostResult::unsupported:
        return "unsupported";
    }
    return "";
}

} // namespace velmora
