#include <gtest/gtest.h>

#include <fstream>

#include "engine/device/SystemInfo.h"
#include "engine/res/JsonFields.h"
#include "engine/res/Resources.h"
#include "support/EngineTest.h"

namespace {
struct Sample : ScriptableObject {
  int count = 3;
  float speed = 1.5f;
  std::string label = "default";
  std::vector<int> order;
  void Deserialize(const nlohmann::json& stored) override {
    JsonFields::Read(stored, "count", count);
    JsonFields::Read(stored, "speed", speed);
    JsonFields::Read(stored, "label", label);
    JsonFields::Read(stored, "order", order);
  }
};

class ResourcesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = TestPaths::FreshDir("res");
    std::filesystem::create_directories(root / "Settings");
    Resources::SetRoots({root});
  }
  void Write(const std::string& path, const std::string& text) {
    std::ofstream(root / path) << text;
  }
  std::filesystem::path root;
};
}  // namespace

TEST_F(ResourcesTest, StoredFieldsReplaceDefaultsAndMissingOrMistypedOnesKeepThem) {
  Write("Settings/Sample.json", R"({"speed": 4, "label": 12, "order": [3, 1, 2]})");
  auto asset = Resources::Load<Sample>("Settings/Sample");
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->count, 3);
  EXPECT_FLOAT_EQ(asset->speed, 4.f);
  EXPECT_EQ(asset->label, "default");
  EXPECT_EQ(asset->order, (std::vector<int>{3, 1, 2}));
  EXPECT_TRUE(harness->LoggedError("'label'"));
}

TEST_F(ResourcesTest, MissingMalformedAndEscapingPathsYieldNothingWithAnError) {
  EXPECT_EQ(Resources::Load<Sample>("Settings/Absent"), nullptr);
  EXPECT_TRUE(harness->LoggedError("Settings/Absent"));
  Write("Settings/Broken.json", "{ oops");
  EXPECT_EQ(Resources::Load<Sample>("Settings/Broken"), nullptr);
  EXPECT_TRUE(harness->LoggedError("not valid JSON"));
  EXPECT_EQ(Resources::LoadText("../outside"), std::nullopt);
  EXPECT_TRUE(harness->LoggedError("refused"));
}

TEST_F(ResourcesTest, DeviceIdIsMadeOnceAndKeptInTheDataFolder) {
  const std::string id = SystemInfo::deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  SystemInfo::Reset();
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
}
