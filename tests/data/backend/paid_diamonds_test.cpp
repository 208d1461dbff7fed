/*
 * Checks that spending paid diamonds stays exact when the network loses an answer. A real HTTP
 * server runs on its own thread, and the game's transport reaches it through a proxy that drops a
 * chosen reply. The record and the backend both start at 350, so they can be compared after the
 * spend.
 */
#include "data/backend/paid_diamonds.h"

#include "data/backend/backend_manager.h"
#include "data/save/save_data.h"
#include "platform/net/http_transport.h"
#include "server/http/http_server.h"
#include "support/lossy_proxy.h"
#include "support/temp_dir.h"
#include "support/test_backend.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

using namespace testing;

/// The game's own transport to a real server, through a proxy that can lose answers.
class PaidDiamondsOverHttp : public WorldTest {
 protected:
  PaidDiamondsOverHttp() {
    Service<BackendConnection>().Connect(
        std::make_unique<HttpTransport>(HttpTransport::Options{proxy.Url()}));
    backend.LogIn(true);
    AwaitBackend();
    backend.AddDiamonds(350);
    AwaitBackend();
    SaveData::Data().Diamonds().Set(0, 350);
  }
  // The serving thread is joined when the members are destroyed, and Run has to return before
  // that, so the server is stopped first.
  ~PaidDiamondsOverHttp() override { server.Stop(); }

  int Balance() {
    // Subtracting nothing reports the balance without changing it. The result stays -1 if no
    // answer comes.
    int held = -1;
    backend.SubtractDiamonds(0, [&](int balance) { held = balance; });
    AwaitBackend();
    return held;
  }

  Server::BackendService service{{.developer = true}};
  Server::HttpServer server{service, {.port = "0"}};
  std::jthread serving{[this] { server.Run(); }};
  // Port 0 lets the system choose a free port, so the real one is read from the address after its
  // last colon.
  LossyProxy proxy{std::stoi(server.Address().substr(server.Address().rfind(':') + 1))};
  BackendManager& backend = BackendManager::Instance();
};

TEST_F(PaidDiamondsOverHttp, ASpendWhoseAnswerIsLostIsTakenOnceAndGrantedOnce) {
  // The pattern names the amount with its comma, so the later request of 0 from Balance passes
  // untouched.
  proxy.LoseAnswersTo("/v1/currency/subtract", R"("amount":70,)");
  int granted = 0;
  std::vector<std::string> refusals;
  PaidDiamonds::Take(
      70, [&] { ++granted, SaveData::Data().Diamonds().Consume(70); },
      [&](const BackendError& error) { refusals.push_back(error.code); });
  AwaitBackend();
  // One answer was lost, yet the spend was granted once. Taking it twice would leave 210 and not
  // 350 - 70 = 280.
  EXPECT_EQ(proxy.Lost().size(), 1);
  EXPECT_EQ(granted, 1);
  EXPECT_THAT(refusals, IsEmpty());
  EXPECT_EQ(SaveData::Data().Diamonds().PaidNum(), 280);
  EXPECT_EQ(Balance(), 280) << "the backend took what the record took";
  EXPECT_EQ(SaveData::Data().PendingSpend().amount, 0);
}

}  // namespace
}  // namespace Chainkeep
