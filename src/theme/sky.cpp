/*
 * Paints a sky from back to front: a zenith colour over the whole parent, a haze tinted for the
 * horizon, then stars at dusk or two clouds otherwise, and last three overlapping banks of cloud.
 * The colours come from a table with one entry for each kind of sky.
 */
#include "theme/sky.h"

namespace Chainkeep {
namespace {

struct SkyColors {
  uint32_t zenith, horizon;
  std::array<uint32_t, 3> banks;  ///< From the farthest.
};

// Indexed by the value of ESky, so the entries must keep the order of that enum: day, sunrise,
// dusk.
constexpr std::array SKIES{SkyColors{0x2f74dc, 0xb5e6ff, {0xb4d6f7, 0xd6e9fc, 0xf7fbff}},
                           SkyColors{0xe8744f, 0xffe9a0, {0xffc99a, 0xffe0b8, 0xfff6e2}},
                           SkyColors{0x2a2278, 0xf59ac0, {0xe3b5ec, 0xf3cdf0, 0xfff0f8}}};

}  // namespace

Widget<> AddSky(Node& parent, ESky sky, float floor) {
  const SkyColors& colors = SKIES.at(static_cast<size_t>(sky));
  Node& root = AddImage(parent, "Sky").Stretch().Tint(Color::Hex(colors.zenith)).Touchable();
  AddImage(root, "Horizon", "home/haze").Stretch({0, 0, 0, floor}).Tint(Color::Hex(colors.horizon));
  if (sky == ESky::dusk) {
    AddPicture(root, "Stars", "tower/stars").Top(ScreenFrame::HEADER_HEIGHT);
  } else {
    AddPicture(root, "Cloud", "home/cloud").Left(8, 400).Scale(0.7f).Alpha(0.8f);
    AddPicture(root, "Cloud", "home/cloud").Right(4, 270).Scale(0.8f).Alpha(0.8f);
  }

  // Different offsets keep the repeats of the one tiled picture from lining up between the banks.
  constexpr std::array BANK_SHIFTS{0.4f, 0.0f, 0.65f};
  for (size_t i = 0; i < colors.banks.size(); ++i) {
    // With a floor of 0 the banks start at 150, 70 and -10. Each is 150 high, so neighbours
    // overlap by 70 and no gap shows the sky between them.
    const float bottom = floor + 150 - 80 * static_cast<float>(i);
    Image& bank = AddImage(root, "CloudBank", "home/cloud_bank").Height(150).Bottom(bottom).Wide();
    bank.SetTint(Color::Hex(colors.banks[i]));
    bank.tiled = true;
    bank.tileOffset.x = BANK_SHIFTS[i];
  }
  return root;
}

}  // namespace Chainkeep
