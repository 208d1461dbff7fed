/*
 * Parses SVG files into plain element trees and stacks them into a Drawing. Overlay follows a
 * chain of base files first and writes the file's own entries last, so the most specific file
 * wins. Setting and Part then read the merged result.
 */
#include "rig/drawing.h"

#include <iterator>
#include <sstream>
#include <stdexcept>

#include <boost/property_tree/xml_parser.hpp>

namespace Chainkeep::Tools {
namespace {

namespace Xml = boost::property_tree;

Element ToElement(const std::string& tag, const Xml::ptree& tree) {
  Element element{.tag = tag};
  for (const auto& [name, child] : tree) {
    // The parser keeps attributes in a pseudo-child of this name, so it must not become an
    // element.
    if (name == "<xmlattr>") {
      for (const auto& [key, value] : child) element.attributes[key] = value.data();
    } else {
      element.children.push_back(ToElement(name, child));
    }
  }
  return element;
}

Element ReadSvg(const std::filesystem::path& file) {
  Xml::ptree document;
  // Without this flag, comments would arrive as children and be taken for elements.
  Xml::read_xml(file.string(), document, Xml::xml_parser::no_comments);
  return ToElement("svg", document.get_child("svg"));
}

}  // namespace

std::string Element::Attribute(const std::string& name) const {
  const auto found = attributes.find(name);
  return found == attributes.end() ? "" : found->second;
}

void Drawing::Overlay(const std::filesystem::path& file) {
  const Element root = ReadSvg(file);
  // The base goes first because the assignments below overwrite what is already there.
  if (const std::string base = root.Attribute("data-base"); !base.empty()) {
    Overlay(file.parent_path() / (base + ".svg"));
  }
  for (const auto& [name, value] : root.attributes) settings[name] = value;
  for (const std::string& pair : Words(root.Attribute("data-roles"))) {
    const size_t colon = pair.find(':');
    // "hair:brown" makes the role "hair" stand for the material "brown".
    roles[pair.substr(0, colon)] = pair.substr(colon + 1);
  }
  // A part replaces an earlier one of the same id as a whole; their children are not merged.
  for (const Element& part : root.children) parts[part.Attribute("id")] = part;
}

const std::string& Drawing::Setting(const std::string& name) const {
  if (!settings.contains(name)) throw std::runtime_error("the root lacks " + name);
  return settings.at(name);
}

const Element& Drawing::Part(const std::string& id) const {
  if (!parts.contains(id)) throw std::runtime_error("unknown part " + id);
  return parts.at(id);
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  // Splits at any run of whitespace, so a blank text gives an empty list.
  return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace Chainkeep::Tools
