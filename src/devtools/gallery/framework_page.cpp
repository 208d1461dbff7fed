/*
 * Builds sample rows in a scrolling list and wires each button, switch or slider to the framework
 * part it shows. Whatever must cover the whole screen hangs from the screen node instead, and a
 * row in the list opens it. Handlers capture their targets by reference, so each subscription is
 * tied to a node or component of the same sample. The rows appear in the order in which the page's
 * builder calls the helpers.
 */
#include "devtools/gallery/framework_page.h"

#include "framework/animation/curve_animator.h"
#include "framework/animation/fader.h"
#include "framework/animation/simple_emitter.h"
#include "framework/animation/sprite_animator.h"
#include "framework/sound/sound_controls.h"
#include "framework/widgets/button_ex.h"
#include "framework/widgets/progress_bar.h"
#include "framework/widgets/slide_in_scene_obj_controller.h"
#include "framework/widgets/slide_number_effect_controller.h"
#include "framework/widgets/toggle_switch_controller.h"
#include "services/house_ads/house_ad_service.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

using namespace Tova;

// The layer's name must be free when it is added, which is why the gallery waits a frame before it
// rebuilds. Leaving runs through the back event alone: the samples' back and close buttons raise
// it rather than call Exit themselves.
Layer& AddSampleLayer(Node& screen, const char* name, EMoveType move, EDrawOrder order) {
  Node& node = AddLayer(screen, name, order, move);
  auto& layer = node.Require<Layer>();
  layer.OnBack().Subscribe(layer, [&layer] { layer.Exit(); });
  return layer;
}

// Both layers are built at once and entered later by a tap. The fading one can be opened from the
// list or from inside the sliding one, so it takes the popup order to lie above it.
void AddLayerSamples(Node& list, Node& screen) {
  Layer& sliding = AddSampleLayer(screen, "SlidingLayer", EMoveType::slideLeft, EDrawOrder::screen);
  Layer& fading = AddSampleLayer(screen, "FadingLayer", EMoveType::fade, EDrawOrder::popup);

  const ScreenFrame frame = AddScreenFrame(sliding.GetNode(), "$$gallery_slide", EBackground::green);
  frame.back.Clicked().Subscribe(sliding, [&sliding] { sliding.CallBackEvent(); });
  AddButton(frame.body, "OpenAnother", "$$gallery_fade").OnClick(fading, [&fading] { fading.Enter(); });

  const PopupFrame popup = AddPopupFrame(fading.GetNode(), "$$gallery_fade", {600, 320});
  popup.close.Clicked().Subscribe(fading, [&fading] { fading.CallBackEvent(); });
  AddLabel(popup.body, "Hint", "$$gallery_layer_hint", Theme::INK_BODY).Stretch(16);

  AddSectionTitle(list, "Heading", "$$gallery_layers");
  Node& row = AddRow(list, "Layers").Height(96);
  AddButton(row, "Slide", "$$gallery_slide").OnClick(sliding, [&sliding] { sliding.Enter(); });
  AddButton(row, "Fade", "$$gallery_fade", EButton::secondary).OnClick(fading, [&fading] { fading.Enter(); });
}

