// The typed clients against each way of running the backend.
#include <fstream>

#include "platform/net/http_transport.h"
#include "player.h"
#include "server/embedded/stepped_transport.h"
#include "server/embedded/threaded_transport.h"
#include "server/operator/operator.h"
#include "stores.h"
#include "support/server_process.h"
#include "support/temp_dir.h"

namespace Chainkeep::Server {
namespace {

using namespace testing;
using Game = GameBackendClient;
using Store = DataStoreClient;
using Texts = std::vector<std::string>;
using Objects = std::vector<StoreObject>;
using enum StoreQuery::EComparison;

// Each test runs once per parameter, which names the way of running the backend and, by its
// suffix, the database. The tests use only the typed clients and `backOffice`, so the same
// expectations hold for every combination.
class Operations : public TestWithParam<std::string> {
 protected:
  void SetUp() override { Start(false); }

  /// Starts the backend afresh on the same database, and logs in.
  void Start(bool developer) {
    // The old player and its transport must go first: the argument of `emplace` is evaluated
    // before the old value is destroyed, so without this the new backend would start while the old
    // one was still open on the database.
    player.reset();
    player.emplace(MakeTransport(developer));
    alice = player->LogIn("alice-secret");
  }

  // Compares prefixes, since "_postgresql" may follow the mode. The stepped and threaded modes
  // take the options directly; any other value starts a server process, which gets the developer
  // setting as a command-line argument.
  std::unique_ptr<ITransport> MakeTransport(bool developer) {
    const ServiceOptions options{.databaseFile = file, .developer = developer};
    if (GetParam().starts_with("stepped")) return std::make_unique<SteppedTransport>(options);
    if (GetParam().starts_with("threaded")) return std::make_unique<ThreadedTransport>(options);
    Texts arguments = ServerProcess::Serving();
    if (developer) arguments.push_back("--developer");
    return std::make_unique<HttpTransport>(
        HttpTransport::Options{server.emplace(file, arguments).AwaitUrl()});
  }

  // `T` is the type of the result; the default serves calls whose success callback brings no
  // value.
  template <class T = bool>
  Outcome<T> Call(auto method, const auto&... arguments) {
    return player->Call<T>(method, arguments...);
  }

  std::string Save(StoreObject object) { return *Call<std::string>(&Store::Save, object); }

  // Keeps the order of the answer, so callers can check sorting. `found` is a named variable
  // because `*found` refers into it; looping over a dereferenced temporary would leave a dangling
  // reference.
  Texts FindIds(const StoreQuery& query) {
    Texts ids;
    const auto found = Call<Objects>(&Store::Find, query);
    for (const StoreObject& object : *found) ids.push_back(object.objectId);
    return ids;
  }

  /// "MODE" on SQLite, "MODE_postgresql" on PostgreSQL.
  static EStore Store() { return GetParam().ends_with("_postgresql") ? EStore::postgresql : EStore::sqlite; }

