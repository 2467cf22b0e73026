/*
 * Sends vibration requests through the manager and the adapter and checks what reaches the
 * recorded haptic calls. The user's vibration switch gates both entry points. The recording is
 * shared between tests, so it is cleared before the requests that are judged.
 */
#include <gtest/gtest.h>

#include "game/foundation/HapticsAdapter.h"
#include "game/foundation/VibrationManager.h"
#include "sdk/haptics/Haptics.h"
#include "support/UserDataTest.h"

using HapticsAdapterTest = UserDataTest;

TEST_F(HapticsAdapterTest, EachStrengthIsOneTimedVibrationOfItsDurationAndAmplitude) {
  User().isVibration = true;
  struct Case {
    VibratePower power;
    int64_t milliseconds;
    int amplitude;
  } cases[] = {{VibratePower::Light, 30, 2}, {VibratePower::Meduim, 35, 4}, {VibratePower::Heavy, 40, 6}};
  for (const auto& c : cases) {
    Haptics::ClearRecorded();
    VibrationManager::Vibrate(c.power);
    ASSERT_EQ(Haptics::Recorded().size(), 1u);
    EXPECT_EQ(Haptics::Recorded()[0].milliseconds, c.milliseconds);
    EXPECT_EQ(Haptics::Recorded()[0].amplitude, c.amplitude);
  }
}

TEST_F(HapticsAdapterTest, NothingVibratesWhenSwitchedOffOrForAnUnknownStrength) {
  User().isVibration = false;
  Haptics::ClearRecorded();
  HapticsAdapter::Vibrate(VibratePower::Heavy);
  VibrationManager::Vibrate(VibratePower::Light);
  User().isVibration = true;
  // With the switch on again, an empty recording here also shows that the value 3 has no vibration
  // of its own.
  HapticsAdapter::Vibrate(static_cast<VibratePower>(3));
  EXPECT_TRUE(Haptics::Recorded().empty());
}
