#pragma once

namespace velmora {

// Zoom in or out through the synthesized trackpad magnification.
enum class TrackpadZoomDirection { increase, decrease };

// How opening a synthesized zoom gesture went.
enum class TrackpadZoomBeginOutcome { success, failedBeforeAnyFrame, failedAfterPartialWrite };

} // namespace velmora
