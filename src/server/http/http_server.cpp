/*
 * Serves HTTP on one networking thread: for each connection a chain of asynchronous steps reads a
 * request, has the service's thread or the static files answer it, writes the answer and begins
 * again. A pending handler holds a shared pointer to its connection, so a connection ends when no
 * step follows. The steps only set a deadline; a repeating sweep closes the connections that have
 * passed theirs. The connections' state has no locks, so other threads must come in through
 * asio::post.
 */
#include "server/http/http_server.h"

#include <map>
#include <set>
#include <sstream>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/span_body.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>

#include "server/http/static_files.h"
#include "server/service/operations.h"
#include "server/service/service_thread.h"

namespace Chainkeep::Server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;

constexpr std::string_view BEARER = "Bearer ";
constexpr std::size_t BUFFER_BYTES = 64 << 10;
/// How often connections are checked for lateness, and the longest pause after running out of descriptors.
constexpr std::chrono::milliseconds SWEEP_INTERVAL{250};
/// The slowest download that a large file is given time for, in bytes a second, beyond the patience.
constexpr std::size_t SLOWEST_DOWNLOAD = 32 << 10;

/// As against a peer that has simply gone.
bool IsMalformed(error_code error) {
  // Any HTTP error code would do to fetch the category; bad_target is merely one of them.
  return error.category() == error_code(http::error::bad_target).category() &&
         error != http::error::end_of_stream && error != http::error::partial_message;
}

}  // namespace

/// Accepts connections, and closes those that have kept it waiting too long.
class HttpServer::Listener {
 public:
  Listener(BackendService& service, const Options& options);

  void Stop();

  const Options options;
  std::set<Connection*> connections;
  std::map<asio::ip::address, std::size_t> connectionsByAddress;
  bool stopping = false;
  // Declared after the two collections and so destroyed before them: a handler left in it can hold
  // the last pointer to a connection, whose destructor still updates both.
  asio::io_context io{1};
  tcp::acceptor acceptor;
  ServiceThread worker;

 private:
  void Accept();
  void Sweep();

  asio::signal_set signals{io};
  asio::steady_timer sweeper{io};
  // True while an accept is pending, so that Sweep does not start a second one.
  bool accepting = false;
};

/// Reads a request, has it answered, writes the answer, and again. It lives while one of these is under way.
class HttpServer::Connection : public std::enable_shared_from_this<Connection> {
 public:
  using Clock = std::chrono::steady_clock;

  Connection(Listener& listener, tcp::socket socket, asio::ip::address peer)
      : listener(listener), socket(std::move(socket)), peer(peer) {
    listener.connections.insert(this);
    ++listener.connectionsByAddress[peer];
    error_code ignored;
    this->socket.set_option(tcp::no_delay(true), ignored);
  }
  ~Connection() {
    listener.connections.erase(this);
    // An address leaves the map with its last connection, so the map holds no more addresses than
    // there are connections.
    if (--listener.connectionsByAddress[peer] == 0) listener.connectionsByAddress.erase(peer);
  }

  /// A new connection's request is due at once; a kept one may stand idle until the next begins.
  void AwaitRequest() {
    answering = false;
    // Bytes of a next request may have come in with the last one. They are already in `buffer`, so
    // waiting for the socket could miss them.
    if (isFresh || buffer.size() > 0) return ReadHeader();
    deadline = Clock::now() + listener.options.patience;
    socket.async_wait(tcp::socket::wait_read, [self = shared_from_this()](error_code error) {
      if (!error) self->ReadHeader();
    });
  }

  void CloseIfLate(Clock::time_point now) {
    error_code ignored;
    // Closing only cancels what is pending; the handlers run later from `io`, so no connection
    // leaves `connections` while Sweep walks through it.
    if (now >= deadline || (listener.stopping && !answering)) socket.close(ignored);
  }

 private:
  void ReadHeader() {
    isFresh = false;
    requestStart = Clock::now();
    deadline = requestStart + std::min(listener.options.headPatience, listener.options.patience);
    parser.emplace().body_limit(std::numeric_limits<std::uint64_t>::max());  // Until the path is known.
    http::async_read_header(socket, buffer, *parser, Then(&Connection::ReadBody));
  }

