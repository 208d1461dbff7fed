#include "platform/net/store_ordered_transport.h"

#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace Chainkeep {
namespace {

using Clock = StoreOrderedTransport::Clock;
using namespace std::chrono_literals;

/// Stores that complete or fail only when the test says so.
class FakeStore final : public IBackgroundStore {
 public:
  std::uint64_t Store() override { return ++progress.asked; }
  StoreProgress Progress() const override { return progress; }

  void Complete() { progress.stored = progress.asked; }
  void Refuse() {
    progress.refused = progress.asked;
    progress.reason = "Cannot store your files: the browser's storage for this site is full";
  }

  StoreProgress progress;
};

/// Carries out what it is sent at once, and answers at the next poll.
class Backend final : public ITransport {
 public:
  void Send(RequestId id, HttpRequest request) override {
    sent.push_back(request.path);
    due.push_back({id, {HttpResponse::OK, request.path}});
  }
  std::vector<Answer> Poll() override { return std::exchange(due, {}); }

  std::vector<std::string> sent;
  std::vector<Answer> due;
};

HttpRequest Change(std::string path) { return {.path = std::move(path), .idempotencyKey = "key"}; }
HttpRequest Read(std::string path) { return {.method = EHttpMethod::get, .path = std::move(path)}; }

class StoreOrderedTransportTest : public ::testing::Test {
 protected:
  void Open(bool storesAnswers) {
    auto inner = std::make_unique<Backend>();
    backend = inner.get();
    transport.emplace(std::move(inner), store,
                      StoreOrderedTransport::Options{
                          .storesAnswers = storesAnswers, .timeLimit = 15s, .now = [this] { return now; }});
  }

  /// The answers of a poll, by id and status.
  std::vector<std::pair<ITransport::RequestId, int>> Poll() {
    std::vector<std::pair<ITransport::RequestId, int>> answers;
    for (const auto& answer : transport->Poll()) answers.emplace_back(answer.id, answer.response.status);
    return answers;
  }

  std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
  Backend* backend = nullptr;
  std::optional<StoreOrderedTransport> transport;
  Clock::time_point now;
};

using Answers = std::vector<std::pair<ITransport::RequestId, int>>;

// The note of a spend is written, then the spend is asked for: the backend must not take the diamonds while
// the note could still be lost with a closed tab. Reads need not wait.
TEST_F(StoreOrderedTransportTest, ChangesWaitForTheStoresBeforeThemInOrder) {
  Open(false);
  transport->Send(1, Change("/v1/ready"));  // Nothing written: it goes at once.
  EXPECT_EQ(backend->sent, std::vector<std::string>{"/v1/ready"});
  store->Store();
  transport->Send(2, Change("/v1/paid/take"));
  transport->Send(3, Read("/v1/paid/balance"));
  store->Store();
  transport->Send(4, Change("/v1/second"));
  EXPECT_EQ(Poll(), (Answers{{1, HttpResponse::OK}, {3, HttpResponse::OK}}));
  EXPECT_EQ(backend->sent, (std::vector<std::string>{"/v1/ready", "/v1/paid/balance"}));

  store->progress.stored = 1;  // The note is stored, what came after it is not.
  transport->Send(5, Change("/v1/third"));
  EXPECT_EQ(backend->sent.back(), "/v1/paid/take");
  store->Complete();
  EXPECT_EQ(Poll(), (Answers{{2, HttpResponse::OK}, {4, HttpResponse::OK}, {5, HttpResponse::OK}}));
  EXPECT_EQ(backend->sent, (std::vector<std::string>{"/v1/ready", "/v1/paid/balance", "/v1/paid/take",
                                                     "/v1/second", "/v1/third"}));
}

// What waits on a store that fails, or that never ends, fails as a request whose durable write failed: it is
// never sent, and is answered once.
TEST_F(StoreOrderedTransportTest, ChangesBehindAFailedStoreAreNeverSent) {
  const struct {
    const char* name;
    std::function<void()> fail;
    std::string body;
  } cases[] = {
      {"refused", [this] { store->Refuse(); },
       "Cannot store your files: the browser's storage for this site is full"},
      {"stuck", [this] { now += 15s; }, "Timeout was reached"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    store = std::make_shared<FakeStore>();
    Open(false);
    store->Store();
    transport->Send(1, Change("/v1/paid/take"));
    EXPECT_EQ(Poll(), Answers{});
    each.fail();
    const auto answers = transport->Poll();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].id, 1u);
    EXPECT_EQ(answers[0].response.status, HttpResponse::NO_ANSWER);
    EXPECT_EQ(answers[0].response.body, each.body);
    store->Complete();
    EXPECT_EQ(Poll(), Answers{});
    EXPECT_TRUE(backend->sent.empty());
  }
}

// A backend whose database lies in the stored folder answers once the store that follows each request has
// completed; a change whose store is refused may or may not have been kept, so it says nothing.
TEST_F(StoreOrderedTransportTest, AnswersOfABackendInTheFolderWaitForItsStore) {
  Open(true);
  transport->Send(1, Change("/v1/paid/take"));
  transport->Send(2, Read("/v1/paid/balance"));
  EXPECT_EQ(store->progress.asked, 2u);
  EXPECT_EQ(Poll(), Answers{});
  store->progress.stored = 1;
  EXPECT_EQ(Poll(), (Answers{{1, HttpResponse::OK}}));
  store->Complete();
  EXPECT_EQ(Poll(), (Answers{{2, HttpResponse::OK}}));

  transport->Send(3, Change("/v1/second"));
  transport->Send(4, Read("/v1/third"));
  store->Refuse();
  EXPECT_EQ(Poll(), (Answers{{3, HttpResponse::NO_ANSWER}, {4, HttpResponse::OK}}));
  EXPECT_EQ(backend->sent.size(), 4u);
}

}  // namespace
}  // namespace Chainkeep
