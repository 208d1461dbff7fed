#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Chainkeep::Tools {

/// An SVG element. The sources hold no text nodes, so this is all there is to them.
struct Element {
  std::string tag;
  std::map<std::string, std::string> attributes;
  std::vector<Element> children;

  /// Empty when the attribute is absent.
  std::string Attribute(const std::string& name) const;
};

/// A set of named parts with the settings of their file's root. Drawings are laid over one another: a kind
/// over its base, and that over the shared parts, so a kind spells out only what makes it different.
struct Drawing {
  std::map<std::string, std::string> settings;
  std::map<std::string, Element> parts;
  /// The material that a role such as "hair" is painted with.
  std::map<std::string, std::string> roles;

  /// Lays an SVG file over this drawing, after the sibling file that its `data-base` names.
  void Overlay(const std::filesystem::path& file);

  /// These throw when the name is unknown.
  const std::string& Setting(const std::string& name) const;
  const Element& Part(const std::string& id) const;
};

std::vector<std::string> Words(const std::string& text);

}  // namespace Chainkeep::Tools
