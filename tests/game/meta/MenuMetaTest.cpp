/*
 * Plays the area part of the menu through its buttons: buying layers with stars, opening the
 * reward chest, browsing and previewing areas and moving on to the next one. Each test describes a
 * player with a Profile, starts the menu on it, presses buttons and steps time, then reads
 * widgets, stored user data and sounds. Stored data changes at the press, while the screen follows
 * through animations, so the order of checks and steps matters. Sound checks take an index before
 * the action and look only at what played since. Waits of no fixed length use StepUntil with an
 * upper limit, and known timings use StepSeconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "game/meta/RewardAnimationHandler.h"
#include "game/windows/MenuScenario.h"

using MenuMetaTest = MenuScenario;

TEST_F(MenuMetaTest, TheMenuShowsTheCurrentAreaItsCardsAndTheStars) {
  // Layer 0 is bought, which accounts for the progress of 1/12 and for the first card offering a
  // later layer.
  StartAtTheMenu(Profile().Stars(5).Bought({0}));
  const AreaSettings& area = Meta().Settings->Areas[0];
  EXPECT_EQ(C().background->sprite()->texture->path,
            area.Atlas->GetSprite(Meta().Settings->BackgroundName)->texture->path);
  EXPECT_EQ(C().starCounter->starsCountText->text(), "5");
  EXPECT_EQ(C().areaTextMetaButton->text(), "Area 1");
  EXPECT_EQ(C().progressTextMetaButton->text(), "1/12");
  EXPECT_EQ(C().tmp_Level->text(), "Level 3");
  EXPECT_TRUE(Shown(C().notificationParent)) << "the badge sits on the upgrades button";
  EXPECT_EQ(C().notificationText->text(), "2");
  EXPECT_TRUE(Shown(Meta().currentAreaContainer()->Layers[0])) << "the bought layer stands";
  EXPECT_FALSE(Shown(Meta().currentAreaContainer()->Layers[1]));

  OpenUpgrades();
  EXPECT_TRUE(Shown(C().metaBackground));
  EXPECT_TRUE(Shown(C().fadeBackground));
  EXPECT_TRUE(Shown(C().closeMetaPopupButton));
  EXPECT_TRUE(Shown(C().areaListButtonInUpgradePopup));
  EXPECT_EQ(C().metaPopupTitle->text(), "Cozy Cottage");
  EXPECT_EQ(C().progressTextInPopup->text(), "1/12");
  const std::vector<GoalUIItem*> cards = Cards();
  ASSERT_EQ(cards.size(), 3u) << "three cards once the menu tutorial is over";
  // With one layer bought, card i takes the price at i + 1: the three cards cost Costs[1],
  // Costs[2] and Costs[3].
  for (size_t i = 0; i < cards.size(); ++i) {
    EXPECT_TRUE(Shown(cards[i]->gameObject()));
    EXPECT_EQ(cards[i]->costTextUpgradeButton->text(), std::to_string(area.Costs[i + 1]))
        << "priced by the order in which cards are shown";
    EXPECT_TRUE(cards[i]->iconImage->sprite());
  }
  EXPECT_EQ(cards[0]->goalText->text(), "Pave the path");
}

// Five stars are enough for a purchase, so it is the unfinished tutorial that cuts the three cards
// down to one and hides both ways out of the popup.
TEST_F(MenuMetaTest, BeforeTheMenuTutorialEndsThePopupDealsOneCardAndCannotBeLeft) {
  StartAtTheMenu(Profile().Stars(5).TutorialNotDone());
  Press(C().openMetaButton);
  harness->StepSeconds(0.5);
  EXPECT_EQ(Cards().size(), 1u);
  EXPECT_EQ(Cards()[0]->LayerId, 0);
  EXPECT_FALSE(Shown(C().closeMetaPopupButton));
  EXPECT_FALSE(Shown(C().areaListButtonInUpgradePopup));
}

// Follows one purchase in order: payment at the press, flight of the star, popup closed and layer
// shown, sparkles, return of the menu, and finally a second start from the saved data.
TEST_F(MenuMetaTest, BuyingACardFliesTheStarBuildsTheLayerWithSoundAndSparklesAndIsKept) {
  StartAtTheMenu(Profile().Stars(5));
  OpenUpgrades();
  GoalUIItem* card = CardFor(0);
  ASSERT_NE(card, nullptr);
  const int sounds = SoundIndex();
  Press(card->upgradeButtonInPopup);
  EXPECT_EQ(User().starsCount.GetValue(), 4) << "the first card costs one star";
  EXPECT_EQ(C().starCounter->starsCountText->text(), "4");
  Transform* star = C().starCounter->starToMove.get();
  EXPECT_TRUE(Shown(star->gameObject())) << "the star flies to the card";
  // Keeps the starting point by value, since the star moves on. The check below asks only that the
  // star came closer to the button, which leaves its path and speed free.
  const Vector3 from = star->position();
  harness->StepSeconds(0.5);
  EXPECT_LT((star->position() - card->upgradeButtonInPopup->transform()->position()).magnitude(),
            (from - card->upgradeButtonInPopup->transform()->position()).magnitude());
  EXPECT_TRUE(Shown(C().raycastBlockingImage)) << "no taps while the purchase runs";

  AreaLayer& ground = *Meta().currentAreaContainer()->Layers[0];
  // The appearance of the layer marks the end of the flight. By then the star and the popup must
  // be hidden and the block on taps lifted, which is why these checks come right after the wait.
  ASSERT_TRUE(harness->StepUntil([&] { return Shown(ground.gameObject()); }, 200));
  EXPECT_FALSE(Shown(star->gameObject()));
  EXPECT_FALSE(Shown(C().metaBackground)) << "the popup closes for the build";
  EXPECT_FALSE(Shown(C().raycastBlockingImage));
  EXPECT_TRUE(Contains(SoundsSince(sounds), "StarToButtonSound"));
  EXPECT_TRUE(Contains(SoundsSince(sounds), "CommonBuildSound")) << "the ground's own build sound";

  // Sparkles follow the build of the layer, so they need a wait of their own before their mesh can
  // be compared with the piece.
  ASSERT_TRUE(
      harness->StepUntil([&] { return !PlayingEffects(*C().layerStarsVfxPool).empty(); }, 120))
      << "sparkles run round the built layer";
  EXPECT_EQ(PlayingEffects(*C().layerStarsVfxPool).front()->_particle.front()->shape.mesh,
            ground.MeshParicle);
  EXPECT_TRUE(Contains(SoundsSince(sounds), "SparkleSound"));
  harness->StepSeconds(1);
  EXPECT_TRUE(Shown(C().buttonHolder)) << "the menu's buttons come back after the build";
  EXPECT_TRUE(Shown(C().starCounter));
  EXPECT_EQ(C().progressTextMetaButton->text(), "1/12");

  // This profile names neither stars nor layers, so the 4 stars and the finished layer read below
  // have to come from what the purchase saved.
  StartAtTheMenu(Profile(), true);
  EXPECT_EQ(User().starsCount.GetValue(), 4);
  EXPECT_TRUE(Meta().finishedLayers[0]) << "the purchase was saved";
  EXPECT_TRUE(Shown(Meta().currentAreaContainer()->Layers[0]->gameObject()));
}

TEST_F(MenuMetaTest, TheLastLayerOpensTheChestWhoseHintsBurstOutAndCountUpThenTheAreaIsRebuilt) {
  // Ids 0 to 10 are eleven of the twelve layers, so buying id 11 completes the area.
  StartAtTheMenu(Profile().Stars(20).Bought({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // Read before the press, because the reward is added to the stored count at the press and not
  // when the chest is opened.
  const int hints = User().hintsCount.GetValue();
  const int reward = Meta().GetHintCount();
  ASSERT_GT(reward, 0);
  OpenUpgrades();
  ASSERT_NE(CardFor(11), nullptr);
  Press(CardFor(11)->upgradeButtonInPopup);
  EXPECT_EQ(User().hintsCount.GetValue(), hints + reward) << "credited with the purchase";
  // The right to move on is stored at the press too. All that follows is show, and the stored
  // result does not depend on it.
  EXPECT_TRUE(User().newAreaCanChange);

  AreaCompletePopup& chest = *C().areaCompletePopup;
  ASSERT_TRUE(harness->StepUntil([&] { return Shown(chest.gameObject()); }, 600))
      << "the popup reopens, the card completes and the chest drops in";
  EXPECT_FALSE(Shown(C().metaBackground));
  // Pressed while the chest is still dropping in, so the state must not move. The button's text,
  // awaited next, tells when a tap counts.
  Press(chest._nextStepButton);
  EXPECT_EQ(chest.state(), CompletePopupState::ClickToOpen) << "no tap counts while it drops in";
  ASSERT_TRUE(harness->StepUntil(
      [&] { return chest._buttonText->text() == "Tap to open the chest"; }, 200));
  const int sounds = SoundIndex();

  // The state names the tap that is awaited next: the first accepted tap leads from ClickToOpen to
  // ClickToContinue, the second to ClickToSkip and the third to Complete. It changes at the press,
  // ahead of the animation, so taps in between have to be ignored.
  Press(chest._nextStepButton);
  EXPECT_EQ(chest.state(), CompletePopupState::ClickToContinue);
  Press(chest._nextStepButton);
  EXPECT_EQ(chest.state(), CompletePopupState::ClickToContinue)
      << "taps while the chest opens do nothing";
  ASSERT_TRUE(harness->StepUntil(
      [&] { return chest._buttonText->text() == "Tap to collect your reward"; }, 200));
  EXPECT_TRUE(Contains(SoundsSince(sounds), "ChestOpeningSound"));

  // Passing true includes inactive children, so the handler is found even if its object is not
  // shown yet.
  auto* handler = chest.GetComponentInChildren<RewardAnimationHandler>(true);
  Press(chest._nextStepButton);
  EXPECT_EQ(chest.state(), CompletePopupState::ClickToSkip);
  harness->StepSeconds(0.3);
  // Counts the direct children named "Hint" that are shown; each comparison adds 0 or 1.
  const auto flying = [&] {
    int icons = 0;
    for (Transform* child : handler->transform()->children()) {
      icons += child->gameObject()->name == "Hint" && Shown(child->gameObject());
    }
    return icons;
  };
  EXPECT_EQ(flying(), reward) << "one hint flies out for each the area pays";
  ASSERT_TRUE(harness->StepUntil([&] { return Shown(handler->_hintCounter); }, 200));
  // A quarter of a second into the counting the number must still be below the reward; half a
  // second later it must have arrived.
  harness->StepSeconds(0.25);
  // The leading "0" keeps stoi from throwing while the counter has no digits yet, and it does not
  // change a number: "2" is read as "02", still 2.
  const int counted = std::stoi("0" + handler->_hintCounter->text());
  EXPECT_LT(counted, reward) << "counted up, not shown at once";
  harness->StepSeconds(0.5);
  EXPECT_EQ(handler->_hintCounter->text(), std::to_string(reward));
  EXPECT_TRUE(Contains(SoundsSince(sounds), "HintToButtonSound"));

  // The chest makes way for the area, built again layer by layer, and a tap skips it.
  AreaLayersContainer& area = *Meta().currentAreaContainer();
  // The text alone would not do: the label must also be shown for the tap on it to mean anything
  // to the player.
  ASSERT_TRUE(harness->StepUntil(
      [&] { return Shown(chest._buttonText) && chest._buttonText->text() == "Tap to skip"; }, 400));
  EXPECT_FALSE(Shown(C().buttonHolder)) << "the menu's buttons step aside for the replay";
  Press(chest._nextStepButton);
  EXPECT_EQ(chest.state(), CompletePopupState::Complete);
  // No step lies between the press and this loop, so the skip has to put every piece into its
  // finished pose at once.
  for (const auto& layer : area.Layers) {
    EXPECT_EQ(layer->_skeleton->AnimationState()->GetCurrent(0)->animation->name, "finish");
  }
  harness->StepSeconds(1);
  EXPECT_FALSE(Shown(chest.gameObject()));
  EXPECT_TRUE(Shown(C().buttonHolder));
  // The button to the next area takes the place of the upgrades button; the two are not offered
  // together.
  EXPECT_TRUE(Shown(C().newAreaButton)) << "the move to the next area is offered";
  EXPECT_FALSE(Shown(C().openMetaButton));
}

TEST_F(MenuMetaTest, TheAreaListShowsEveryAreaItsStateAndScrollsToTheCurrentOneOnItsFirstOpening) {
  // Areas count from 0, so Area(2) is the third card, and its three bought layers give 3/12.
  StartAtTheMenu(Profile().Area(2).Bought({0, 1, 2}));
  AreaListHandler& list = List();
  ASSERT_EQ(list.items().size(), 6u) << "five areas and the coming-soon card";
  const int sounds = SoundIndex();
  Press(C().areaListButton);
  EXPECT_TRUE(Shown(list.gameObject()));
  EXPECT_TRUE(Shown(C().fadeBackground));
  EXPECT_TRUE(Contains(SoundsSince(sounds), "Button"));
  // Areas before the current one are complete and later ones blocked; the coming-soon card counts
  // as blocked too.
  const std::vector<AreaItemState> expected = {AreaItemState::Complete,   AreaItemState::Complete,
                                               AreaItemState::InProgress, AreaItemState::Blocked,
                                               AreaItemState::Blocked,    AreaItemState::Blocked};
  for (size_t a = 0; a < expected.size(); ++a) {
    EXPECT_EQ(list.items()[a]->state(), expected[a]) << "card " << a;
  }
  EXPECT_EQ(list.items()[2]->_progressBar->_text->text(), "3/12");
  EXPECT_EQ(list.items()[5]->_areaTittleText->text(), "Coming soon");
  EXPECT_EQ(list.items()[0]->_areaNumberText->text(), "Area 1");

  EXPECT_TRUE(Shown(C().raycastBlockingImage)) << "no taps while it scrolls";
  // The scroll has to be over before the card's position is compared with the view.
  harness->StepSeconds(2);
  EXPECT_FALSE(Shown(C().raycastBlockingImage));
  const Rect view = static_cast<RectTransform*>(list._scrollView->transform())->ScreenRect();
  const Vector2 current = Harness::ScreenCenterOf(list.items()[2]->gameObject());
  EXPECT_TRUE(view.Contains(current)) << "the current area's card is in view";

  // A blocked area answers nothing; the current one closes the list without the popup.
  const int beforeBlocked = SoundIndex();
  Press(list.items()[3]->_showButton);
  // An unchanged index means that not even the click sound of a button was played.
  EXPECT_EQ(SoundIndex(), beforeBlocked);
  Press(list.items()[2]->_showButton);
  harness->StepSeconds(0.5);
  EXPECT_FALSE(Shown(list.gameObject()));
  EXPECT_FALSE(Shown(C().fadeBackground));
  EXPECT_FALSE(Shown(C().metaBackground));

  // Later openings do not scroll; the list's close control reopens the upgrades popup.
  const float left = list._scrollView->verticalNormalizedPosition();
  // Position 1 is the top of the list and 0 the bottom.
  EXPECT_LT(left, 0.9f) << "the first opening scrolled down from the top";
  Press(C().areaListButton);
  // A full second is waited so that a second scroll would have moved the list away from the stored
  // position.
  harness->StepSeconds(1);
  EXPECT_FLOAT_EQ(list._scrollView->verticalNormalizedPosition(), left);
  // The close control is found by its place as the first button below the list, so a button added
  // in front of it would be pressed instead.
  Press(list.GetComponentsInChildren<Button>()[0]);
  harness->StepSeconds(0.5);
  EXPECT_FALSE(Shown(list.gameObject()));
  EXPECT_TRUE(Shown(C().metaBackground));
}

TEST_F(MenuMetaTest, AFinishedAreaIsPreviewedBuildingItselfAndAnotherPreviewReplacesItWhole) {
  StartAtTheMenu(Profile().Area(2));
  AreaListHandler& list = List();
  Press(C().areaListButton);
  harness->StepSeconds(2);
  // Brings the list to its lower end, and the frame after it lets the cards move before one of
  // them is pressed.
  list._scrollView->SetVerticalNormalizedPosition(0);
  harness->Step();

  // Each card answers with its own area.
  Press(list.items()[1]->_showButton);
  ASSERT_NE(list.preview(), nullptr);
  EXPECT_TRUE(Shown(list._areaPreviewContainer));
  // Indices count from 0 and names from 1, so card 1 belongs to "Area 2".
  EXPECT_EQ(list.preview()->gameObject()->name, "Area 2");
  // Asks the list for its preview on each call, so the same lambda counts the layers of the
  // replacing preview later on.
  const auto built = [&] {
    int shown = 0;
    for (const auto& layer : list.preview()->Layers) shown += Shown(layer->gameObject());
    return shown;
  };
  EXPECT_EQ(built(), 1);
  // Layers appear at 0, 0.5 and 1.0 seconds, so three stand after 1.1.
  harness->StepSeconds(1.1);
  EXPECT_EQ(built(), 3) << "one layer every half second";

  // The preview covers the list; a preview of another area opened from code replaces it, and
  // the old build does not go on in the new one.
  list.ShowArea(0);
  ASSERT_NE(list.preview(), nullptr);
  EXPECT_EQ(list.preview()->gameObject()->name, "Area 1");
  // The new build starts its own clock: one layer after 0.3 seconds and two after 0.8. Layers
  // added by the earlier build would push these counts up.
  harness->StepSeconds(0.3);
  EXPECT_EQ(built(), 1);
  harness->StepSeconds(0.5);
  EXPECT_EQ(built(), 2);

  // The preview's close control is the last button below the list, as the first one closes the
  // list itself.
  Press(list.GetComponentsInChildren<Button>().back());
  harness->Step(2);
  EXPECT_EQ(list.preview(), nullptr);
  EXPECT_FALSE(Shown(list._areaPreviewContainer));
  EXPECT_FALSE(list._areaPreviewBackground->sprite()) << "the previewed area's art is let go";
}

TEST_F(MenuMetaTest, AFinishedAreaOpensTheNextWithItsLockedPictureAndEveryLayerToBuyAgain) {
  StartAtTheMenu(Profile().AreaDone());
  EXPECT_TRUE(Shown(C().newAreaButton));
  EXPECT_FALSE(Shown(C().openMetaButton));
  Press(C().newAreaButton);
  OpenNewAreaPopup& popup = *C().newAreaPopup;
  EXPECT_TRUE(Shown(popup.newAreaBackground));
  EXPECT_EQ(popup.newAreaTittle->text(), "Seaside Café");
  EXPECT_TRUE(popup.newAreaPreviewGrey->sprite());
  // A factor of 1 is the fully locked look; it falls as the colours return.
  EXPECT_FLOAT_EQ(popup.transitionEffect->effectFactor, 1);
  harness->StepSeconds(0.5);

  const int sounds = SoundIndex();
  Press(popup.newAreaContent->GetComponentsInChildren<Button>()[0]);
  // The new area is stored before the animation runs, and the permission to move is used up with
  // it, so the animation only shows a change already made.
  EXPECT_EQ(User().currentMetaArea.GetValue(), 1) << "stored at the press";
  EXPECT_FALSE(User().newAreaCanChange);
  EXPECT_TRUE(Contains(SoundsSince(sounds), "LockSound"));
  // Half a second in, the effect must be about midway. The later 1.5 seconds cover the rest and
  // the closing of the popup.
  harness->StepSeconds(0.5);
  EXPECT_GT(popup.transitionEffect->effectFactor, 0.3f);
  EXPECT_LT(popup.transitionEffect->effectFactor, 0.7f) << "the colours come through";
  harness->StepSeconds(1.5);
  EXPECT_FALSE(Shown(popup.newAreaBackground));
  EXPECT_TRUE(Contains(SoundsSince(sounds), "FireworksSound"));
  EXPECT_TRUE(popup.explosionParticle->IsAlive());
  harness->Step(2);
  // The area id counts from 0 while the names on screen count from 1, so id 1 is shown as "Area
  // 2".
  EXPECT_EQ(Meta().AreaId, 1);
  EXPECT_EQ(Meta().currentAreaContainer()->gameObject()->name, "Area 2");
  EXPECT_EQ(C().background->sprite()->texture->path,
            Meta().Settings->Areas[1].Atlas->GetSprite("background")->texture->path);
  EXPECT_EQ(C().areaTextMetaButton->text(), "Area 2");
  EXPECT_EQ(C().progressTextMetaButton->text(), "0/12");
  EXPECT_TRUE(Shown(C().openMetaButton));
  EXPECT_FALSE(Shown(C().newAreaButton));
  // The flags belong to the current area, so those of the finished one must not carry over.
  for (int layer = 0; layer < 12; ++layer) EXPECT_FALSE(Meta().finishedLayers[layer]);
}

TEST_F(MenuMetaTest, TooFewStarsOpenTheNotEnoughPopupWhoseCloseLeavesTheMenuAsItWas) {
  StartAtTheMenu(Profile().Stars(0));
  OpenUpgrades();
  // The first card costs one star and the profile has none, so the press must not start a
  // purchase.
  Press(CardFor(0)->upgradeButtonInPopup);
  EXPECT_TRUE(Shown(C().NotEnoughPopup));
  EXPECT_FALSE(Shown(C().metaBackground));
  // A single fade image serves several popups. It is moved below this popup's own parent while
  // that is open and has to return to its usual parent, or the next popup would find it in the
  // wrong place.
  EXPECT_EQ(C().fadeBackground->transform()->parent(), C().notEnoughFadeParent.get());
  harness->StepSeconds(0.5);
  Press(C().NotEnoughContent->gameObject()->GetComponentInChildren<Button>());
  // The fade is hidden and moved back at the press itself, while the popup needs the following
  // half second to disappear.
  EXPECT_FALSE(Shown(C().fadeBackground));
  EXPECT_EQ(C().fadeBackground->transform()->parent(), C().fadeParent.get());
  harness->StepSeconds(0.5);
  EXPECT_FALSE(Shown(C().NotEnoughPopup));
  EXPECT_FALSE(Shown(C().metaBackground)) << "the upgrades popup stays closed";
  // The refused purchase must leave neither a finished layer nor a card that still counts as
  // clicked.
  EXPECT_FALSE(Meta().finishedLayers[0]);
  EXPECT_FALSE(CardFor(0)->WasClicked);
}

// Both rounds start the menu anew, so the second one does not inherit anything opened in the
// first.
TEST_F(MenuMetaTest, TheChestShowsTheHintsTheAreaPaysOnceTheTutorialIsOver) {
  for (const bool tutorialDone : {false, true}) {
    SCOPED_TRACE(tutorialDone ? "tutorial done" : "tutorial not done");
    Profile profile;
    if (!tutorialDone) profile.TutorialNotDone();
    StartAtTheMenu(profile);
    Button* chest = nullptr;
    for (Button* button : Menu().GetComponentsInChildren<Button>()) {
      // The button is found by the name of its object; if several carried it, the last would be
      // taken.
      if (button->gameObject()->name == "Chest Button") chest = button;
    }
    ASSERT_NE(chest, nullptr);
    Press(chest);
    harness->StepSeconds(0.3);
    EXPECT_EQ(Shown(C().chestHint), tutorialDone);
    // Without the hint on screen there is no reward count to read and nothing for a second press
    // to close.
    if (!tutorialDone) continue;
    EXPECT_EQ(C().rewardCountText->text(), std::to_string(Meta().GetHintCount()));
    Press(chest);
    harness->StepSeconds(0.3);
    EXPECT_FALSE(Shown(C().chestHint));
  }
}

TEST_F(MenuMetaTest, AFadeInThatOvertakesAFadeOutKeepsTheMenuButtonsShown) {
  StartAtTheMenu(Profile().Stars(5));
  Meta().DeactivateUI();
  // A tenth of a second leaves the fade-out under way when the fade-in starts. If its ending still
  // hid the buttons, they would vanish after having been brought back; the full second waited
  // below gives such a late step time to show.
  harness->StepSeconds(0.1);
  Meta().ActivateUI();
  harness->StepSeconds(1);
  EXPECT_TRUE(Shown(C().buttonHolder));
  EXPECT_TRUE(Shown(C().starCounter));
  EXPECT_TRUE(Shown(C().settingsButtonHolder));
  EXPECT_TRUE(C().inGameButton->interactable);
  EXPECT_NEAR(C().inGameButton->GetComponent<Image>()->color.a, 1, 0.01);
}

// The fade-in after a build and the check for the level pack both set the look of the play button.
// Each case makes sure that the pack's state decides the final look, whichever of the two finishes
// last.
TEST_F(MenuMetaTest, AfterABuildAPlayButtonWaitingForItsPackComesBackFadedUntilThePackIsIn) {
  struct Case {
    const char* what;
    bool serverUp;
    // The pack is in the cache but not yet recorded: the button's check finds nothing to load
    // while the buttons fade back in.
    bool packInCache;
  };
  for (const Case c :
       {Case{"offline", false, false}, Case{"pack found in the cache", true, true}}) {
    SCOPED_TRACE(c.what);
    // The running engine is taken down first, so it is gone before the content it was using is
    // replaced.
    harness.reset();
    content = std::make_unique<ServedContent>();
    if (!c.serverUp) content->server().Stop();
    // Twenty levels are completed, so the next one is 21, the first of the pack of levels 21 to
    // 30.
    keysInCache = c.packInCache ? ServedContent::LevelKeys(21, 30) : std::vector<std::string>{};
    StartAtTheMenu(Profile().Stars(5).Completed(20));
    const auto image = [] { return C().inGameButton->GetComponent<Image>(); };
    OpenUpgrades();
    Press(CardFor(0)->upgradeButtonInPopup);
    // The second on top of the purchase gives the buttons time to fade back in.
    harness->StepSeconds(kPurchaseSeconds + 1);
    ASSERT_TRUE(Shown(C().buttonHolder));
    if (c.serverUp) {
      EXPECT_TRUE(C().inGameButton->interactable);
      EXPECT_NEAR(image()->color.a, 1, 0.01) << "the usable look, not the fade's faded one";
      EXPECT_EQ(C().tmp_Level->text(), "Level 21");
      continue;
    }
    // 0.6 is the faded look of a waiting button. A fade-in that ran on to 1 would make it look
    // ready to press.
    EXPECT_NEAR(image()->color.a, 0.6, 0.01);
    EXPECT_FALSE(C().inGameButton->interactable) << "a press would start a level that is not in";
    EXPECT_FALSE(C().inGameButton->GetComponent<Animator>()->enabled());
    EXPECT_EQ(C().tmp_Level->text(), "Connect to the internet");
    ASSERT_TRUE(content->server().Start());
    // No press is made here: once the server answers, the button has to become usable by itself.
    ASSERT_TRUE(harness->StepUntil([] { return C().inGameButton->interactable; }, 600));
    EXPECT_NEAR(image()->color.a, 1, 0.01);
    EXPECT_EQ(C().tmp_Level->text(), "Level 21");
  }
}