/// One button that counts, slides a bar past full and throws sparkles.
void AddCountingSample(Node& list) {
  // The handler further down drives three parts from one tap: the counter, the bar and the
  // sparkles.
  Node& row = AddRow(list, "Counting").Height(96);
  Label& amount = AddCounter(row, "Amount", "icons/gold");
  auto& counter = amount.GetNode().Add<SlideNumberEffectController>(amount);
  counter.bounceScale = 1.5f;

  Node& track = AddPanel(row, "Track", EPanel::well).Size(220, 44);
  // The bar is 208 wide in a track of 220 and 32 high in one of 44, which leaves a rim of 6 all
  // round. Its pivot is on the left edge, so it grows to the right.
  auto& bar = track.Add<ProgressBar>(
      AddPanel(track, "Bar", EPanel::flat).Size(208, 32).Left(6).Pivot({0, 0.5f}).Tint(Theme::GREEN));
  bar.barMinSize = 32;

  Node& face = AddImage(row, "Count", "ui/button_gold").Size(200, 96);
  Node& caption = AddLabel(face, "Caption", "$$gallery_count").Width(170).At(0, 4);
  // The emitter gets its settings inside this callback, and the button then turns the node on with
  // SetActive(true).
  Node& sparkles = face.Instantiate(
      "Sparkles",
      [](Node& node) {
        // Runs for each particle to give it its picture and the components it needs.
        auto& emitter = node.Add<SimpleEmitter>([](Node& particle) {
          AddPicture(particle, "Star", "icons/star").Size(24);
          particle.Add<CanvasGroup>();
          particle.Add<SimpleParticle>();
        });
        emitter.lifeTime = 0.6f;
        emitter.velMax = 400;
        emitter.velAlpha = -2.5f;
      },
      false);

  // The lambda is mutable because it keeps the running total itself: the taps aim at 250, 500, 750
  // and so on. The counter is given the total and not the step, so a tap during a slide still ends
  // on the right number.
  face.Add<ButtonEx>(std::vector{&caption}, "coins").Clicked().Subscribe(face, [&, total = 0]() mutable {
    counter.SlideToNumber(total += 250, 0.5f);
    // Ends a slide that is still under way before the next begins. The target of 1.6 is more than
    // one full bar, to show what happens past the end.
    bar.StopSlide();
    bar.SlideTo(1.6f);
    sparkles.SetActive(true);
  });
}

/// A switch that sets a knight walking and swaying.
void AddAnimatorSample(Node& list) {
  // Two animators share the knight: one swaps the sprites, the other scales the node, so they can
  // play at the same time.
  Node& row = AddNode(list, "Animators").Height(150);
  Node& knight = AddPicture(row, "Knight", "fighters/knight1/light/still").Right(20, 16);
  auto& walk = knight.Add<SpriteAnimator>();
  std::vector<Sprite> frames;
  frames.reserve(4);
  // Loads walk0 to walk3. At 0.13 s a frame, one loop takes 0.52 s.
  for (int i = 0; i < 4; ++i) frames.push_back(Sprite::Find(fmt::format("fighters/knight1/light/walk{}", i)));
  walk.SetSprites(std::move(frames));
  walk.SetStyle(SpriteAnimator::EStyle::Loop);
  walk.oneFrameSec = 0.13f;
  auto& pop = knight.Add<CurveAnimator>();
  // Grows from half size to full size, so the knight ends each pop at its normal scale.
  pop.scale = {{.from = 0.5f, .to = 1}};
  pop.easingType = Easing::EType::easeOutElastic;

  Node& track = AddPanel(row, "Switch", EPanel::flat).Size(380, 72).Left(20).Tint(Theme::GREEN);
  // The grey panel covers the whole green track, so the green shows once this panel is out of the
  // way.
  Node& off = AddPanel(track, "Off", EPanel::flat).Stretch().Tint(Theme::GREY);
  auto& toggle = track.Add<ToggleSwitchController>(AddPanel(track, "Knob", EPanel::plate).Size(80), off);
  // The starting state is set before the handlers below are attached, so none of them is there to
  // react to it.
  toggle.GoToOffImmediately();
  toggle.OnEvent().Subscribe(knight, [&walk] { walk.Play(); });
  toggle.OffEvent().Subscribe(knight, [&walk] { walk.Stop(); });
  // Both events are merged here because the pop plays on either change, while the walk starts on
  // one and stops on the other.
  toggle.OnEvent().Merge(toggle.OffEvent()).Subscribe(knight, [&pop] { pop.Play(); });
}

