#pragma once

#include <map>

#include "framework/core/singleton.h"
#include "platform/graphics/sprite.h"
#include "platform/net/backend_error.h"

namespace Chainkeep {

/// Fetches the pictures of notices from the backend's content store, and keeps them for as long as it lives.
/// A failure is logged and ends there: `onGot` is not called.
class BackendImagesManager : public Tova::SingletonComponent<BackendImagesManager> {
 public:
  /// A picture that is known already is delivered twice: at once, and again when it has been downloaded
  /// afresh.
  void GetImage(const std::string& key, OnBackendResult<Sprite> onGot);

  static void GetUrl(const std::string& key, OnBackendResult<std::string> onGot);
  /// `onGot` receives the file's bytes.
  static void Download(const std::string& url, OnBackendResult<std::string> onGot);
  /// With its pivot at the bottom left. None if the bytes are not a picture.
  static Sprite BytesToSprite(std::string_view bytes);

 private:
  std::map<std::string, Sprite> sprites;
};

}  // namespace Chainkeep
