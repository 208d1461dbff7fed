// The browser's build of HttpTransport: the page's own HTTP client carries the requests, so the browser's
// rules hold (same origin or CORS, certificates, no redirects to elsewhere with the token).
#include <cstring>

#include <emscripten/fetch.h>

#include "platform/net/http_transport.h"

namespace Chainkeep {

/// One request under way, with the buffers that the browser borrows for it until it answers.
class HttpTransport::Transfer {
 public:
  Transfer(const Options& options, RequestId id, HttpRequest request)
      : id(id), sent(std::move(request.body)) {
    if (!request.token.empty()) AddHeader("Authorization", "Bearer " + request.token);
    // The server carries out a change once however often its key arrives, so that a change sent again is
    // not charged twice.
    if (!request.idempotencyKey.empty()) AddHeader("Idempotency-Key", request.idempotencyKey);
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, request.method == EHttpMethod::post ? "POST" : "GET");
    if (request.method == EHttpMethod::post) {
      AddHeader("Content-Type", "application/json");
      attributes.requestData = sent.data();
      attributes.requestDataSize = sent.size();
    }
    for (const std::string& field : fields) headers.push_back(field.c_str());
    headers.push_back(nullptr);
    attributes.requestHeaders = headers.data();
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned long>(options.timeLimit.count());
    attributes.userData = this;
    attributes.onsuccess = attributes.onerror = [](emscripten_fetch_t* fetch) {
      static_cast<Transfer*>(fetch->userData)->Finish(*fetch);
    };
    fetch = emscripten_fetch(&attributes, (options.url + request.path).c_str());
  }

  ~Transfer() {
    if (fetch) emscripten_fetch_close(fetch);
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  void* Handle() const { return fetch; }
  bool IsDone() const { return answer.has_value(); }
  Answer Take() { return std::move(*answer); }

 private:
  void AddHeader(const std::string& name, const std::string& value) {
    fields.push_back(name);
    fields.push_back(value);
  }

  // A status of 0 is the browser's way of saying that nothing came back: no network, refused, or timed out.
  void Finish(const emscripten_fetch_t& done) {
    if (done.status == 0) {
      answer = Answer{id, {HttpResponse::NO_ANSWER, "Couldn't connect to server"}};
      return;
    }
    answer = Answer{id, {done.status, std::string(done.data, static_cast<size_t>(done.numBytes))}};
  }

  RequestId id;
  std::string sent;
  std::vector<std::string> fields;  ///< Name, value, name, value...
  std::vector<const char*> headers;
  emscripten_fetch_t* fetch = nullptr;
  std::optional<Answer> answer;
};

HttpTransport::HttpTransport(Options given) : options(std::move(given)), multi(nullptr, [](void*) {}) {
  while (options.url.ends_with('/')) options.url.pop_back();
}

HttpTransport::~HttpTransport() = default;

void HttpTransport::Send(RequestId id, HttpRequest request) {
  auto transfer = std::make_unique<Transfer>(options, id, std::move(request));
  void* const handle = transfer->Handle();
  transfers.emplace(handle, std::move(transfer));
}

// The browser answers between frames, so there is nothing to wait for here, even in lockstep.
std::vector<ITransport::Answer> HttpTransport::Poll() {
  std::vector<Answer> answers;
  for (auto transfer = transfers.begin(); transfer != transfers.end();) {
    if (!transfer->second->IsDone()) {
      ++transfer;
      continue;
    }
    answers.push_back(transfer->second->Take());
    transfer = transfers.erase(transfer);
  }
  return answers;
}

}  // namespace Chainkeep
