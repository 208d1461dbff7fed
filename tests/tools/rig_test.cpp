/*
 * Each test builds a small art folder on disk, expands it and searches the written SVG text;
 * nothing is rendered. The fixture supplies styles, a palette, poses and one body, and a test adds
 * the kinds it needs with Draw before it calls Expand and reads results through Sprite. GoogleTest
 * makes a new fixture for each test, so no test sees another's folder.
 */
#include "rig/rig.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Chainkeep::Tools {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class Rig : public testing::Test {
 protected:
  Rig() {
    fs::create_directories(Folder() / "parts");
    fs::create_directories(Folder() / "kinds");
    WriteFile(Folder() / "lines.css", "\n.thin { stroke-width: 1 }");
    WriteFile(Folder() / "palette.json", R"({"dusk": "#000000", "duskShare": 0.5, "materials": {
        "team": ["#0000ff", "#0000ff", "#ff0000", "#ff0000"], "snow": ["#fefefe", "#fefefe"]}})");
    WriteFile(Folder() / "poses.json", R"json({
        "march": {"walk0": {"arm": "rotate(5)"}},
        "slash": {"attack0": {"arm": "rotate(40)", "cues": "strike"}}})json");
    // The hat here is a default: a kind that draws an element with the id "hat" replaces it
    // wherever the figure uses it.
    Draw("parts/person",
         R"(viewBox="-20 -90 80 100" data-portrait="10 -40 80" data-mirror="yes" data-motions="march slash"
            data-roles="cloth:team")",
         R"(<g id="figure"><rect class="cloth" data-joint="arm 3 -7"/><use href="#hat"/></g>
            <circle id="hat"/>)");
  }

  void Draw(const std::string& name, std::string_view attributes, std::string_view body = "") const {
    WriteFile(Folder() / (name + ".svg"), fmt::format("<svg {}>{}</svg>", attributes, body));
  }

  void Expand() const { ExpandFighters(Folder(), Output()); }
  std::string Sprite(const std::string& name) const { return ReadFile(Output() / (name + ".svg")); }
  const fs::path& Folder() const { return scratch.Path(); }
  fs::path Output() const { return Folder() / "out"; }

  ScratchFolder scratch;
};

TEST_F(Rig, PosesJointsAndShowsPartsOnTheirCue) {
  // The two conditions overlap on purpose: the ellipse is hidden by either of its words, the side
  // "dark" or the cue "strike", while the line needs the cue, which only attack0 gives.
  Draw("kinds/guard", "",
       R"(<g id="hat"><line data-when="strike"/><ellipse data-unless="dark strike"/></g>)");
  Expand();
  // The joint at 3 -7 is moved to the origin, turned and moved back. "<line>" with its bracket
  // also proves that the condition is gone from the output.
  EXPECT_THAT(Sprite("fighters/guard/light/attack0"),
              AllOf(HasSubstr("translate(3 -7) rotate(40) translate(-3 7)"), HasSubstr("<line>"),
                    Not(HasSubstr("<ellipse"))));
  EXPECT_THAT(Sprite("fighters/guard/light/still"),
              AllOf(Not(HasSubstr("rotate")), Not(HasSubstr("<line>")), HasSubstr("<ellipse")));
  EXPECT_THAT(Sprite("fighters/guard/dark/walk0"), AllOf(HasSubstr("rotate(5)"), Not(HasSubstr("<ellipse"))));
}

