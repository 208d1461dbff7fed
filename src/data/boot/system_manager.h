#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "data/text/tag_processor.h"
#include "data/time/server_clock.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

class Label;

/// The logos that cover start-up.
class IBootAnimation {
 public:
  virtual ~IBootAnimation() = default;
  /// Stays on the last logo until the proceed flag is set.
  virtual Task<> Play(std::function<void()> onComplete) = 0;
  virtual void SetProceedFlag(bool flag) = 0;
};

/// What start-up needs of the rest of the game. The application fills this world service before the boot
/// scene loads.
struct BootPlan {
  /// Loaded after the login, one a frame, in this order.
  std::vector<std::string> loadScens;
  /// Shows the first screen, one frame after the last scene has loaded.
  std::function<void()> enterHome;
  /// Whether what the title, the terms, the lesson's offer and the home screen read is there. Where the
  /// content arrives after start (the page fetches this part first, while the studio's logo plays), that logo
  /// shows alone until it has: the title, the music, the scenes and every screen of start-up wait for it,
  /// while the login goes on meanwhile. Unset: it is there.
  std::function<bool()> hasFirstContent;
  /// Whether the content beyond the logos and the first screens is all there. Where the content arrives after
  /// start (the page fetches it while the logos play), start-up goes on without it: the logos, the terms, the
  /// lesson's offer and the home screen need none of it, and what leads off the home screen first waits for
  /// it (AwaitAllContent). Unset: it is there.
  std::function<bool()> hasAllContent;
  /// How much of that content has come, from 0 to 1, for the bar shown while it is awaited. Unset: none.
  std::function<float()> shareOfContent;
  /// For developers: changes the record once it has been loaded and checked.
  std::function<void()> prepareRecord;

  bool HasFirstContent() const { return !hasFirstContent || hasFirstContent(); }
};

/// Starts the game: loads the save record behind the logos, logs in, takes the server's time and the floor
/// statistics (into the world service AchieveData), loads every other scene and shows the home screen. From
/// then on it writes the record when that is requested, and on quitting.
class SystemManager final : public Tova::SingletonComponent<SystemManager> {
 public:
  /// What covers the logos while the save record cannot be read: `screen` has a ClickArea, and `text` shows
  /// why.
  struct ErrorScreen {
    Node& screen;
    Label& text;
  };
  struct Parts {
    Node& canvas;
    IBootAnimation& bootAnimation;
    /// Makes the error screen, inactive, in front of the logos, the first time it is needed.
    std::function<ErrorScreen()> makeErrorScreen;
    /// Makes the dialog layer, for failures that come before the scenes.
    Template overlayDialogTemplate;
  };

  /// The preference that keeps the player's public id, to be shown when the save record cannot be read.
  static constexpr std::string_view BACKEND_ID_KEY = "BACKEND_PLAYER_ID";
  static constexpr int OLDEST_INSTALL_VERSION = 1000;

  explicit SystemManager(Parts parts) : parts(std::move(parts)) {}

  static UtcTime UtcNow() { return ServerClock::Instance().UtcNow(); }
  static JapanTime JapanNow() { return ServerClock::Instance().JapanNow(); }

  /// The newest version that the backend knows of; the lowest int until it has answered.
  int LatestVersion() const { return latestVersion; }
  void SetLatestVersion(int version) { latestVersion = version; }
  /// Whether the scenes are loaded and the logos have gone.
  bool IsBooted() const { return logosEnded; }

 private:
  void doAwake() override;
  void LoadSaveData();
  /// Reads the texts and gives them the game's tags, once: in the second frame, or before a screen that
  /// needs them sooner.
  void PrepareTexts();
  void ShowSaveError(const std::string& reason);
  void RemoveCanvasIfDone();
  Task<> LogIn();
  Task<> InitTime();
  Task<bool> FetchStats();
  Task<> LoadAsyncScene();
  Task<> OnBackendError();
  /// Shows what has become of saving, in the shared dialog as soon as it is free.
  Task<> TellOfSaving(std::string message, bool isFailure);

  Parts parts;
  Handle<Node> errorScreen;  ///< Absent until the record fails to load.
  int latestVersion = std::numeric_limits<int>::min();
  bool logosEnded = false;
  bool areTextsPrepared = false;
  Lifetime saveNotice;             ///< The notice on saving that waits or shows; renewed by the next.
  bool isToldSavingFails = false;  ///< The player has been told that progress cannot be saved.
};

}  // namespace Chainkeep
