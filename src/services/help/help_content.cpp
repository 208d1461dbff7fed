/*
 * Fills a page's texts from its topic and slides it in; Exit slides it out, reports that and
 * destroys it.
 */
#include "services/help/help_content.h"

#include "data/text/tag_processor.h"
#include "framework/core/component_extentions.h"
#include "framework/core/message_database.h"
#include "platform/storage/enum_name.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/label.h"
#include "services/help/help_pages.h"

namespace Chainkeep {
namespace {

constexpr Vec3 ABOVE_THE_SCREEN{0, 2000, 0};
constexpr float SLIDE_SECONDS = 0.3f;

}  // namespace

std::string HelpTitle(EHelpKind kind) { return Tova::GetText(fmt::format("help_{}_title", EnumName(kind))); }

void HelpContent::Awake() {
  titleText.SetText(HelpTitle(kind));
  // The processor is shared by all pages, so the numbers must be set before the paragraphs that
  // quote them are fetched.
  TagProcessor::Instance().paramI = HelpNumbers(kind);
  for (size_t i = 0; i < explanationTexts.size(); ++i) {
    if (Label* text = explanationTexts[i])
      text->SetText(Tova::GetText(fmt::format("help_{}{}", EnumName(kind), i)));
  }
  TweenLocalMove(GetNode(), {}, SLIDE_SECONDS).From(ABOVE_THE_SCREEN);
}

void HelpContent::Exit() {
  // A second press during the slide ends here, so the page leaves and emits once.
  if (std::exchange(isLeaving, true)) return;
  Tova::PlaySe("slide");
  KillTweens(GetNode());
  TweenLocalMove(GetNode(), ABOVE_THE_SCREEN, SLIDE_SECONDS).OnComplete([this] {
    // Emitted before Destroy, while the page still exists for its subscribers.
    onExit.Emit();
    GetNode().Destroy();
  });
}

}  // namespace Chainkeep
