#include <array>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <set>

#include <fmt/ranges.h>

#include "devtools/driver/screen_query.h"
#include "journeys/journey_test.h"
#include "server/embedded/stepped_transport.h"
#include "services/economy/daily_reset_timer.h"

namespace Chainkeep {
namespace {

using EFault = Server::SteppedTransport::EFault;

/// A player who touches whatever takes touches, at random, with the backend failing now and then and the
/// machine killed, restarted and moved to midnight. After every move the game must still stand: no error
/// line but those of the failures that it was dealt, no negative amount of anything, and a way on from every
/// screen. CHAINKEEP_MONKEY_FRAMES and CHAINKEEP_MONKEY_SEED make a longer or another run (docs/testing.md).
class Monkey : public JourneyTest {
 protected:
  /// A screen whose tree stays the same for this long, however it is touched, has no way on.
  static constexpr int STUCK_FRAMES = 120 * Time::FRAMES_PER_SECOND;
  /// A failed call may be logged this long after its fault has been lifted: a silent one ends by time-out.
  static constexpr int FAULT_ECHO_FRAMES = Server::SteppedTransport::TIME_LIMIT_FRAMES + 60;
  static constexpr size_t MOVES_SHOWN = 12;

  Monkey() : moves(Seed()) {}

  static std::uint64_t Seed() {
    const char* seed = std::getenv("CHAINKEEP_MONKEY_SEED");
    return seed ? std::strtoull(seed, nullptr, 10) : 1;
  }

  static std::int64_t Frames(std::int64_t otherwise) {
    const char* frames = std::getenv("CHAINKEEP_MONKEY_FRAMES");
    return frames ? std::strtoll(frames, nullptr, 10) : otherwise;
  }

  void Play(std::int64_t frames) {
    options.seed = static_cast<std::int64_t>(Seed());
    Start();
    while (frame < frames) {
      Move();
      Check();
    }
    game->Quit();
    std::cout << fmt::format(
        "The monkey made {} moves in {} frames, with {} restarts, {} midnights and {} "
        "failures dealt. It touched {}\n",
        numMoves, frame, numRestarts, numMidnights, numFaults, fmt::join(screens, ", "));
  }

  /// Launches on the files as they are, with a backend that works again, and waits out the logos.
  void Start() {
    faultUntil = 0;
    Launch();
    options.prepareRecord = {};
    Step(6 * Time::FRAMES_PER_SECOND);
  }

  void Step(int frames) {
    while (frames-- > 0) {
      game->Step();
      ++frame;
      if (frame == faultUntil - FAULT_ECHO_FRAMES) game->Backend().SetFault(faultPath, EFault::none);
    }
  }

  int Chance(int outOf) { return std::uniform_int_distribution(0, outOf - 1)(moves); }

  Vec2 AnyPoint() {
    const Rect screen = Service<Screen>().CanvasRect();
    return screen.min + screen.size * Vec2(Chance(1000) / 1000.f, Chance(1000) / 1000.f);
  }

  /// Touchable things, or any point if there are none.
  Vec2 AnyTarget(std::string& name) {
    const auto touchable = ScreenQuery::FindTouchable();
    if (touchable.empty() || Chance(10) == 0) {
      name = "a point";
      return AnyPoint();
    }
    const auto& [node, point] = touchable[static_cast<size_t>(Chance(static_cast<int>(touchable.size())))];
    name = node->Path();
    screens.insert(name.substr(0, name.find('/')));
    return point;
  }

  void Move() {
    ++numMoves;
    std::string name, other;
    const int roll = Chance(1000);
    if (roll < 500) {
      const Vec2 point = AnyTarget(name);
      Remember("tap " + name);
      hand.Tap(point);
    } else if (roll < 580) {
      const Vec2 point = AnyTarget(name);
      Remember("double tap " + name);
      hand.DoubleTap(point, Chance(4));
    } else if (roll < 610) {
      const Vec2 point = AnyTarget(name);
      Remember("hold " + name);
      hand.LongPress(point);
    } else if (roll < 760) {
      const Vec2 from = AnyTarget(name), to = AnyTarget(other);
      Remember(fmt::format("drag {} to {}", name, other));
      hand.Drag(from, to, 3 + Chance(10));
    } else if (roll < 820) {
      Remember("back");
      hand.Back();
    } else if (roll < 960) {
      const int frames = 1 + Chance(3 * Time::FRAMES_PER_SECOND);
      Remember(fmt::format("wait {} frames", frames));
      Step(frames);
    } else if (roll < 975) {
      DealFailure();
    } else if (roll < 981) {
      ++numMidnights;
      Remember("midnight");
      Service<Device>().SetUtcNow(DailyResetTimer::GetNextResetUtcTime() - std::chrono::seconds(2));
    } else if (roll < 983) {
      ++numRestarts;
      Remember("kill and restart");
      Start();
    } else if (roll < 984) {
      ++numRestarts;
      Remember("quit and restart");
      game->Quit();
      Start();
    } else {
      Remember("rest");
      Step(Chance(20 * Time::FRAMES_PER_SECOND));
    }
    if (Service<Device>().IsQuitting()) {
      Remember("the game quit; start again");
      game->Quit();
      Start();
    }
  }