// The cover has a canvas of its own, added to the screen, so that the panel is neither scrolled
// nor clipped with the list.
void AddOverlaySamples(Node& list, Node& screen) {
  Node& cover = AddNode(screen, "SlideIn")
                    .Stretch()
                    .With<Canvas>(static_cast<int>(EDrawOrder::popup))
                    .With<CanvasGroup>();
  const PopupFrame popup = AddPopupFrame(cover, "$$gallery_panel", {500, 340});
  AddPicture(popup.body, "Crown", "icons/crown").Size(140);
  // The two vectors are the ends of the slide: the window's place at the centre, and a point 1000
  // units away along y.
  auto& panel = cover.Add<SlideInSceneObjController>(popup.window, Vec3(0), Vec3(0, -1000, 0));
  panel.Init(false, false, false);
  popup.close.Clicked().Subscribe(panel, [&panel] { panel.SlideOut(); });

  // The fader is a single shared instance. It hangs from the screen's parent, so it outlives the
  // screen when a language change destroys that, and this check keeps the rebuilt page from adding
  // a second. The screen must therefore have a parent.
  if (!Fader::FindInstance()) {
    AddImage(*screen.Parent(), "Fader")
        .Tint(BLACK)
        .With<Canvas>(static_cast<int>(EDrawOrder::loading))
        .With<Fader>();
  }

  Node& row = AddRow(list, "Overlays", {.spacing = Theme::GAP, .share = true}).Height(96);
  AddButton(row, "Panel", "$$gallery_panel", EButton::quiet).OnClick(panel, [&panel] { panel.SlideIn(); });
  AddButton(row, "Blackout", "$$gallery_blackout", EButton::quiet).OnClick(row, [] {
    Fader::Instance().Fade(0.3f, 0.4f);
  });

  auto& ads = Service<HouseAdService>();
  // Asked for while the page is built, so that loading has begun before the first tap. The handler
  // asks again after each show, for the tap after that.
  ads.Load(EAdFormat::rewarded, "");
  AddButton(row, "Video", "$$gallery_video", EButton::quiet).OnClick(row, [&ads] {
    ads.Show(EAdFormat::rewarded);
    ads.Load(EAdFormat::rewarded, "");
  });
}

void AddSoundSamples(Node& list) {
  AddSectionTitle(list, "Heading", "$$gallery_sound");
  // Makes a row with its icon and returns it, so that the slider can be added to the same row.
  const auto line = [&](const char* icon) -> Node& {
    Node& row = AddRow(list, "Line").Height(80);
    AddPicture(row, "Icon", icon).Size(64);
    return row;
  };
  AddSlider(line("icons/music"), "MusicVolume").With<BgmVolumeSliderController>();
  AddSlider(line("icons/sound"), "EffectVolume").With<SeVolumeSliderController>();

  Node& row = AddRow(list, "Music").Height(96);
  AddButton(row, "NextTrack", "$$gallery_next_track").OnClick(row, [track = 0]() mutable {
    // The count lives in the lambda and wraps round: with three tracks the taps play 0, 1, 2 and
    // then 0 again. A rebuilt page starts from 0.
    SoundManager::Instance().PlayBgm(track++ % static_cast<int>(Service<Audio>().MusicNames().size()));
  });
  // Both states use the same icon, and the one for off is told apart by its opacity of 0.35.
  Node& mute = AddPressable(row, "Mute").Size(88).Sound("");
  Node& on = AddPicture(mute, "On", "icons/sound");
  mute.Add<SoundButtonController>(on, AddPicture(mute, "Off", "icons/sound").Alpha(0.35f));
}

}  // namespace

// Needs an empty set of sample layers under `screen`, as their names are fixed.
void BuildFrameworkPage(Node& list, Node& screen) {
  AddLayerSamples(list, screen);
  AddSectionTitle(list, "Heading", "$$gallery_widgets");
  AddCountingSample(list);
  AddAnimatorSample(list);
  AddOverlaySamples(list, screen);
  AddSoundSamples(list);
}

}  // namespace Chainkeep
