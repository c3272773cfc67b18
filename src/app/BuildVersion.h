#pragma once

#include <QString>

namespace velmora {

// The program's version ("0.1.0") and the build it came from (the checkout it was built from, or the
// version again when it was built without one). Fixed when the build is configured.
QString buildVersion();
QString buildIdentifier();

// "Velmora 0.1.0 (build)": what --version prints.
QString versionLine();

// Sets the application object's version, which the lower layers read.
void applyBuildVersion();

} // namespace velmora
