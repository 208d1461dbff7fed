#include "server/operator/seed.h"

#include <fmt/ranges.h>

#include "server/operator/operator.h"
#include "server/service/operations.h"

namespace Chainkeep::Server {
namespace {

/// No dungeon has more. The statistics grow if one ever does.
constexpr int SEEDED_FLOORS = 32;

/// content/backend/welcome.svg, rendered by the build.
constexpr unsigned char WELCOME_PICTURE[] = {
#include "welcome_picture.inc"
};

/// Notices come in one language for all, so this one speaks both.
Notice Welcome() {
  return {.id = "welcome",
          .title = "Welcome! ようこそ！",
          .body =
              "The gates of Chainkeep are open! Play numbers in a row to keep the chain going, and see how "
              "high you can climb. Here is a little something for the road.\n\n"
              "チェインキープへようこそ！\n数字がつながるようにカードを出してチェインを続け、"
              "頂上をめざしましょう。旅立ちの記念に、ささやかな贈り物をどうぞ。",
          .picture = {std::begin(WELCOME_PICTURE), std::end(WELCOME_PICTURE)},
          .golds = 300,
          .diamonds = 20};
}

}  // namespace

void Seed(BackendService& service) {
  Operator admin(service);
  admin.SetTitleData("latestVersion", std::to_string(CHAINKEEP_VERSION_NUMBER));
  const std::string noClimbers = fmt::format("[{}]", fmt::join(std::vector<int>(SEEDED_FLOORS), ","));
  for (int dungeon = 0; dungeon < DUNGEON_COUNT; ++dungeon)
    admin.SetTitleData(ClimbersKey(dungeon), noClimbers);
  service.Db().Run("INSERT INTO currencies VALUES ('GM'), ('GL')");
  admin.PostNotice(Welcome());
}

}  // namespace Chainkeep::Server
