/*
 * Phase of play; the hint button's idle timer runs only in InGame.
 */
#pragma once
#include <cstdint>

enum class GameStates : int32_t { BeforeGame = 0, InGame = 1, AfterGame = 2 };