  // Declared first and so destroyed last, after everything that has the database open.
  TestDatabase database{Store()};
  std::filesystem::path file = database.Location();
  // A second service on the same database, for grants and title data that the clients can't make
  // themselves.
  BackendService backOffice{{.databaseFile = file}};
  // Declared before `player`, so at the end the client goes before the process it talks to.
  std::optional<ServerProcess> server;
  std::optional<Player> player;
  std::string alice;
};

// The values double as test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Operations,
                         Values("stepped", "threaded", "http", "stepped_postgresql", "threaded_postgresql",
                                "http_postgresql"),
                         [](const auto& info) { return info.param; });

// The last argument of LogIn says whether to create a missing account. SetUp has already created
// Alice's, so `false` finds it, while Bob's is refused until `true` is passed.
TEST_P(Operations, ALoginFindsItsAccountAgainAndCreatesOneOnlyIfAsked) {
  const auto again = Call<LoginResult>(&Game::LogIn, "alice-secret", false);
  EXPECT_EQ(again->playerId, alice);
  EXPECT_FALSE(again->newlyCreated);
  EXPECT_EQ(Call<LoginResult>(&Game::LogIn, "bob-secret", false).error, "accountNotFound");
  const auto bob = Call<LoginResult>(&Game::LogIn, "bob-secret", true);
  EXPECT_NE(bob->playerId, alice);
  EXPECT_TRUE(bob->newlyCreated);
}

TEST_P(Operations, ANewBackendHasWhatTheGameStartsWith) {
  EXPECT_LT(abs(*Call<UtcTime>(&Game::GetTime) - std::chrono::system_clock::now()), std::chrono::minutes(1));
  // A key that doesn't exist is left out of the answer; it isn't an error.
  EXPECT_THAT(*Call<TextsByKey>(&Game::GetTitleData, Texts{"latestVersion", "tower6climbers", "absent"}),
              ElementsAre(Pair("latestVersion", "10003"), Pair("tower6climbers", StartsWith("[0,0,"))));
  EXPECT_THAT(*Call<std::vector<TitleNewsItem>>(&Game::GetTitleNews),
              ElementsAre(Field(&TitleNewsItem::body, HasSubstr(R"("image":"welcome")"))));

  const std::string url = *Call<std::string>(&Game::GetContentUrl, "welcome");
  // Checks both the PNG signature and the closing IEND chunk, so a download cut short would fail.
  EXPECT_THAT(*Call<std::string>(&Game::Download, url),
              AllOf(StartsWith("\x89PNG"), EndsWith("IEND\xae\x42\x60\x82")));
  EXPECT_EQ(Call<std::string>(&Game::GetContentUrl, "absent").error, "unknownContent");
  EXPECT_EQ(Call<std::string>(&Game::Download, url + "2").error, "unknownContent");
  EXPECT_EQ(Call<std::string>(&Game::Download, "@elsewhere.invalid/").error, "noAnswer");
}

TEST_P(Operations, PrivateDataOutlivesARestartAndStaysPrivate) {
  // The explicit length 9 keeps the zero byte, at which a plain C string would end: two characters
  // of 3 bytes each, the zero and two quotes. With 3 MiB before them, this tries size, encoding
  // and escaping at once.
  const std::string save = std::string(3 << 20, 'x') + std::string("勇者\0\"'", 9);
  const TextsByKey hidden = {{"SaveData", save}, {"EveryonesTowerData", "draft"}};
  EXPECT_EQ(Call(&Game::UpdatePlayerData, hidden, EDataPermission::ownerOnly).error, "");
  EXPECT_EQ(Call(&Game::UpdatePlayerData, TextsByKey{{"motto", ""}}, EDataPermission::everyone).error, "");
  // Nothing held in memory survives this, so what is read below comes from the database.
  Start(false);

  player->LogIn("bob-secret");
  // An empty list of keys asks for all that the caller may read: for Bob just the public motto,
  // whose empty value is kept. Naming a private key, as below, gives an empty answer and no error.
  EXPECT_THAT(*Call<TextsByKey>(&Game::GetPlayerData, alice, Texts{}), ElementsAre(Pair("motto", "")));
  EXPECT_THAT(*Call<TextsByKey>(&Game::GetPlayerData, alice, Texts{"SaveData"}), IsEmpty());
  // The function must not get round the permission either: Alice's draft is private, so it is left
  // out.
  EXPECT_EQ(
      *Call<std::string>(&Game::ExecuteFunction, "getEveryonesTowerData", R"({"value":[")" + alice + "\"]}"),
      "[]");
  // Bob writes the same key under his own account; Alice's value is compared at the end to show
  // that it is untouched.
  EXPECT_EQ(
      Call(&Game::UpdatePlayerData, TextsByKey{{"SaveData", "bob's"}}, EDataPermission::ownerOnly).error, "");

  player->LogIn("alice-secret");
  // An empty player id means the caller, who sees all three keys, private ones included.
  EXPECT_EQ(Call<TextsByKey>(&Game::GetPlayerData, "", Texts{})->size(), 3);
  // EXPECT_TRUE on the comparison keeps a failure from printing megabytes of text.
  EXPECT_TRUE(Call<TextsByKey>(&Game::GetPlayerData, alice, Texts{"SaveData"})->at("SaveData") == save);
}

// Refusals leave the balance alone: 50 stays 50 after an overflowing addition and after a
// subtraction of 51, then goes to 30 and to 0. A currency never held, GL, behaves like a balance
// of zero.
TEST_P(Operations, BalancesStayInRangeAndOnlyDevelopersAdd) {
  EXPECT_EQ(Call<int>(&Game::AddCurrency, "GM", 5).error, "developerOnly");
  Start(true);
  EXPECT_EQ(*Call<int>(&Game::AddCurrency, "GM", 50), 50);
  EXPECT_EQ(Call<int>(&Game::AddCurrency, "GM", INT32_MAX).error, "balanceOverflow");
  EXPECT_EQ(Call<int>(&Game::SubtractCurrency, "GM", 51).error, "insufficientFunds");
  EXPECT_EQ(Call<int>(&Game::SubtractCurrency, "GL", 1).error, "insufficientFunds");
  EXPECT_EQ(*Call<int>(&Game::SubtractCurrency, "GM", 20), 30);
  EXPECT_EQ(*Call<int>(&Game::SubtractCurrency, "GM", 0), 30) << "subtracting nothing reads the balance";
  EXPECT_EQ(*Call<int>(&Game::SubtractCurrency, "GM", 30), 0);
}

