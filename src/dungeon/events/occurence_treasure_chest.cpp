/*
 * Runs the treasure event's three chests, from standing open with their contents on view to the
 * one that is opened. OccurenceChests takes its steps in the order Fill, Shuffle, Pick: the
 * contents are shown, hidden and dealt again, and the first tap then decides the reward. Each
 * chest keeps the kind it holds, and Pick returns that kind, so picture, caption and reward agree.
 * A tap reaches both the relic's description and Pick, and the chest's isOnShow flag silences the
 * description once the chest closes.
 */
#include "dungeon/events/occurence_treasure_chest.h"

#include "data/popups/pop_motion.h"
#include "data/relic_views/relic_information_view.h"
#include "data/relics/relic_database.h"
#include "framework/collections/random_helpers.h"
#include "framework/core/component_extentions.h"
#include "services/pop_up_root.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

/// Where the content hides.
constexpr Vec3 CHEST_CENTER_POS{0, -20, 0};
constexpr float CLOSING_WAIT_SECONDS = 0.5f, SWAP_SECONDS = 0.1f;
constexpr int NUM_SWAPS = 3;

// Centres the three chests at -212, 0 and 212 for the indexes 0, 1 and 2. The content must be at
// its floating place before the component is added, because the constructor records that place as
// startPos.
OccurenceTreasureChest* AddChest(Node& parent, int index) {
  const auto chest = AddPressable(parent, fmt::format("Chest{}", index))
                         .Size(200)
                         .At(static_cast<float>(index - 1) * 212, 0)
                         .Sound("");
  Image& image = AddPicture(chest, "Picture").Stretch();
  Node& content = AddNode(chest, "Content").Size(140).At(0, 76);
  AddRays(content).Size(220);
  // Touchable, so that a tap on what floats above the chest reaches it too.
  Image& contentImage = AddPicture(content, "Picture").Size(108).Touchable();
  Label& caption = AddLabel(content, "Caption", {}, Theme::Outlined(24)).Size(200, 36).At(0, -64).OneLine();
  return chest.With<OccurenceTreasureChest>(
      OccurenceTreasureChest::Parts{image, content, contentImage, caption});
}

}  // namespace

// Undoes whatever an earlier round left behind. Tweens are killed first, since one still running
// would overwrite the position and scale set here.
void OccurenceTreasureChest::Init(ERelicKind kind) {
  SetContent(kind);
  KillTweens(parts.content);
  parts.content.SetLocalPosition(startPos).SetLocalScale(1);
  parts.chestImage.SetSprite(OccurenceDatabase::Instance().chestOpenSprite);
  isOnShow = true;
}

void OccurenceTreasureChest::SetContent(ERelicKind kind) {
  relicKind = kind;
  const RelicData* relic = kind == ERelicKind::none ? nullptr : &RelicDatabase::Instance().Get(kind);
  parts.contentImage.SetSprite(relic ? relic->sprite : "icons/gold");
  parts.caption.SetText(relic ? relic->Name() : fmt::format("×{}", REWARD_CHEST_COIN));
}

// The flag drops before the animation starts, so a tap during the closing no longer describes the
// relic. The closed picture waits until the content has popped out.
void OccurenceTreasureChest::Close() {
  isOnShow = false;
  TweenLocalMove(parts.content, CHEST_CENTER_POS, POP_SECONDS).SetEase(EEase::inBack);
  PopOut(parts.content).OnComplete([this] {
    parts.chestImage.SetSprite(OccurenceDatabase::Instance().chestCloseSprite);
  });
}

void OccurenceTreasureChest::Open() {
  parts.chestImage.SetSprite(OccurenceDatabase::Instance().chestOpenSprite);
  TweenLocalMove(parts.content, startPos, POP_SECONDS).From(CHEST_CENTER_POS).SetEase(EEase::outBack);
  PopIn(parts.content);
}

void OccurenceTreasureChest::OnClickRelic() const {
  if (!isOnShow || relicKind == ERelicKind::none) return;
  Tova::PlaySe("click");
  RelicInformationPopUp& popUp = RelicInformationPopUp::Create(PopUpRoot::Parent());
  popUp.Set(relicKind, 0);
  popUp.Show();
}

Stream<> OccurenceTreasureChest::OnClick() const { return GetNode().Require<ThemedButton>().Clicked(); }

OccurenceChests::OccurenceChests(std::array<OccurenceTreasureChest*, 3> chests) : chests(chests) {
  for (size_t i = 0; OccurenceTreasureChest * chest : chests) {
    // Recorded before any shuffle, because Shuffle leaves the outer chests on each other's places
    // and Fill needs the original ones to put them back.
    chestPositions[i++] = chest->GetNode().LocalPosition();
    chest->OnClick().Subscribe(*chest, [chest] { chest->OnClickRelic(); });
  }
}

void OccurenceChests::Fill(const ChestContents& newContents) {
  contents = newContents;
  for (size_t i = 0; i < chests.size(); ++i) {
    chests[i]->GetNode().SetLocalPosition(chestPositions[i]);
    chests[i]->Init(contents[i]);
  }
}

Task<> OccurenceChests::Shuffle() {
  for (OccurenceTreasureChest* chest : chests) chest->Close();
  const Sequence shuffle(*this);
  // Both outer chests move at the same time, while the middle one stays where it is. They meet on
  // its place and part to opposite sides, which takes 1.4 seconds in all: 0.5 of waiting and three
  // rounds of 0.3.
  const auto moveOuterTo = [&](size_t first, size_t third) {
    shuffle.Append(TweenLocalMove(chests[0]->GetNode(), chestPositions[first], SWAP_SECONDS))
        .Join(TweenLocalMove(chests[2]->GetNode(), chestPositions[third], SWAP_SECONDS));
  };
  const auto sound = [] { Tova::PlaySe("cardTurn"); };
  shuffle.AppendInterval(CLOSING_WAIT_SECONDS).AppendCallback(sound);
  for (int i = 0; i < NUM_SWAPS; ++i) {
    moveOuterTo(1, 1);
    shuffle.AppendInterval(SWAP_SECONDS).AppendCallback(sound);
    moveOuterTo(2, 0);
  }
  co_await shuffle;

  // The deal is separate from the movement on screen, so following a chest with the eye does not
  // tell what it holds. It comes after the closing, when the new pictures and captions are out of
  // sight.
  Tova::Shuffle(contents);
  for (size_t i = 0; i < chests.size(); ++i) chests[i]->SetContent(contents[i]);
}

Task<ERelicKind> OccurenceChests::Pick() {
  Stream<OccurenceTreasureChest*> taps;
  for (OccurenceTreasureChest* chest : chests)
    taps = taps.Merge(chest->OnClick().Select([chest] { return chest; }));
  OccurenceTreasureChest* picked = co_await taps;
  Tova::PlaySe("openRelicBox");
  picked->Open();
  co_return picked->RelicKind();
}

Widget<OccurenceChests> AddOccurenceChests(Node& parent) {
  const auto root = AddNode(parent, "Chests");
  return root.With<OccurenceChests>(std::array{AddChest(root, 0), AddChest(root, 1), AddChest(root, 2)});
}

}  // namespace Chainkeep
