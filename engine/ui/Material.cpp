/*
 * Stores shader properties by name and supplies the shared default interface material.
 */
#include "engine/ui/Material.h"

#include <cmath>
#include <utility>

// Members are initialised in declaration order, so name copies the string before shader moves it
// away.
Material::Material(std::string shaderName) : name(shaderName), shader(std::move(shaderName)) {}

const std::shared_ptr<Material>& Material::defaultUI() {
  // Built once and handed to every caller, so changing it affects all its users; copy it first.
  static const std::shared_ptr<Material> material = [] {
    auto m = std::make_shared<Material>("UI/Default");
    m->SetInt("_StencilComp", static_cast<int>(CompareFunction::Always));
    m->SetInt("_Stencil", 0);
    m->SetInt("_StencilOp", 0);
    m->SetInt("_StencilWriteMask", 255);
    m->SetInt("_StencilReadMask", 255);
    m->SetInt("_ColorMask", 15);
    return m;
  }();
  return material;
}

bool Material::HasProperty(const std::string& property) const {
  return properties_.contains(property);
}

float Material::GetFloat(const std::string& property) const {
  auto it = properties_.find(property);
  return it == properties_.end() ? 0.f : it->second;
}

void Material::SetFloat(const std::string& property, float value) { properties_[property] = value; }

int Material::GetInt(const std::string& property) const {
  // Rounds to the nearest integer, so 2.9999 reads as 3, not 2.
  return static_cast<int>(std::lround(GetFloat(property)));
}

void Material::SetInt(const std::string& property, int value) {
  properties_[property] = static_cast<float>(value);
}

CompareFunction Material::stencilComparison() const {
  // An absent property would read as 0, which is Disabled.
  if (!HasProperty("_StencilComp")) return CompareFunction::Always;
  return static_cast<CompareFunction>(GetInt("_StencilComp"));
}
