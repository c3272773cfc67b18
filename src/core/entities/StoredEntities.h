#pragma once

// Every stored entity of the one store.
#include "core/entities/ActionMapping.h"
#include "core/entities/AppGestureOverride.h"
#include "core/entities/AppInputMapping.h"
#include "core/entities/AppScrollOverride.h"
#include "core/entities/ButtonMapping.h"
#include "core/entities/MouseDeviceModel.h"
#include "core/entities/QyroActionPreferenceModel.h"
#include "core/entities/QyroCustomActionModel.h"
#include "core/entities/WebInputMapping.h"
