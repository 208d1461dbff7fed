/*
 * Shows the theme's widgets on tabbed pages, built in code by a component that starts work when it
 * awakes. All of it hangs from one screen node, and changing the language destroys that node and
 * builds it again a frame later, with the open tab remembered in the component. The tabs, their
 * captions and the page builders are matched by position alone. Passing overlays, such as the
 * popup and the spotlight, are added to the screen and destroy themselves on a tap.
 */
#include "devtools/gallery/gallery.h"

#include "devtools/gallery/framework_page.h"
#include "framework/core/config.h"
#include "platform/core/timers.h"
#include "platform/core/world.h"
#include "platform/storage/enum_name.h"
#include "platform/ui/hole_mask.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

/// Builds the pages in one language. Its sample texts are not the game's, so they stay out of the text table.
class Gallery final : public Component {
 public:
  void Awake() override { Build(); }

 private:
  // Picks the text at the moment of the call. Texts already placed do not follow a later change of
  // language, which is why the whole screen is rebuilt.
  static std::string Say(const char* english, const char* japanese) {
    return Tova::Config::IsJP() ? japanese : english;
  }

  // Runs at the start and again after each change of language. The component sits on the scene's
  // node and not on the screen, so it survives the screen's destruction.
  void Build() {
    Node& node = GetNode().AddChild("Screen");
    screen = node;
    node.Add<Canvas>();
    const ScreenFrame frame = AddScreenFrame(node, Say("Widget Gallery", "ウィジェット一覧"));
    frame.back.Clicked().Subscribe(*this, [] { Service<Device>().Quit(); });
    // This handler, like the frame wait inside it, is tied to the gallery and not to the button's
    // screen, so it can still build the new screen once the old one is gone.
    AddIconButton(frame.header, "Language", "icons/language").Right(Theme::GAP, 4).OnClick(*this, [this] {
      Tova::Config::ChangeLanguage(Tova::Config::IsJP() ? ELanguage::english : ELanguage::japanese);
      screen->Destroy();
      // Its layers' names are free again only once it is gone.
      NextFrame().Subscribe(*this, [this] { Build(); });
    });

    TabBar& tabs = AddTabs(frame.body, "Tabs",
                           {Say("Buttons", "ボタン"), Say("Controls", "入力"), Say("Panels", "パネル"),
                            Say("Lists", "リスト"), Say("Motion", "動き")})
                       .Wide(Theme::GAP)
                       .Top(24);
    // The page field outlives the screen, so a change of language returns to the same tab.
    tabs.Select(page);
    Node& pages = AddNode(frame.body, "Pages").Stretch({0, 112, 0, 0});
    // The order must match that of the captions above, since a tab's index picks the page at the
    // same place. A new page needs an entry in both lists.
    for (const auto build : {&Gallery::BuildButtons, &Gallery::BuildControls, &Gallery::BuildPanels,
                             &Gallery::BuildLists, &Gallery::BuildMotion}) {
      (this->*build)(
          AddScrollList(pages, fmt::format("Page{}", pages.ChildCount()), Theme::GAP, {Theme::MARGIN, 8})
              ->Content());
    }
    tabs.Selected().Subscribe(pages, [this, &pages](int index) {
      page = index;
      // Compares positions among siblings, so the Pages node must hold nothing but the pages. The
      // others are only deactivated, and keep their state while hidden.
      for (Node& child : pages.Children()) child.SetActive(child.SiblingIndex() == index);
    });
  }

