#pragma once

#include <QWidget>

namespace velmora::testing {

// Every view of the kit on one page, in its states, for the screenshots.
QWidget* makeKitGallery();

} // namespace velmora::testing
