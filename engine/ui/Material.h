#pragma once
#include <map>
#include <memory>
#include <string>

// The stencil test a material asks for, numbered as interface shaders number them.
enum class CompareFunction {
  Disabled = 0,
  Never = 1,
  Less = 2,
  Equal = 3,
  LessEqual = 4,
  Greater = 5,
  NotEqual = 6,
  GreaterEqual = 7,
  Always = 8
};

// Named shader properties for the renderer. Integer properties are kept as floats, as shaders
// keep them. Copying a material gives an independent copy that one graphic may change alone.
class Material {
 public:
  explicit Material(std::string shaderName);
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  // The interface material every graphic without its own uses: stencil test "Always".
  static const std::shared_ptr<Material>& defaultUI();

  std::string name;
  std::string shader;

  bool HasProperty(const std::string& property) const;
  // An absent property reads as 0.
  float GetFloat(const std::string& property) const;
  void SetFloat(const std::string& property, float value);
  int GetInt(const std::string& property) const;
  void SetInt(const std::string& property, int value);
  CompareFunction stencilComparison() const;

 private:
  std::map<std::string, float> properties_;
};