  void BuildButtons(Node& list) {
    // Gives every plain row of this page the same node name, as nothing looks them up.
    const auto row = [&](float height) { return AddRow(list, "Row").Height(height); };
    const auto counters = AddRow(list, "Counters", {.spacing = 28}).Height(72);
    AddCounter(counters, "Gold", "icons/gold", "12,450");
    AddCounter(counters, "Diamonds", "icons/diamond", "380");
    AddCounter(counters, "Stamina", "icons/stamina", "25/30");

    AddSectionTitle(list, "Heading", Say("Buttons", "ボタン"));
    // Six buttons in two columns make three rows.
    const auto grid =
        AddGrid(list, "Styles", {.cell = {320, 96}, .spacing = Vec2(Theme::GAP), .columns = 2, .fit = true});
    AddButton(grid, "Popup", Say("Pop-Up", "ポップアップ")).OnClick(*this, [this] { ShowPopup(); });
    AddButton(grid, "Mask", Say("Spotlight", "スポットライト"), EButton::secondary).OnClick(*this, [this] {
      ShowMask();
    });
    AddButton(grid, "Danger", Say("Give Up", "あきらめる"), EButton::danger);
    // The spotlight looks this button up by its name, so renaming it means changing ShowMask too.
    AddBadge(AddButton(grid, "Collect", Say("Collect", "受け取る"), EButton::gold), "Badge", "3");
    AddButton(grid, "Video", "icons/video", Say("Watch and Try Again", "動画を見てもう一度"), EButton::quiet);
    AddButton(grid, "Locked", "icons/lock", Say("Locked", "未開放")).Disabled();

    const auto prices = row(120);
    AddPriceButton(prices, "Price", "icons/gold", "1,200").Width(240);
    AddPriceButton(prices, "Reroll", "icons/diamond", "50", Say("Draw Again", "引き直す"), EButton::primary);
    const auto icons = row(88);
    AddIconButton(icons, "Settings", "icons/settings");
    AddIconButton(icons, "Help", "icons/help", EButton::secondary);
    AddBadge(AddIconButton(icons, "Quests", "icons/quest", EButton::gold));
    AddIconButton(icons, "More", "icons/plus", EButton::primary);
    AddCloseButton(icons, "Cross");

    AddSectionTitle(list, "Heading", Say("Text", "文字"));
    AddLabel(list, "Title", Say("Victory!", "勝利！"), Theme::TITLE).Tint(Theme::GOLD);
    AddLabel(list, "Subtitle", Say("The Whispering Woods", "ささやきの森"), Theme::HEADING);
    // The text mixes colour and size tags, to show both inside one wrapped paragraph whose height
    // follows its content.
    AddLabel(list, "Paragraph",
             Say("Play cards in <color=#ffd75a>number order</color> to build a <size=36>chain</size>.",
                 "カードを<color=#ffd75a>数字の順</color>に出すと<size=36>チェイン</size>がつながります。"))
        .AutoHeight();
    AddLabel(list, "Note", Say("Resets in 5 hours", "あと5時間でリセット"), Theme::SMALL).Tint(Theme::LILAC);
  }

  void BuildControls(Node& list) {
    // The panel takes its height from the lines added below, through the layout's fit option.
    const auto form =
        AddPanel(list, "Form")
            .With<LinearLayout>(EDirection::vertical,
                                LinearOptions{.spacing = 8, .padding = 48, .stretch = true, .fit = true});
    // Adds a line with its caption on the left and returns it, so that each control can be placed
    // on the right of its own line.
    const auto line = [&](const std::string& caption) -> Node& {
      Node& node = AddNode(form, "Line").Height(80);
      AddLabel(node, "Caption", caption, Theme::INK_BODY).Width(180).Left().AlignLeft();
      return node;
    };
    Slider& slider = AddSlider(line(Say("Music", "音楽")), "Slider").Right();
    AddToggle(line(Say("Vibration", "振動")), "On", true).Right();
    AddToggle(line(Say("Auto play", "オート")), "Off").Right();
    AddDivider(form);
    AddDropdown(line(Say("Room", "部屋")), "Dropdown",
                {Say("Battle", "バトル"), Say("Elite", "エリート"), Say("Boss", "ボス")})
        .Right();
    AddTextField(line(Say("Name", "名前")), "Name", Say("Tap to type", "タップして入力")).Width(400).Right();
    TextField& password = AddTextField(line(Say("Password", "パスワード")), "Password").Width(400).Right();
    password.SetPassword(true);
    password.SetText("chainkeep");

    AddSectionTitle(list, "Heading", Say("Bars", "ゲージ"));
    FillBar& bar = AddFillBar(list, "Bar").Height(44);
    Label& amount = AddLabel(bar.GetNode(), "Amount", "", Theme::SMALL).Stretch();
    // The slider counts from 0 to 100 and the bar from 0 to 1: a value of 70 fills 0.7 of the bar
    // and writes "70 / 100".
    slider.Changed().Subscribe(bar, [&bar, &amount](float value) {
      bar.AnimateTo(value / 100);
      amount.SetText(fmt::format("{} / 100", value));
    });
    // The handler is attached first, so that setting the value also fills the bar and its label.
    // The range comes before the value, so that 70 is measured against 0 to 100.
    slider.SetRange(0, 100, true);
    slider.SetValue(70);
    AddFillBar(list, "Full", Theme::GOLD)->SetValue(1);
    AddFillBar(list, "Mana", Theme::MANA).Height(28)->SetValue(0.45f);
    // Nearly empty and only 18 high, which shows how the fill's ends look when there is little
    // room.
    AddFillBar(list, "Low", Theme::RED).Height(18)->SetValue(0.08f);
  }