TEST_P(Operations, ItemsAreSpentOnceAndOnlyByTheirOwner) {
  Operator admin(backOffice);
  admin.DefineItem("gem_ten", "Ten gems");
  admin.DefineItem("giftContainer", "Gift", Texts{"gem_ten", "gem_ten"});
  const std::string gems = admin.GrantItem(alice, "gem_ten", 3);
  const std::string gift = admin.GrantItem(alice, "giftContainer");

  player->LogIn("bob-secret");
  EXPECT_THAT(*Call<Game::Items>(&Game::GetInventory), IsEmpty());
  // Someone else's item gets the same error as one that doesn't exist.
  EXPECT_EQ(Call(&Game::ConsumeItem, gems, 1).error, "unknownItem");

  player->LogIn("alice-secret");
  EXPECT_EQ(Call<Game::Items>(&Game::UnlockContainer, gems).error, "notAContainer");
  EXPECT_EQ(Call(&Game::ConsumeItem, gems, 4).error, "tooFewUses");
  EXPECT_EQ(Call(&Game::ConsumeItem, gems, 1).error, "");
  // Each item from the container is a new one with its own id and a single use, not added to the
  // uses of `gems`.
  const auto granted = FieldsAre(Ne(gems), "gem_ten", "Ten gems", 1);
  EXPECT_THAT(*Call<Game::Items>(&Game::UnlockContainer, gift), ElementsAre(granted, granted));
  // The gift had one use, so unlocking it removed it.
  EXPECT_EQ(Call<Game::Items>(&Game::UnlockContainer, gift).error, "unknownItem");
  // The refused attempt to consume 4 took nothing: 3 uses less 1 leaves 2.
  EXPECT_THAT(*Call<Game::Items>(&Game::GetInventory),
              ElementsAre(FieldsAre(gems, _, _, 2), granted, granted));
}

TEST_P(Operations, TheLeaderboardCentresOnThePlayerAndLeadsToPublicRecords) {
  Texts ids;
  for (int power = 0; power < 6; ++power) {
    ids.push_back(player->LogIn(fmt::format("rival{}", power)));
    Call(&Game::UpdateStatistic, "Power", power);
    Call(&Game::UpdatePlayerData, TextsByKey{{"EveryonesTowerData", fmt::format("run{}", power)}},
         EDataPermission::everyone);
  }
  const auto around = [&](int power) {
    player->LogIn(fmt::format("rival{}", power));
    return *Call<std::vector<LeaderboardEntry>>(&Game::GetLeaderboardAroundPlayer, "Power", 3);
  };
  // Positions count from 0 at the highest value, so power 5 is at 0 and power 3 at 2, with one
  // neighbour on either side. At the ends the window shifts instead of shrinking: it still has
  // three entries, with the player first or last.
  EXPECT_THAT(around(3),
              ElementsAre(FieldsAre(ids[4], 4, 1), FieldsAre(ids[3], 3, 2), FieldsAre(ids[2], 2, 3)));
  EXPECT_THAT(around(5), ElementsAre(FieldsAre(ids[5], 5, 0), _, _));
  EXPECT_THAT(around(0), ElementsAre(_, _, FieldsAre(ids[0], 0, 5)));
  // The answer follows the order of the ids asked for and skips Alice, who has no such record.
  EXPECT_EQ(*Call<std::string>(&Game::ExecuteFunction, "getEveryonesTowerData",
                               fmt::format(R"({{"value":["{}","{}","{}"]}})", ids[4], alice, ids[1])),
            R"(["run4","run1"])");
}

// Both ends of a span count, and the list grows as needed: [7] becomes [8,1,1] after floors 0 to
// 2, then [8,1,2,1] after floors 2 to 3. Spans that end before they start succeed and count
// nothing. Tower index 2 belongs to "tower3climbers".
TEST_P(Operations, ProgressReportsCountEachFloorOfTheirSpan) {
  Operator(backOffice).SetTitleData("tower3climbers", "[7]");
  for (const auto& [first, last] : {std::pair{0, 2}, {2, 3}, {5, 4}, {0, -1}}) {
    const auto span = fmt::format(R"({{"towerIndex":2,"startFloor":{},"endFloor":{}}})", first, last);
    EXPECT_EQ(Call<std::string>(&Game::ExecuteFunction, "updateAchieveData", span).error, "");
  }
  EXPECT_EQ(Call<TextsByKey>(&Game::GetTitleData, Texts{"tower3climbers"})->at("tower3climbers"),
            "[8,1,2,1]");
}

