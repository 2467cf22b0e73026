#pragma once

class LevelsWillSoon;
class RectTransform;

// The coming-soon modal in the pictures' place: a panel with a star, the title and text saying
// that new levels are on their way, and the continue button that starts a replay of an earlier
// level. It takes every tap in the pictures' area; the menu bars stay reachable around it.
namespace LevelsWillSoonLayout {
// Builds the modal into that rectangle (hidden) and gives its component.
LevelsWillSoon* Build(RectTransform* picturesArea);
}  // namespace LevelsWillSoonLayout
