/*
 * Renders one pose of a drawing as a single SVG text. DrawFrame paints the part "figure" twice
 * through one Painter, which walks the element tree, inlines referenced parts and notes the
 * materials it meets. The definitions of those materials are written afterwards, so painting has
 * to come first. The two View functions compute the window and pivot that DrawFrame puts on the
 * root.
 */
#include "rig/frame.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

namespace Chainkeep::Tools {
namespace {

/// The figure is drawn twice: a wider stroke underneath makes its silhouette bolder than its inner lines.
constexpr float RIM_WIDTH = 5.4f;
constexpr float LINE_WIDTH = 2.5f;

// Throws on a wrong count, so callers may index the result up to that count.
std::vector<float> Numbers(const std::string& text, size_t count) {
  std::vector<float> numbers;
  for (const std::string& word : Words(text)) numbers.push_back(std::stof(word));
  if (numbers.size() != count) throw std::runtime_error(fmt::format("'{}' is not {} numbers", text, count));
  return numbers;
}

/// Writes a drawing as plain SVG: parts are inlined, joints bent, and roles replaced by their materials.
class Painter {
 public:
  Painter(const Studio& studio, const Drawing& kind, const Side& side, const Pose& pose)
      : studio(studio), kind(kind), side(side), pose(pose) {}

  std::string PaintPart(const std::string& id, float lineWidth) {
    // Holds the ids being expanded at the moment. A part that reaches itself, as a in b in a,
    // would recurse without end. The id is taken out afterwards, so the same part may appear twice
    // side by side.
    if (!openParts.insert(id).second) throw std::runtime_error(fmt::format("part {} contains itself", id));
    std::string svg = Paint(kind.Part(id), lineWidth);
    openParts.erase(id);
    return svg;
  }

  /// Only of the materials painted so far, so that a change of palette renders no more frames than it must.
  std::string Definitions() const {
    std::string text;
    // The lookup can't miss, since Classes notes a name only after finding it among this side's
    // materials.
    for (const std::string& name : usedMaterials) text += side.materials.at(name) + "\n";
    return text;
  }

 private:
  std::string Paint(const Element& element, float lineWidth) {
    // Hidden elements are dropped before their children are visited, so materials used only inside
    // them get no definition.
    if (!IsShown(element)) return "";
    std::string inside;
    for (const Element& child : element.children) inside += Paint(child, lineWidth);
    // The href "#arm" loses its first character to give the id "arm". The part's content then sits
    // in a g that carries the attributes of the use element.
    if (element.tag == "use") inside = PaintPart(element.Attribute("href").erase(0, 1), lineWidth);
    if (element.attributes.contains("data-tube")) return Tube(element, lineWidth);
    return fmt::format("<{0}{1}>{2}</{0}>\n", element.tag == "use" ? "g" : element.tag, Attributes(element),
                       inside);
  }

  bool IsShown(const Element& element) const {
    // A cue is on when it is the side's name or one of the pose's cues. One match in data-when is
    // enough to show the element, but one in data-unless hides it regardless.
    const auto isOn = [this](const std::string& cue) { return cue == side.name || pose.cues.contains(cue); };
    const auto wanted = Words(element.Attribute("data-when"));
    return (wanted.empty() || std::ranges::any_of(wanted, isOn)) &&
           std::ranges::none_of(Words(element.Attribute("data-unless")), isOn);
  }

  /// An outlined stroke of even thickness: a tail, a tentacle, the limb of a bow.
  std::string Tube(const Element& element, float lineWidth) {
    const float thickness = std::stof(element.Attribute("data-tube"));
    // The wide stroke shows as an outline on both sides of the narrow one. At thickness 10 and
    // line width 2.5 it is 15 wide, leaving 2.5 on either side; for the rim it is 17.9, leaving
    // 3.95. The inline style overrides the fill that the material's class sets.
    return fmt::format(R"(<{0}{1} style="fill:none;stroke-width:{2:g}"/>)"
                       R"(<{0}{1} style="fill:none;stroke-width:{3:g};stroke:currentColor"/>)",
                       element.tag, Attributes(element), thickness + LINE_WIDTH + lineWidth, thickness);
  }

