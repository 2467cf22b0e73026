#pragma once
#include <string>

#include "engine/core/Vector.h"

class LevelLoadBtn;
class ModalLayout;
class ServerLoadWidget;
class Transform;

// The play and continue button with its load logic: a sliced button whose label is written by
// the button (no translated item resets it), a spinner at its right end and a gentle idle
// pulse; and the download's progress widget that sits beside it.
namespace LevelLoadBtnLayout {
LevelLoadBtn* Build(const ModalLayout& kit, const std::string& name, Transform* parent,
                    Vector2 position, Vector2 size);
// A bar with the percentage written on it, hidden until a download starts.
ServerLoadWidget* BuildProgressWidget(const ModalLayout& kit, Transform* parent, Vector2 position);
}  // namespace LevelLoadBtnLayout
