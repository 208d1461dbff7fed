#include "app/game.h"

#include <random>

#include "app/folders.h"
#include "app/game_scenes.h"
#include "collection/fighters/level_up_rules.h"
#include "data/boot/system_manager.h"
#include "data/parameters/parameters.h"
#include "data/runs/dungeon_info.h"
#include "data/save/save_data.h"
#include "platform/core/random.h"
#include "platform/core/scenes.h"
#include "platform/net/backend_connection.h"
#include "platform/net/http_transport.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/window_loop.h"
#include "platform/storage/preferences.h"
#include "server/embedded/stepped_transport.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/net/store_ordered_transport.h"
#include "platform/web/browser_storage.h"
#else
#include "server/embedded/threaded_transport.h"
#endif

namespace Chainkeep {
namespace {

int64_t SystemSeed() {
  std::random_device entropy;
  return static_cast<int64_t>(uint64_t{entropy()} << 32 | entropy());
}

void SetUpDevice(const GameOptions& options) {
  Device& device = Service<Device>();
  if (!options.headless) device.UseSystem();
  if (options.language) device.language = *options.language;
  if (options.now) device.SetUtcNow(*options.now);
  device.isDebugBuild = options.isDebugBuild;
  Random::SeedWorld(options.seed.value_or(options.headless ? 0 : SystemSeed()));
  Service<Screen>().Resize(options.size);
}

UtcTime SystemNow() { return floor<std::chrono::milliseconds>(std::chrono::system_clock::now()); }

}  // namespace

void SkipTutorials() {
  SaveData::Instance().FinishAllTutorial();
  SaveData::Data().HasConfirmedTermsOfService() = true;
}

void MakeWealthy() {
  SkipTutorials();
  SaveMainData& save = SaveData::Data();
  save.Golds().Set(MAX_POSSESSING_GOLD / 2, 0);
  save.Diamonds().Set(MAX_POSSESSING_DIAMOND / 2, 0);
  save.NumTreasureTickets() = 10 * NUM_TICKETS_FOR_TREASURE;
  save.OpeningCardBoxCount() = std::max(2, save.OpeningCardBoxCount());
}

void MakeVeteran() {
  constexpr int FIGHTER_LEVEL = 9, NUM_CARDS = 90, PLAYER_LEVEL = 10;
  MakeWealthy();
  SaveMainData& save = SaveData::Data();
  for (const DungeonInfo& dungeon : BasicDungeonDatabase::Instance().dungeon) {
    for (const EFighterKind kind : dungeon.fighters)
      save.FighterLevel(kind) = {.kind = kind, .level = FIGHTER_LEVEL, .isNew = false, .numCards = NUM_CARDS};
  }
  const auto& exp = Parameters::Instance().playerExpTable;
  save.TotalExp() = std::reduce(exp.begin(), exp.begin() + PLAYER_LEVEL + 1) - 1;
  UpdatePrimeCatLevel();
  save.AchievedDungeon() = MAX_DUNGEON - 1;
}

void EndFirstDungeon() {
  // The tickets that the first run pays, before the gift of the lesson at home.
  constexpr int RUN_TICKETS = 42;
  SaveData::Instance().SetFirstDungeonTutorialFinished();
  SaveData::Data().HasConfirmedTermsOfService() = true;
  SaveData::Data().NumTreasureTickets() = RUN_TICKETS;
}

Game::Game(const GameOptions& options) : world(FindContentDir()) {
  SetUpDevice(options);
  OpenStorage(options);
  ConnectBackend(options);
  if (!options.headless) OpenWindow(options.size);

  Scenes& scenes = Service<Scenes>();
  RegisterGameScenes(scenes);
  Service<BootPlan>().prepareRecord = options.prepareRecord;
  if (options.prepare) options.prepare(scenes);
  scenes.Load(options.scene);
}

Game::~Game() = default;

void Game::OpenStorage(const GameOptions& options) {
  std::shared_ptr<IFileLayer> files = std::make_shared<MemoryFiles>();
  std::shared_ptr<IBackgroundStore> stores;
#ifdef __EMSCRIPTEN__
  if (!options.dataDir.empty()) {
    files = std::make_shared<BrowserFolder>(options.dataDir);
    stores = std::make_shared<BrowserStore>();
  }
#else
  if (!options.dataDir.empty()) files = std::make_shared<DataFolder>(options.dataDir);
#endif
  Service<SaveFileStore>().Open(files, stores);
  Service<Preferences>().Open(files);
  Service<Device>().focusLost.Subscribe(world, [] { Service<Preferences>().Flush(); });
}

void Game::ConnectBackend(const GameOptions& options) {
  BackendConnection& connection = Service<BackendConnection>();
  if (!options.server.empty()) {
    const HttpTransport::Options remote{.url = options.server, .lockstep = options.headless};
#ifdef __EMSCRIPTEN__
    // The page's files are stored in the background: a change waits for the stores of what came before it.
    return connection.Connect(std::make_unique<StoreOrderedTransport>(std::make_unique<HttpTransport>(remote),
                                                                      std::make_shared<BrowserStore>()));
#else
    return connection.Connect(std::make_unique<HttpTransport>(remote));
#endif
  }

  Server::ServiceOptions embedded{.developer = options.isDebugBuild, .replaceDamaged = true};
  if (!options.dataDir.empty()) embedded.databaseFile = options.dataDir / "backend.db";
  if (options.seed) embedded.idSeed = *options.seed;
  if (options.headless) {
    embedded.clock = [&device = Service<Device>()] { return device.UtcNow(); };
    auto transport = std::make_unique<Server::SteppedTransport>(std::move(embedded));
    steppedBackend = transport.get();
    return connection.Connect(std::move(transport));
  }
  // On its own thread the backend may not ask the device for the time.
  if (options.now) embedded.clock = [offset = *options.now - SystemNow()] { return SystemNow() + offset; };
#ifdef __EMSCRIPTEN__
  // A page has one thread: the backend acts within the frame that asks, its database is stored after, and its
  // answer comes once that store has completed.
  connection.Connect(std::make_unique<StoreOrderedTransport>(
      std::make_unique<Server::SteppedTransport>(std::move(embedded)), std::make_shared<BrowserStore>(),
      StoreOrderedTransport::Options{.storesAnswers = true}));
#else
  connection.Connect(std::make_unique<Server::ThreadedTransport>(std::move(embedded)));
#endif
}

void Game::OpenWindow(Pixels size) {
  display = std::make_unique<Display>("Chainkeep", size);
  windowLoop = std::make_unique<WindowLoop>(*display);
  // With the second frame: the first shows the logo alone, and nothing plays before the music.
  world.On(EPhase::input).First([] { return Time::Frame() > 1; }).Subscribe(world, [] {
    Service<Audio>().SetOutput(OpenSoundDevice());
  });
}

Server::SteppedTransport& Game::Backend() const {
  if (!steppedBackend) throw std::logic_error("this game has no headless backend of its own");
  return *steppedBackend;
}

void Game::Step() { windowLoop ? windowLoop->Step() : world.Step(); }

#ifdef __EMSCRIPTEN__
// The browser calls once per displayed frame, with the time at which it began the frame; the game may step
// more or less often than that to keep to the clock. Nothing after this returns: the page's lifetime is the
// game's.
void Game::Run() {
  emscripten_request_animation_frame_loop(
      [](double milliseconds, void* game) -> EM_BOOL {
        Game& self = *static_cast<Game*>(game);
        using Milliseconds = std::chrono::duration<double, std::milli>;
        if (self.windowLoop)
          self.windowLoop->StepFrame(
              std::chrono::duration_cast<std::chrono::nanoseconds>(Milliseconds(milliseconds)));
        // The page shows its loading screen until the first frame is drawn.
        static bool told = false;
        if (!std::exchange(told, true))
          EM_ASM({
            if (Module.onGameReady) Module.onGameReady();
          });
        if (!Service<Device>().IsQuitting()) return true;
        self.Quit();
        return false;
      },
      this);
}
#else
void Game::Run() {
  while (!Service<Device>().IsQuitting()) Step();
  Quit();
}
#endif

void Game::Quit() {
  Service<Device>().Quit();
  Service<Preferences>().Flush();
}

void Game::SaveScreenshot(const std::filesystem::path& file) {
  if (!display) display = std::make_unique<Display>();
  display->Screenshot().SavePng(file);
}

}  // namespace Chainkeep