  std::string Attributes(const Element& element) {
    // Works on a copy, as the lookups below add a transform and a class where there were none.
    // Those left empty are not written.
    auto attributes = element.attributes;
    // The bend comes after the element's own transform, so it acts in the coordinates which that
    // transform sets up.
    attributes["transform"] += Bend(element.Attribute("data-joint"));
    attributes["class"] = Classes(element.Attribute("class"));
    std::string text;
    for (const auto& [name, value] : attributes) {
      // Ids must go because the figure is inlined twice and they would repeat. The data attributes
      // have done their work by now.
      if (value.empty() || name == "id" || name == "href" || name.starts_with("data-")) continue;
      text += fmt::format(R"( {}="{}")", name, value);
    }
    return text;
  }

  /// The pose's transform for a joint given as "name" or "name pivot-x pivot-y".
  std::string Bend(const std::string& joint) const {
    const std::string name = joint.substr(0, joint.find(' '));
    const auto bend = pose.transforms.find(name);
    if (bend == pose.transforms.end()) return "";
    if (name == joint) return " " + bend->second;
    const auto pivot = Numbers(joint.substr(name.size()), 2);
    // Moves the pivot to the origin, bends, and moves it back. "arm 10 20" with rotate(30) gives
    // translate(10 20) rotate(30) translate(-10 -20), which leaves the point 10, 20 in place.
    return fmt::format(" translate({} {}) {} translate({} {})", pivot[0], pivot[1], bend->second, -pivot[0],
                       -pivot[1]);
  }

  std::string Classes(const std::string& written) {
    std::string classes;
    for (std::string name : Words(written)) {
      // A role is replaced once, so it must name a material or a style class, not another role.
      if (kind.roles.contains(name)) name = kind.roles.at(name);
      if (side.materials.contains(name)) {
        usedMaterials.insert(name);
      } else if (studio.styleSheet.find("\n." + name + " ") == std::string::npos) {
        throw std::runtime_error("unknown class " + name);
      }
      classes += classes.empty() ? name : " " + name;
    }
    return classes;
  }

  // These are references, so their targets must outlive the painter, which lives for one DrawFrame
  // call.
  const Studio& studio;
  const Drawing& kind;
  const Side& side;
  const Pose& pose;
  std::set<std::string> openParts;
  std::set<std::string> usedMaterials;
};

}  // namespace

View View::Field(const Drawing& kind) {
  const auto box = Numbers(kind.Setting("viewBox"), 4);
  // The origin is the pivot, and y grows downwards in SVG but upwards in the pivot. A box of -60
  // -150 120 160 gives 60 / 120 = 0.5 and 1 - 150 / 160 = 0.0625, the 10 units below the feet.
  return {box[0], box[1], box[2], box[3], 1, -box[0] / box[2], 1 + box[1] / box[3]};
}

View View::Portrait(const Drawing& kind, float size) {
  const auto square = Numbers(kind.Setting("data-portrait"), 3);
  const float side = square[2];
  // A square of 0 -100 80 at size 200 starts at -40, -140 and has a scale of 2.5.
  return {square[0] - side / 2, square[1] - side / 2, side, side, size / side};
}

std::string DrawFrame(const Studio& studio, const Drawing& kind, const Side& side, const Pose& pose,
                      View view) {
  // The setting is read only for a mirrored side, so that is where a drawing without it throws.
  const bool mirrored = side.mirrored && kind.Setting("data-mirror") == "yes";
  // Flipping the figure about x = 0 flips its window too: -40 to 80 becomes -80 to 40.
  if (mirrored) view.left = -view.left - view.width;
  Painter painter(studio, kind, side, pose);
  const std::string rim = painter.PaintPart("figure", RIM_WIDTH);
  const std::string figure = painter.PaintPart("figure", LINE_WIDTH);
  const std::string root =
      fmt::format(R"(width="{:.0f}" height="{:.0f}" viewBox="{} {} {} {}" data-pivot="{:.4f} {:.4f}")",
                  view.width * view.scale, view.height * view.scale, view.left, view.top, view.width,
                  view.height, mirrored ? 1 - view.pivotX : view.pivotX, view.pivotY);
  return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" {}>
{}<style>{}</style>
<g class="figure" transform="scale({} 1)">
<g class="rim" stroke-width="{}">{}</g>
<g stroke-width="{}">{}</g>
</g>
</svg>
)svg",
                     root, painter.Definitions(), studio.styleSheet, mirrored ? -1 : 1, RIM_WIDTH, rim,
                     LINE_WIDTH, figure);
}

}  // namespace Chainkeep::Tools