  void BuildPanels(Node& list) {
    const auto grid =
        AddGrid(list, "Kinds", {.cell = {212, 170}, .spacing = Vec2(Theme::GAP), .columns = 3, .fit = true});
    using enum EPanel;
    // Nine kinds in three columns fill three rows. The list is written out by hand, so a new kind
    // appears here only once it is added.
    for (const EPanel kind : {parchment, plum, plate, slate, inset, well, bubble, flat, highlight}) {
      // Panels with a dark face take the light text colour, the rest take ink. A new dark kind
      // must be named here too, or its caption is hard to read.
      const bool dark = kind == plum || kind == slate || kind == well || kind == highlight;
      AddLabel(AddPanel(grid, EnumName(kind), kind), "Name", EnumName(kind),
               dark ? Theme::BODY : Theme::INK_BODY)
          .Stretch(28)
          .OneLine();
    }
    AddRibbon(list, "Red", Say("Choose a Reward", "報酬を選ぼう"));
    AddRibbon(list, "Blue", Say("Daily Quests", "デイリークエスト"), ERibbon::blue);
    AddRibbon(list, "Gold", Say("Level Up!", "レベルアップ！"), ERibbon::gold);
    const auto walls = AddRow(list, "Walls", {.spacing = 8, .stretch = true, .share = true}).Height(220);
    // The row shares its width among the five walls, so each is a narrow strip at full height.
    for (const auto tint :
         {EBackground::plum, EBackground::blue, EBackground::green, EBackground::red, EBackground::amber}) {
      AddBackground(AddNode(walls, EnumName(tint)), tint);
    }
  }

  void BuildLists(Node& list) {
    constexpr std::array ICONS{"icons/crown", "icons/heart", "icons/star",
                               "icons/relic", "icons/flag",  "icons/mana"};
    // The carousel and the strip are filled by one loop, so each icon appears in both.
    Node& carousel = AddSnapList(AddNode(list, "Shelf").Height(220), "Carousel", 260);
    Node& strip = AddScrollRow(AddPanel(list, "Well", EPanel::well).Height(140), "Strip")->Content();
    for (const char* icon : ICONS) {
      AddPicture(AddPanel(carousel, "Cell", EPanel::plum).Size(240, 220), "Icon", icon);
      AddPicture(AddPanel(strip, "Tile", EPanel::slate).Size(150, 108).With<ThemedButton>(), "Icon", icon)
          .Size(68)
          .At(0, 4);
    }
    // Comes after the loop, because there must be cells to jump to.
    carousel.Require<SnapList>().JumpTo(1);

    // Makes six rows, Quest1 to Quest6, with `wins` as name, progress and claim state at once.
    for (int wins = 1; const char* icon : ICONS) {
      const auto row = AddPanel(list, fmt::format("Quest{}", wins), EPanel::plate).Height(140);
      AddPicture(AddPanel(row, "Socket", EPanel::inset).Size(100).Left(18, 4), "Icon", icon).Size(80);
      AddLabel(row, "Goal", Say("Win six battles", "バトルに6回勝つ"), Theme::INK_BODY)
          .Width(320)
          .TopLeft(134, 20)
          .AlignLeft();
      // Row 3 shows 3 of 6, a bar half full, and row 6 a full one.
      AddFillBar(row, "Progress").Width(320).BottomLeft(134, 30)->SetValue(wins, ICONS.size());
      // Rows 1, 3 and 5 can be claimed and the even ones are disabled. The count goes up in this
      // last statement, so any new use of `wins` in the loop body belongs above it.
      AddPriceButton(row, "Claim", "icons/gold", "300")
          .Size(180, 84)
          .Right(18, 2)
          ->SetInteractable(wins++ % 2 == 1);
    }
  }

