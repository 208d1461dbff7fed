/*
 * Turns a content key into a picture in three steps: key to URL, URL to bytes, bytes to sprite.
 * Sprites that decode are kept by key, and a later download replaces the kept one.
 */
#include "data/backend/backend_images_manager.h"

#include "platform/core/log.h"
#include "platform/net/game_backend_client.h"

namespace Chainkeep {

void BackendImagesManager::GetImage(const std::string& key, OnBackendResult<Sprite> onGot) {
  if (const auto known = sprites.find(key); known != sprites.end()) onGot(known->second);
  // The answer may come when this object is gone, so the handle is checked before the map is
  // touched. Bytes that do not decode leave an earlier sprite in place.
  const auto show = [self = Handle(*this), key, onGot](const std::string& bytes) {
    if (!self) return;
    const Sprite sprite = BytesToSprite(bytes);
    if (!sprite) return Log::Warning("The picture \"{}\" cannot be read", key);
    self->sprites[key] = sprite;
    onGot(sprite);
  };
  GetUrl(key, [show](const std::string& url) { Download(url, show); });
}

void BackendImagesManager::GetUrl(const std::string& key, OnBackendResult<std::string> onGot) {
  Service<GameBackendClient>().GetContentUrl(
      key, std::move(onGot), [](const BackendError& error) { Log::Error("{}", error.Report()); });
}

void BackendImagesManager::Download(const std::string& url, OnBackendResult<std::string> onGot) {
  Service<GameBackendClient>().Download(url, std::move(onGot),
                                        [](const BackendError& error) { Log::Info("{}", error.Report()); });
}

Sprite BackendImagesManager::BytesToSprite(std::string_view bytes) {
  const Sprite decoded = Sprite::Decode(bytes);
  if (!decoded) return {};
  Sprite::Data data = decoded.Get();
  data.pivot = {0, 0};
  return Sprite(std::move(data));
}

}  // namespace Chainkeep