  void DealFailure() {
    static constexpr std::array PATHS{"",
                                      "/v1/login",
                                      "/v1/time",
                                      "/v1/title",
                                      "/v1/data",
                                      "/v1/currency",
                                      "/v1/inventory",
                                      "/v1/statistics",
                                      "/v1/functions",
                                      "/v1/objects"};
    if (faultUntil > frame) return;
    ++numFaults;
    faultPath = PATHS[static_cast<size_t>(Chance(static_cast<int>(PATHS.size())))];
    // At once; silently, until the time limit; or after the backend has acted, with the answer lost.
    constexpr std::array FAULTS = {std::pair{EFault::unreachable, "at once"},
                                   std::pair{EFault::silent, "silently"},
                                   std::pair{EFault::lost, "on the way back"}};
    const auto [fault, how] = FAULTS[static_cast<size_t>(Chance(static_cast<int>(FAULTS.size())))];
    const int frames = 1 + Chance(20 * Time::FRAMES_PER_SECOND);
    Remember(fmt::format("fail {:?} {} for {} frames", faultPath, how, frames));
    game->Backend().SetFault(faultPath, fault);
    faultUntil = frame + frames + FAULT_ECHO_FRAMES;
  }

  void Remember(std::string move) {
    recent.push_back(fmt::format("{:>9} {}", frame, std::move(move)));
    if (recent.size() > MOVES_SHOWN) recent.pop_front();
  }

  std::string Story() const {
    std::string story;
    for (const std::string& move : recent) story += move + '\n';
    return fmt::format("seed {}, frame {}, last moves:\n{}On screen:\n{}", Seed(), frame, story, hand.Tree());
  }

  void Check() {
    for (const std::string& line : std::exchange(errors, {}))
      ADD_FAILURE() << "Error line: " << line << '\n' << Story();

    SaveMainData& save = SaveData::Data();
    for (const PayableProperty* purse : {&save.Golds(), &save.Diamonds()}) {
      EXPECT_TRUE(purse->FreeNum() >= 0 && purse->PaidNum() >= 0) << Story();
    }
    EXPECT_GE(save.NumTreasureTickets(), 0) << Story();
    EXPECT_GE(save.CurrentStamina(), 0) << Story();

    if (std::string tree = hand.Tree(); tree != lastTree) {
      lastTree = std::move(tree);
      lastChange = frame;
    } else if (frame - lastChange > STUCK_FRAMES) {
      ADD_FAILURE() << "No way on\n" << Story();
      lastChange = frame;
      Start();
    }
  }

  std::mt19937_64 moves;
  Driver hand{[this] { Step(1); }};
  std::int64_t frame = 0, lastChange = 0, faultUntil = 0;
  std::string faultPath, lastTree;
  std::deque<std::string> recent;
  std::set<std::string> screens;
  int numMoves = 0, numRestarts = 0, numMidnights = 0, numFaults = 0;
  std::vector<std::string> errors;
  /// Error lines are expected while a failure dealt may still echo; any other is a fault.
  Log::Capture errorLines{[this](ELogLevel level, std::string_view line) {
    if (level != ELogLevel::error) return false;
    if (frame >= faultUntil) errors.emplace_back(line);
    return true;
  }};
};

TEST_F(Monkey, PlaysFromANewFolder) { Play(Frames(8000)); }

TEST_F(Monkey, PlaysALateGame) {
  options.prepareRecord = [] {
    MakeVeteran();
    SaveData::SaveMain();
  };
  Play(Frames(8000));
}

}  // namespace
}  // namespace Chainkeep
