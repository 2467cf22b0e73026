// The menu's view of the meta layer: its popups, the dimming layer, the input blocker, the fades
// of the menu's buttons around a build, the chest hint, the texts and the star flight to a card.
// They draw on the interface the menu window hands over; until it does, there is nothing to
// draw, and the steps that wait on the view (the star flight, the new-area popup's animation)
// let the logic go on at once.
#include "game/meta/MetaController.h"

void MetaController::RefreshComponents() {}

void MetaController::CheckNotification(bool /*useFading*/) {}

void MetaController::ActivateUI() {}

void MetaController::DeactivateUI() {}

void MetaController::ActivateRaycastBlocking() {}

void MetaController::DeactivateRaycastBlocking() {}

void MetaController::DeactivateFade() {}

void MetaController::ClosePopup() {}

void MetaController::FadeUIPopup() {}

void MetaController::ShowNotEnoughPopup() {}

void MetaController::ActivateOrDisableChestHint(bool /*isInstant*/) {}

void MetaController::DisableChestHint(bool /*isInstant*/) {}

void MetaController::HideNewAreaPopup(bool /*withSound*/) {}

void MetaController::FinishBuildLayer() {}

bool MetaController::IsChestHintShown() const { return false; }

void MetaController::ShowPopupView() {}

void MetaController::StartMenuTutorial() {}

void MetaController::ConfigureAreaList() {}

void MetaController::FlyStarToCard(GoalUIItem& /*card*/) { OnStarTransitionComplete(); }

AreaLayersContainer::Sparkle MetaController::LayerSparkle() { return nullptr; }

void MetaController::ShowAreaCompletePopup() {}

Routine MetaController::PlayNewAreaOpenAnimation() { co_return; }

void MetaController::PlayNewAreaExplosion() {}
