/*
 * Creates the one shared configuration on the first request for it.
 */
#include "input_sources/ConfigurationService.h"

namespace velmora {

ConfigurationService& ConfigurationService::shared() {
    static ConfigurationService service;
    return service;
}

} // namespace velmora