  /// A completion handler that goes on with `next`, or deals with the failure.
  std::function<void(error_code, std::size_t)> Then(void (Connection::*next)()) {
    // On any other failure, such as a peer that has gone or a closed socket, nothing follows:
    // `self` is let go and the connection ends.
    return [self = shared_from_this(), next](error_code error, std::size_t) {
      if (!error) {
        (*self.*next)();
      } else if (error == http::error::body_limit || error == http::error::header_limit) {
        self->Reject(Refusal::TooLarge());
      } else if (IsMalformed(error)) {
        self->Reject(Refusal::BadRequest("The request is not HTTP"));
      }
    };
  }

  void ReadBody() {
    const std::size_t limit = BackendService::BodyLimit(parser->get().target());
    // A declared length that is too large is refused before the body is read. A chunked body
    // declares none, so the parser's own limit catches it on the way.
    if (parser->content_length().value_or(0) > limit) return Reject(Refusal::TooLarge());
    parser->body_limit(limit);
    // Counted from the start of the request: a head that took 8 of the default 30 seconds leaves
    // 22 for the body.
    deadline = requestStart + listener.options.patience;
    http::async_read(socket, buffer, *parser, Then(&Connection::Submit));
  }

  void Submit() {
    auto message = parser->release();
    const bool isGet = message.method() == http::verb::get;
    if (isGet && listener.options.files && !message.target().starts_with("/v1/")) return WriteFile(message);
    if (!isGet && message.method() != http::verb::post) return Reject(Refusal::WrongMethod());
    const std::string_view authorization = message[http::field::authorization];
    HttpRequest request{
        isGet ? EHttpMethod::get : EHttpMethod::post, message.target(),
        std::string(authorization.starts_with(BEARER) ? authorization.substr(BEARER.size()) : ""),
        std::move(message.body()), std::string(message["Idempotency-Key"])};
    answering = true;
    // The service may take as long as it needs: no deadline applies, and `answering` keeps the
    // connection open through a stop.
    deadline = Clock::time_point::max();
    listener.worker.Post(std::move(request), [self = shared_from_this(), &io = listener.io, isGet,
                                              keepAlive = message.keep_alive()](HttpResponse answer) mutable {
      // Moved on, so that the connection never ends on the service's thread.
      asio::post(io, [self = std::move(self), answer = std::move(answer), isGet, keepAlive]() mutable {
        const bool isFile = isGet && answer.status == HttpResponse::OK;
        self->Write(std::move(answer), isFile, keepAlive);
      });
    });
  }

  void Reject(const Refusal& refusal) { Write(refusal.Response(), false, false); }

  void Write(HttpResponse answer, bool isFile, bool keepAlive) {
    deadline = Clock::now() + listener.options.patience;
    // Clears the headers of the previous answer on a kept connection.
    response = {};
    response.result(answer.status);
    response.set(http::field::content_type, isFile ? "application/octet-stream" : "application/json");
    response.keep_alive(keepAlive && !listener.stopping);
    Send(std::make_shared<const std::string>(std::move(answer.body)));
  }

  void WriteFile(const http::request<http::string_body>& request) {
    auto file = listener.options.files->Get(request.target(), request[http::field::accept_encoding],
                                            request[http::field::if_none_match]);
    // With the default patience, a file of 10 MiB gets 30 + 10485760 / 32768 = 350 seconds.
    deadline =
        Clock::now() + listener.options.patience + std::chrono::seconds(file.body->size() / SLOWEST_DOWNLOAD);
    answering = true;
    response = {};
    response.result(file.status);
    for (const auto& [name, value] : file.headers) response.set(name, value);
    response.keep_alive(request.keep_alive() && !listener.stopping);
    Send(std::move(file.body));
  }

  void Send(std::shared_ptr<const std::string> bytes) {
    // The response only points at the bytes, so `body` must own them until Written runs.
    body = std::move(bytes);
    response.body() = {body->data(), body->size()};
    response.prepare_payload();
    http::async_write(socket, response, Then(&Connection::Written));
  }

  void Written() {
    response.body() = {};
    body.reset();
    // Reads what the answer told the peer. If a stop came after that, AwaitRequest clears
    // `answering` and the next sweep closes the connection.
    if (response.keep_alive()) return AwaitRequest();
    answering = false;
    error_code ignored;
    socket.shutdown(tcp::socket::shutdown_send, ignored);
    Drain();
  }

