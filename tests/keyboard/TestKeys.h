#pragma once

#include <cstdint>

// Stored key codes and Carbon modifier bits the keyboard tests share.
inline constexpr std::uint32_t kCodeK = 40, kCodeJ = 38, kCommand = 0x100, kControl = 0x1000;
