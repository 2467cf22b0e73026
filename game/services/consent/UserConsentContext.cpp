/*
 * Keeps the player's answers as integers in PlayerPrefs, where the presence of a key means the
 * question was answered.
 */
#include "game/services/consent/UserConsentContext.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Vessin {

bool UserConsentContext::GdprEverAnswered() const { return PlayerPrefs::HasKey(GdprConsentKey); }
bool UserConsentContext::CmpEverShown() const { return PlayerPrefs::HasKey(CmpAnsweredKey); }
bool UserConsentContext::AttEverAnswered() const { return PlayerPrefs::HasKey(AttAnsweredKey); }

// A missing key reads as 0, so this is false both for a stored 0 and before any answer.
bool UserConsentContext::GdprConsent() const { return PlayerPrefs::GetInt(GdprConsentKey, 0) > 0; }

void UserConsentContext::SetGdprConsent(bool consent) {
  PlayerPrefs::SetInt(GdprConsentKey, consent ? 1 : 0);
  PlayerPrefs::Save();
}

void UserConsentContext::SetCmpAnswered() {
  PlayerPrefs::SetInt(CmpAnsweredKey, 1);
  PlayerPrefs::Save();
}

}  // namespace Vessin
