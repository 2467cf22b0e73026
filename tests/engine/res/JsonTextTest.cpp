/*
 * Parses small JSON texts under a nesting limit and checks both the verdict and the error text
 * that comes back through the optional error argument.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/res/JsonText.h"

namespace {
TEST(JsonTextTest, NestingIsCountedOutsideStringsOnly) {
  struct Case {
    const char* text;
    bool accepted;
  };
  const Case cases[] = {
      {R"([[1]])", true},
      {R"([[[1]]])", false},
      {R"(["[[[[[[", "{{{{{"])", true},
      {R"(["a \"[[[[ b", [1]])", true},
      {R"({"a": {"b": {"c": 1}}})", false},
      {R"({"a": {"b": "\\"}})", true},
  };
  for (const Case& c : cases) {
    nlohmann::json value;
    std::string error;
    // With a limit of 2, [[1]] passes and [[[1]]] fails; objects count as levels just as arrays
    // do.
    EXPECT_EQ(JsonText::Parse(c.text, value, &error, 2), c.accepted) << c.text << ": " << error;
  }
}

TEST(JsonTextTest, TextThatIsNotJsonSaysWhy) {
  nlohmann::json value;
  std::string error;
  EXPECT_FALSE(JsonText::Parse("{\"a\": ", value, &error));
  EXPECT_NE(error.find("parse error"), std::string::npos) << error;
  // Without a limit argument 32 levels apply, and the message shows depth is reported here, not
  // the missing closing brackets.
  EXPECT_FALSE(JsonText::Parse(std::string(100000, '['), value, &error));
  EXPECT_NE(error.find("nests deeper than 32 levels"), std::string::npos) << error;
  EXPECT_TRUE(JsonText::Parse(R"({"id": "a", "text": "b"})", value));
  EXPECT_EQ(value["text"], "b");
}
}  // namespace
