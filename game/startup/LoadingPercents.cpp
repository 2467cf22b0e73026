#include "game/startup/LoadingPercents.h"

#include <algorithm>

#include "game/startup/GameLoader.h"

void LoadingPercents::Update() {
  if (!progressBar) return;
  GameLoader* loader = GameLoader::instance();
  const bool loading = loader && loader->asyncSceneLoading;
  const float progress = loading ? loader->asyncSceneLoading->progress() + offset : offset;
  // A fill slid past its bar would show an empty gap at its start.
  progressBar->SetProgress(std::min(progress, 1.f));
}
