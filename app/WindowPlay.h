#pragma once
#include <filesystem>

// `./quillane play` without --headless: the game in a desktop window until it is closed (or for
// `frames` frames when that is above zero, with a screenshot of the last one when a file is
// named). Without a display it says so, names --headless, and gives 1.
int PlayInWindow(int frames, const std::filesystem::path& screenshot);
