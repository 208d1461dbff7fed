/*
 * Turns an entry of the page table into an address and opens it on the device. Entries without a
 * scheme are taken as paths within the content directory and become file addresses.
 */
#include "services/web_pages.h"

#include <cctype>

#include "framework/core/config.h"
#include "framework/core/table.h"

namespace Chainkeep {
namespace {

std::string FileUrl(const std::filesystem::path& file) {
  std::string url = "file://";
  // Works byte by byte and unsigned, as isalnum requires; a space becomes %20.
  for (const unsigned char byte : std::filesystem::absolute(file).lexically_normal().string()) {
    const bool isPlain = std::isalnum(byte) || std::string_view("/-._").find(byte) != std::string_view::npos;
    url += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return url;
}

}  // namespace

WebPages WebPages::Load() { return Tova::LoadTable<WebPages>(); }

std::string WebPages::UrlOf(std::string page) {
  constexpr std::string_view LANGUAGE = "{lang}";
  // Replaces the first "{lang}" only.
  if (const size_t at = page.find(LANGUAGE); at != std::string::npos)
    page.replace(at, LANGUAGE.size(), Tova::Config::IsJP() ? "ja" : "en");
  return page.find("://") == std::string::npos ? FileUrl(World::Current().ContentDir() / page) : page;
}

void WebPages::Open(const std::string& page) { Service<Device>().OpenUrl(UrlOf(page)); }

}  // namespace Chainkeep
