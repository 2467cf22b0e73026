/*
 * Applies each position, scale or visibility change to both circle masks, skipping a mask that is
 * not set so that the other still follows. Positions are given per mask, in world space, while the
 * scale is one local value that both share.
 */
#include "game/tutorial/TutorialCircleMasksPair.h"

#include "engine/core/GameObject.h"
#include "engine/ui/SpriteMask.h"

void TutorialCircleMasksPair::SetPosition(Vector3 valueFirst, Vector3 valueSecond) {
  if (maskFirst) maskFirst->transform()->SetPosition(valueFirst);
  if (maskSecond) maskSecond->transform()->SetPosition(valueSecond);
}

void TutorialCircleMasksPair::SetLocalScale(Vector3 value) {
  for (SpriteMask* mask : {maskFirst.get(), maskSecond.get()}) {
    if (mask) mask->transform()->localScale = value;
  }
}

void TutorialCircleMasksPair::Activate() {
  for (SpriteMask* mask : {maskFirst.get(), maskSecond.get()}) {
    if (mask) mask->gameObject()->SetActive(true);
  }
}

void TutorialCircleMasksPair::Deactivate() {
  for (SpriteMask* mask : {maskFirst.get(), maskSecond.get()}) {
    if (mask) mask->gameObject()->SetActive(false);
  }
}
