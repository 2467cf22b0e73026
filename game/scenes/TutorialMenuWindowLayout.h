#pragma once

class MetaController;
class RectTransform;
class TutorialMenuWindow;
struct MenuComponents;

// The menu tutorial's cut-out and hand, over everything else of the menu; the open-upgrades
// button and the card queue must already be built.
namespace TutorialMenuWindowLayout {
TutorialMenuWindow* Build(RectTransform* window, const MenuComponents& components,
                          MetaController* meta);
}
