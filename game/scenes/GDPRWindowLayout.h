#pragma once

// The consent popup's template, registered as the prefab "UserConsent/GDPRWindow": a canvas of its
// own above the game's, a dimming backdrop, and a panel with the company logo (and room for a
// second one), the header, the description (or, in Hindi, its block of fixed labels around the
// company name), the terms and privacy links and the accept button.
namespace GDPRWindowLayout {
constexpr const char* PrefabPath = "UserConsent/GDPRWindow";

void Register();
}  // namespace GDPRWindowLayout