TEST_F(Rig, DarkSideIsRecolouredAndMirroredAboutItsFeet) {
  Draw("kinds/guard", "", R"(<circle id="hat" class="snow"/>)");
  Expand();
  // The view starts 20 left of x = 0 and is 80 wide, so the pivot is 20 / 80 = 0.25; y = 0 lies 10
  // above the lower edge of 100, which gives 0.1.
  EXPECT_THAT(
      Sprite("fighters/guard/light/still"),
      AllOf(HasSubstr(R"(viewBox="-20 -90 80 100" data-pivot="0.2500 0.1000")"), HasSubstr("#0000ff")));
  // Mirroring turns the range -20..60 into -60..20, so the pivot becomes 60 / 80 = 0.75. Snow is
  // mixed half and half with the black dusk: 254 * 0.5 = 127, or 7f. The team colour stays pure.
  EXPECT_THAT(Sprite("fighters/guard/dark/still"),
              AllOf(HasSubstr(R"(viewBox="-60 -90 80 100" data-pivot="0.7500 0.1000")"),
                    HasSubstr("scale(-1 1)"), HasSubstr("#ff0000"), HasSubstr("#7f7f7f")));
  // The portrait is a centre and a side: 10 - 40 = -30 and -40 - 40 = -80. The wave icon is
  // mirrored, so its centre is at -10 and its left edge at -50.
  EXPECT_THAT(Sprite("portraits/guard"), HasSubstr(R"(width="200" height="200" viewBox="-30 -80 80 80")"));
  EXPECT_THAT(Sprite("wave_icons/guard"), HasSubstr(R"(width="72" height="72" viewBox="-50 -80 80 80")"));
}

TEST_F(Rig, KindIsLaidOverItsBaseWithoutTouchingOthers) {
  Draw("kinds/_tall", R"(data-roles="cloth:snow")", R"(<ellipse id="hat"/>)");
  Draw("kinds/captain", R"(data-base="_tall")");
  // A plain kind beside the captain shows whether the captain's hat and roles leak into the shared
  // body.
  Draw("kinds/guard", "");
  Expand();
  EXPECT_THAT(Sprite("portraits/captain"), AllOf(HasSubstr("<ellipse"), HasSubstr(R"(class="snow")")));
  EXPECT_THAT(Sprite("portraits/guard"), AllOf(HasSubstr("<circle"), HasSubstr(R"(class="team")")));
  EXPECT_FALSE(fs::exists(Output() / "fighters/_tall"));
}

TEST_F(Rig, RewritesOnlyChangedFoldersAndDropsTheirOldFrames) {
  Draw("kinds/captain", "");
  Draw("kinds/guard", "");
  Expand();
  const fs::path stamp = Output() / "fighters/captain/light/.stamp";
  // An hour is far more than the clock's resolution, so a rewritten stamp cannot pass for the old
  // one.
  const auto earlier = fs::last_write_time(stamp) - std::chrono::hours(1);
  fs::last_write_time(stamp, earlier);

  // Without "slash" the guard has no attack0 any more, and the frame from the first run must go.
  Draw("kinds/guard", R"(data-motions="march")");
  Expand();
  EXPECT_TRUE(fs::last_write_time(stamp) == earlier);
  EXPECT_FALSE(fs::exists(Output() / "fighters/guard/light/attack0.svg"));
}

TEST_F(Rig, NamesTheKindAndItsMistake) {
  const struct {
    const char *attributes, *body, *message;
  } mistakes[] = {
      {"", R"(<use id="hat" href="#cap"/>)", "unknown part cap"},
      {"", R"(<g id="hat" class="thin stel"/>)", "unknown class stel"},
      {"", R"(<g id="hat"><use href="#figure"/></g>)", "contains itself"},
      {R"(data-motions="skip")", "", "unknown motion skip"},
      {R"(data-portrait="0 0")", "", "is not 3 numbers"},
      {R"(data-base="nobody")", "", "nobody.svg"},
  };
  // Every round overwrites the same guard, so just one mistake is present at a time. The message
  // must name guard.svg even where the fault is a missing base.
  for (const auto& [attributes, body, message] : mistakes) {
    Draw("kinds/guard", attributes, body);
    EXPECT_THAT([this] { Expand(); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("guard.svg"), HasSubstr(message))));
  }
}

}  // namespace
}  // namespace Chainkeep::Tools