  // The only page that needs the screen as well as its list, for samples that cover everything.
  void BuildMotion(Node& list) { BuildFrameworkPage(list, *screen); }

  /// A node over the whole screen for something passing.
  Node& AddOverlay(std::string name) { return AddNode(*screen, std::move(name)).Stretch(); }

  // Everything hangs from one overlay node, so destroying that node removes the whole popup.
  void ShowPopup() {
    Node& overlay = AddOverlay("Reward");
    const PopupFrame popup = AddPopupFrame(overlay, Say("Treasure Found", "宝物を発見"), {620, 660});
    // The rays are 400 across and the stage is 280 high, so the clip cuts them at its edge. They
    // are added before the prize to lie behind it.
    const auto stage = AddPanel(popup.body, "Stage", EPanel::inset).Height(280).Top(8).Wide(8).With<Clip>();
    AddRays(stage).Size(400).Tint(WHITE);
    AddPicture(stage, "Prize", "icons/crown").Size(140);
    // The stage ends at 8 + 280 = 288, so the message starts 12 below it and ends at 420.
    AddLabel(popup.body, "Message",
             Say("An old crown lies in the dust. Will you take it with you?",
                 "古い王冠がほこりをかぶっています。持っていきますか？"),
             Theme::INK_BODY)
        .Height(120)
        .Top(300)
        .Wide(16);
    const auto buttons = AddRow(popup.body, "Buttons").Height(96).Bottom(12);
    Button& no = AddButton(buttons, "No", Say("Leave It", "やめる"), EButton::secondary).Width(240);
    Button& yes = AddButton(buttons, "Yes", Say("Take It", "持っていく")).Width(240);
    // Both buttons, the cross and the backdrop count as an answer, and each closes the popup in
    // the same way.
    const Stream<> answered =
        yes.Clicked().Merge(no.Clicked()).Merge(popup.close.Clicked()).Merge(popup.backdrop.Clicked());
    answered.Subscribe(overlay, [&overlay] { overlay.Destroy(); });
  }

  // Dims the screen except for a hole round one button. A tap on the dimmed part closes it.
  void ShowMask() {
    Node& overlay = AddOverlay("Spotlight");
    // Needs the button page to be built, as the result of the search is used at once. The place is
    // measured once, so the hole does not follow the button if the list moves later.
    const Rect target = screen->Find("Collect")->WorldRect();
    // The hole is 20 wider than its target on each side: a target of 320 by 96 gives 360 by 136.
    // Placing it by world coordinates relies on the overlay's centre being their origin.
    Node& hole = AddNode(overlay, "Hole")
                     .Size(target.size.x + 40, target.size.y + 40)
                     .At(target.Center().x, target.Center().y);
    overlay.Add<HoleMask>(Theme::DIM, Sprite::Find("ui/hole_rim")).AddHole(hole);
    // The bubble is 110 high and starts 144 above the hole, which leaves a gap of 34. The tail
    // hangs 30 into that gap.
    const auto bubble = AddPanel(hole, "Bubble", EPanel::bubble).Size(320, 110).Top(-144);
    AddPicture(bubble, "Tail", "ui/bubble_tail").Bottom(-30);
    AddLabel(bubble, "Hint", Say("Touches pass through the hole.", "穴の中はタップできます。"),
             Theme::INK_BODY)
        .Stretch(16);
    overlay.Add<ClickArea>().Clicked().Subscribe(overlay, [&overlay] { overlay.Destroy(); });
  }

  // Index of the open tab, kept here because the tab bar is destroyed with the screen.
  int page = 0;
  // Points at the current screen, and is set anew by each Build before any page or overlay uses
  // it.
  Handle<Node> screen;
};

}  // namespace

void BuildGallery(Node& scene) { scene.Add<Gallery>(); }

}  // namespace Chainkeep
