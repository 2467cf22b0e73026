/*
 * The two states of a level timer, stored as 32-bit integers.
 */
#pragma once
#include <cstdint>

enum class TimerState : int32_t { Running = 0, Paused = 1 };
