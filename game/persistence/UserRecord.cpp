/*
 * Maps the player's record to its stored columns. The list is built once, on the first call; the
 * table copies it, adds its own "id" column and uses it to turn rows into fields and back. A
 * column name is the link to data already on disk: rename one and the old row is skipped at load
 * while the field keeps its default.
 */
#include "game/persistence/UserRecord.h"

const std::vector<DBField>& UserRecord::Fields() {
  // The third argument of Protected is the text a field takes when its stored hash does not match
  // at load. A mismatch on "firstInitDone" thus gives "True", and the first-run values are not
  // laid over the player's progress. Some columns differ from their fields: "flag1" fills
  // isLocalBan, "flag2" isServerBan and "isFirstPackLoaded" nextLvlsPackIsLoaded.
  static const std::vector<DBField> fields = {
      DBField::Protected("firstInitDone", &UserRecord::firstInitDone, "True"),
      DBField::Protected("firstInitVersion", &UserRecord::firstInitVersion, ""),
      DBField("tableCreateTime", &UserRecord::tableCreateTime),
      DBField::Protected("flag1", &UserRecord::isLocalBan, "True"),
      DBField::Protected("flag2", &UserRecord::isServerBan, "True"),
      DBField::Protected("isMusic", &UserRecord::isMusic, "True"),
      DBField::Protected("isSound", &UserRecord::isSound, "True"),
      DBField::Protected("isVibration", &UserRecord::isVibration, "True"),
      DBField("language", &UserRecord::language),
      DBField::Protected("isTutorialComplete", &UserRecord::isTutorialComplete, "True"),
      DBField::Protected("isMenuTutorialComplete", &UserRecord::isMenuTutorialComplete, "True"),
      DBField::Protected("isMenuTutorialStarted", &UserRecord::isMenuTutorialStarted, "True"),
      DBField("isShowRateDialog", &UserRecord::isShowRateDialog),
      DBField("showRateUsDateTime", &UserRecord::showRateUsDateTime),
      DBField("isRateGame", &UserRecord::isRateGame),
      DBField("completeGDPR", &UserRecord::completeGDPR),
      DBField::Protected("newAreaCanChange", &UserRecord::newAreaCanChange, "False"),
      DBField("levelCompleteCount", &UserRecord::levelCompleteCount),
      DBField("currentLevel", &UserRecord::currentLevel),
      DBField("hintsCount", &UserRecord::hintsCount),
      DBField("starsCount", &UserRecord::starsCount),
      DBField("currentMetaArea", &UserRecord::currentMetaArea),
      DBField("levelCount", &UserRecord::levelCount),
      DBField("recompletedLevelsCount", &UserRecord::recompletedLevelsCount),
      DBField("isRandomChoosenLvl", &UserRecord::isRandomChoosenLvl),
      DBField("isFirstPackLoaded", &UserRecord::nextLvlsPackIsLoaded),
      DBField("currentLvlNumberFromPack", &UserRecord::currentLvlNumberFromPack),
  };
  return fields;
}