  /// Closing with input unread would reset the connection, and the peer could lose the answer.
  void Drain() {
    // Needed before `prepare`, which throws if the bytes held and those asked for exceed the
    // buffer's limit, here the same BUFFER_BYTES. The deadline set for the answer still runs, so a
    // peer that keeps sending does not hold the connection for ever.
    buffer.clear();
    socket.async_read_some(buffer.prepare(BUFFER_BYTES), Then(&Connection::Drain));
  }

  Listener& listener;
  tcp::socket socket;
  const asio::ip::address peer;
  boost::beast::flat_buffer buffer{BUFFER_BYTES};
  std::optional<http::request_parser<http::string_body>> parser;
  http::response<http::span_body<const char>> response;
  std::shared_ptr<const std::string> body;  ///< What `response` points into; possibly shared with others.
  Clock::time_point requestStart;
  Clock::time_point deadline;
  bool isFresh = true;
  bool answering = false;
};

// The acceptor listens as soon as it is built; a host that does not resolve or a port that cannot
// be bound throws here.
HttpServer::Listener::Listener(BackendService& service, const Options& options)
    : options(options),
      acceptor(io, tcp::resolver(io).resolve(options.host, options.port).begin()->endpoint()),
      worker(service) {
  if (options.stopsOnSignals) {
    signals.add(SIGTERM);
    signals.add(SIGINT);
    signals.async_wait([this](error_code, int) { Stop(); });
  }
  // Starts the first accept and the timer, both of which wait for Run.
  Sweep();
}

void HttpServer::Listener::Accept() {
  accepting = true;
  acceptor.async_accept([this](error_code error, tcp::socket socket) {
    accepting = false;
    // After an error no new accept is started here; the next sweep does it, which prevents a busy
    // loop while descriptors are short.
    if (error || stopping) return;
    error_code unknown;
    const asio::ip::address peer = socket.remote_endpoint(unknown).address();
    const auto sharing = connectionsByAddress.find(peer);
    const std::size_t ofPeer = sharing == connectionsByAddress.end() ? 0 : sharing->second;
    if (!unknown && connections.size() < options.maxConnections &&
        ofPeer < options.maxConnectionsPerAddress) {
      // Nothing stores this pointer: the handler that AwaitRequest leaves pending keeps the
      // connection alive. A peer over a limit gets no answer, as its socket closes on leaving this
      // handler.
      std::make_shared<Connection>(*this, std::move(socket), peer)->AwaitRequest();
    }
    Accept();
  });
}

// Its timer is also what keeps Run going while a connection waits for the service.
void HttpServer::Listener::Sweep() {
  const auto now = Connection::Clock::now();
  for (Connection* connection : connections) connection->CloseIfLate(now);
  // With no timer set again and no accept pending, `io` runs out of work and Run returns.
  if (stopping && connections.empty()) return;
  if (!stopping && !accepting) Accept();
  // While stopping, the sweep comes every 250 / 25 = 10 milliseconds, so the end is noticed soon.
  sweeper.expires_after(stopping ? SWEEP_INTERVAL / 25 : SWEEP_INTERVAL);
  // The error is ignored on purpose: when Stop cancels the timer, this handler still runs and
  // sweeps at once.
  sweeper.async_wait([this](error_code) { Sweep(); });
}

// Can run twice, as cancelling the signal wait also calls its handler; each step bears repeating.
void HttpServer::Listener::Stop() {
  stopping = true;
  acceptor.close();
  signals.cancel();
  sweeper.cancel();
}

HttpServer::HttpServer(BackendService& service, const Options& options)
    : listener(std::make_unique<Listener>(service, options)) {}

HttpServer::~HttpServer() = default;

std::string HttpServer::Address() const {
  // Asks the socket, so a port given as "0" shows as the one really taken. Throws once Stop has
  // closed the acceptor.
  return (std::ostringstream() << listener->acceptor.local_endpoint()).str();
}

void HttpServer::Run() { listener->io.run(); }

void HttpServer::Stop() {
  // Posted, so that the listener changes only on the thread in Run. Called before Run, it takes
  // effect when Run begins.
  asio::post(listener->io, [this] { listener->Stop(); });
}

}  // namespace Chainkeep::Server
