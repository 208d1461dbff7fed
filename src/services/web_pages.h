#pragma once

#include <string>

#include "framework/core/singleton.h"
#include "platform/storage/record.h"

namespace Chainkeep {

/// The pages that the game opens in the browser, from content/tables/web_pages.json. Each is a web address or
/// a file within the content, and "{lang}" in it stands for "en" or "ja".
struct WebPages : Tova::SingletonDataAsset<WebPages> {
  static constexpr std::string_view TABLE_NAME = "web_pages";
  static WebPages Load();

  /// The address for the browser, in the player's language.
  static std::string UrlOf(std::string page);
  static void Open(const std::string& page);

  std::string termsOfService;
  std::string privacyPolicy;
  std::string store;
  std::string review;
  std::string odds;
};
CHAINKEEP_RECORD(WebPages, termsOfService, privacyPolicy, store, review, odds)

}  // namespace Chainkeep
