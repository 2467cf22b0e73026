#pragma once

// How an area's card in the area list shows it.
enum class AreaItemState { Blocked = 0, InProgress = 1, Complete = 2 };