TEST_P(Operations, QueriesFilterOrderAndLimit) {
  const auto run = [&](int seed, StoreObject::Field rank) {
    return Save({"Run", "", {{"seed", seed}, {"rank", rank}, {"data", StoreObject::Integers{0, 255}}}});
  };
  // The positions matter below: ids[1] and ids[5] tie at rank 5, ids[4] differs by its seed, and
  // ids[6] has a text for a rank.
  const Texts ids = {run(9, 6), run(9, 5), run(9, 4), run(9, 7), run(8, 5), run(9, 5), run(9, "top")};
  Save({"Other", "", {{"seed", 9}, {"rank", 5}}});
  player->LogIn("bob-secret");

  StoreQuery query{"Run", {{"seed", equal, 9}, {"rank", atLeast, 5}, {"rank", atMost, 6}}, "rank"};
  // Rank 5 comes before 6, and of equal ranks the later object comes first. The object of type
  // "Other" matches every filter but not the type.
  EXPECT_THAT(FindIds(query), ElementsAre(ids[5], ids[1], ids[0]));
  // Descending with a limit of 2 gives ranks 7 and 6; the text "top" doesn't count as being at
  // least 5.
  EXPECT_THAT(FindIds({"Run", {{"rank", atLeast, 5}}, "rank", true, 2}), ElementsAre(ids[3], ids[0]));
  EXPECT_THAT(FindIds({"Run"}), SizeIs(7));
  const StoreObject top = Call<Objects>(&Store::Find, StoreQuery{"Run", {{"rank", equal, "top"}}})->at(0);
  EXPECT_THAT(top.Find<StoreObject::Integers>("data"), Pointee(ElementsAre(0, 255)));
  // Asking for a field as another type gives null, not a conversion.
  EXPECT_EQ(top.Find<std::int64_t>("rank"), nullptr);
}

// An overwrite keeps the id and leaves no old copy: after Bob's refusal, rank 2 is still found and
// rank 1 no longer.
TEST_P(Operations, OnlyTheOwnerOverwritesAndAnUnknownIdMakesANewObject) {
  const std::string id = Save({"Run", "", {{"rank", 1}}});
  EXPECT_EQ(Save({"Run", id, {{"rank", 2}}}), id);
  EXPECT_NE(Save({"Run", "forgotten", {{"rank", 9}}}), "forgotten");
  player->LogIn("bob-secret");
  EXPECT_EQ(Call<std::string>(&Store::Save, StoreObject{"Run", id, {{"rank", 3}}}).error, "notOwner");
  EXPECT_THAT(FindIds({"Run", {{"rank", equal, 2}}}), ElementsAre(id));
  EXPECT_THAT(FindIds({"Run", {{"rank", atMost, 1}}}), IsEmpty());
}

TEST_P(Operations, TheSeventeenthObjectReplacesTheOldestExceptForDevelopers) {
  Texts ids;
  for (int i = 0; i < 16; ++i) ids.push_back(Save({"Run"}));
  // Saving the first object again makes it the newest, so the next new one pushes out ids[1]
  // instead.
  Save({"Run", ids[0]});
  Save({"Run"});
  EXPECT_THAT(FindIds({"Run"}), AllOf(SizeIs(16), Contains(ids[0]), Not(Contains(ids[1]))));
  Start(true);
  Save({"Run"});
  EXPECT_THAT(FindIds({"Run"}), SizeIs(17));
}

TEST_P(Operations, StoreUsersComeAndGoAndNoSecretIsStored) {
  EXPECT_EQ(Call(&Store::SignUp, "carol", "open sesame").error, "");
  // The refused sign-up leaves Carol's session open, as the first LogOut below shows.
  EXPECT_EQ(Call(&Store::SignUp, "carol", "another one").error, "nameTaken");
  EXPECT_EQ(Call(&Store::LogOut).error, "");
  EXPECT_EQ(Call(&Store::LogOut).error, "noSession");
  EXPECT_EQ(Call(&Store::LogIn, "carol", "another one").error, "wrongPassword");
  // An unknown name gets the same error as a wrong password, so the answer doesn't tell which
  // names exist.
  EXPECT_EQ(Call(&Store::LogIn, "nobody", "").error, "wrongPassword");
  EXPECT_EQ(player->store.CurrentUser(), std::nullopt);
  EXPECT_EQ(Call(&Store::LogIn, "carol", "open sesame").error, "");
  EXPECT_EQ(player->store.CurrentUser(), "carol");

  std::ostringstream stored;
  // PostgreSQL's rows aren't looked for in the folder's files, so they are read through the
  // service.
  if (Store() == EStore::postgresql) stored << Contents(backOffice.Db());
  // Goes through every file in the folder, so whatever the database keeps beside its main file is
  // searched as well.
  for (const auto& entry : std::filesystem::directory_iterator(database.Folder())) {
    stored << std::ifstream(entry.path()).rdbuf();
  }
  // "carol" must be found: it proves that the search sees stored text, without which the absence
  // of the secrets would mean nothing.
  for (const auto& [text, isStored] :
       {std::pair{"carol", true}, {"open sesame", false}, {"alice-secret", false}}) {
    EXPECT_EQ(stored.str().find(text) != std::string::npos, isStored) << text;
  }
}

}  // namespace
}  // namespace Chainkeep::Server
