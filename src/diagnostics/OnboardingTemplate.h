#pragma once

#include "diagnostics/MouseOnboardingScanner.h"

#include <QString>

namespace velmora {

// The template file's name for a scanned device: its name in pieces of letters, marks and digits
// joined with "-" ("unknown-device" when none), "-", the product id as "%04X", ".json".
QString onboardingTemplateBaseName(const QString& deviceName, std::int64_t productID);

} // namespace velmora
