#include "platform/net/http_transport.h"

#include <curl/curl.h>

namespace Chainkeep {
namespace {

constexpr std::size_t MAX_ANSWER_BYTES = 48 << 20;
constexpr long MAX_CONNECTIONS = 6;
constexpr int LOCKSTEP_WAIT_MS = 100;
/// Poll comes only once a frame, and one round of libcurl moves only a slice of a large body.
constexpr int MAX_ROUNDS_PER_POLL = 32;

std::size_t Append(char* bytes, std::size_t, std::size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > MAX_ANSWER_BYTES) return CURL_WRITEFUNC_ERROR;
  body.append(bytes, count);
  return count;
}

}  // namespace

/// One request under way, with the buffers that libcurl borrows for it.
class HttpTransport::Transfer {
 public:
  Transfer(CURLM* multi, const Options& options, RequestId id, HttpRequest request)
      : multi(multi), id(id), sent(std::move(request.body)) {
    AddHeader("Expect:");  // Saves a round trip before a large body.
    if (!request.token.empty()) AddHeader("Authorization: Bearer " + request.token);
    if (!request.idempotencyKey.empty()) {
      AddHeader("Idempotency-Key: " + request.idempotencyKey);
      // libcurl sends a request again, unasked, when a connection that it reuses dies before the answer; the
      // server may have acted on it by then. On a connection of its own, a change is sent once. That
      // connection is closed once answered, or the pool would fill with them, and the server caps the
      // connections of one address, which players behind one router share.
      curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
      curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    }
    if (request.method == EHttpMethod::post) {
      AddHeader("Content-Type: application/json");
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sent.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, sent.data());
    }
    curl_easy_setopt(easy, CURLOPT_URL, (options.url + request.path).c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeLimit.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
    curl_multi_add_handle(multi, easy);
  }

  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  CURL* Handle() const { return easy; }

  Answer Finish(CURLcode result) {
    if (result != CURLE_OK) return {id, {HttpResponse::NO_ANSWER, curl_easy_strerror(result)}};
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return {id, {static_cast<int>(status), std::move(received)}};
  }

 private:
  void AddHeader(const std::string& line) { headers = curl_slist_append(headers, line.c_str()); }

  CURLM* multi;
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  RequestId id;
  std::string sent;
  std::string received;
};

HttpTransport::HttpTransport(Options given)
    : options(std::move(given)), multi(nullptr, [](void* handle) {
        curl_multi_cleanup(handle);
        curl_global_cleanup();
      }) {
  while (options.url.ends_with('/')) options.url.pop_back();
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi.reset(curl_multi_init());
  curl_multi_setopt(multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, MAX_CONNECTIONS);
}

HttpTransport::~HttpTransport() = default;

void HttpTransport::Send(RequestId id, HttpRequest request) {
  auto transfer = std::make_unique<Transfer>(multi.get(), options, id, std::move(request));
  CURL* const handle = transfer->Handle();
  transfers.emplace(handle, std::move(transfer));
}

std::vector<ITransport::Answer> HttpTransport::Poll() {
  std::vector<Answer> answers;
  for (int round = 0; !transfers.empty() && (options.lockstep || round < MAX_ROUNDS_PER_POLL); ++round) {
    int count = 0;
    curl_multi_poll(multi.get(), nullptr, 0, options.lockstep ? LOCKSTEP_WAIT_MS : 0, &count);
    if (count == 0 && round > 0 && !options.lockstep) break;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* done = curl_multi_info_read(multi.get(), &count)) {
      answers.push_back(transfers.extract(done->easy_handle).mapped()->Finish(done->data.result));
    }
  }
  return answers;
}

}  // namespace Chainkeep
