#pragma once

// Keys the game reads. Escape is also the platform's back button.
enum class Key { Escape, Return, Space, Backspace, LeftControl, RightControl };
