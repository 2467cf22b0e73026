#pragma once
#include <cstdint>

// Haptic strengths; the spelling of Meduim is the stored name.
enum class VibratePower : int32_t { Light = 0, Meduim = 1, Heavy = 2 };
