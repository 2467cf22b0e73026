/*
 * Names the two network outcomes; a zero-initialised value reads as Connected.
 */
#pragma once
#include <cstdint>

enum class InternetStatus : int32_t { Connected = 0, NotConnected = 1 };
