/*
 * Runs one thread that accepts clients and one relay thread for each connection, which copies
 * bytes both ways between the client and a connection of its own to the server. The relay collects
 * the current request and, at the first bytes of its answer, asks Loses whether to hang up
 * instead. The test's thread sets the rule and reads the lost requests under the same mutex.
 */
#include "support/lossy_proxy.h"

#include <array>
#include <optional>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Chainkeep {
namespace {

int ConnectTo(int port) {
  const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in to{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  EXPECT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
  return descriptor;
}

void SendAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    // Without MSG_NOSIGNAL, writing to a peer that has hung up would raise SIGPIPE and end the
    // whole test program.
    const ssize_t sent = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(sent);
  }
}

}  // namespace

LossyProxy::LossyProxy(int serverPort)
    : serverPort(serverPort), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // Port 0 lets the system pick a free one, which getsockname then reads back for Url.
  sockaddr_in at{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof at;
  EXPECT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&at), size), 0);
  EXPECT_EQ(listen(listener, 16), 0);
  getsockname(listener, reinterpret_cast<sockaddr*>(&at), &size);
  port = ntohs(at.sin_port);
  acceptor = std::jthread([this] { Accept(); });
}

LossyProxy::~LossyProxy() {
  // Shutting down the listener ends the accept loop, and after the join no relay can be added.
  // Shutting down the connections then wakes the relays from poll; they are joined as members,
  // once this body has released the mutex that they need to finish.
  shutdown(listener, SHUT_RDWR);
  acceptor.join();
  close(listener);
  const std::lock_guard lock(mutex);
  for (const int open : descriptors) shutdown(open, SHUT_RDWR);
}

std::string LossyProxy::Url() const { return fmt::format("http://127.0.0.1:{}", port); }

void LossyProxy::LoseAnswersTo(std::string path, std::string part) {
  const std::lock_guard lock(mutex);
  // The whole request line is compared, so "/a" does not also match "/ab" or "/a?x=1".
  lostRequestLine = path.empty() ? "" : "POST " + path + " HTTP/1.1\r\n";
  lostPart = std::move(part);
}

std::vector<std::string> LossyProxy::Lost() {
  const std::lock_guard lock(mutex);
  return lost;
}

void LossyProxy::Accept() {
  for (int client; (client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
    const std::lock_guard lock(mutex);
    relays.emplace_back([this, client] { Relay(client); });
  }
}

bool LossyProxy::Loses(const std::string& request) {
  const std::lock_guard lock(mutex);
  if (lostRequestLine.empty() || !request.starts_with(lostRequestLine) ||
      request.find(lostPart) == std::string::npos)
    return false;
  lost.push_back(request);
  return true;
}

// A client sends its next request only once it has its answer, so the bytes since the last answer are one
// whole request when the server begins to answer it.
void LossyProxy::Relay(int client) {
  const int server = ConnectTo(serverPort);
  {
    const std::lock_guard lock(mutex);
    descriptors.push_back(client);
    descriptors.push_back(server);
  }
  std::string request;
  bool answering = false;
  std::array<pollfd, 2> ends{{{client, POLLIN, 0}, {server, POLLIN, 0}}};
  std::array<char, 1 << 16> buffer{};
  while (poll(ends.data(), ends.size(), -1) > 0) {
    if (ends[0].revents) {
      const ssize_t count = read(client, buffer.data(), buffer.size());
      if (count <= 0) break;
      // The first bytes from the client after an answer begin a new request.
      if (std::exchange(answering, false)) request.clear();
      request.append(buffer.data(), count);
      SendAll(server, {buffer.data(), static_cast<std::size_t>(count)});
    }
    if (ends[1].revents) {
      const ssize_t count = read(server, buffer.data(), buffer.size());
      // Asked only before any of the answer has been passed on, so an answer is lost whole or not
      // at all.
      if (count <= 0 || (!answering && Loses(request))) break;
      answering = true;
      SendAll(client, {buffer.data(), static_cast<std::size_t>(count)});
    }
  }
  // Closed and forgotten under one lock, or the destructor could shut down a number that the
  // system has already given to something else.
  const std::lock_guard lock(mutex);
  for (const int end : {client, server}) {
    close(end);
    std::erase(descriptors, end);
  }
}

}  // namespace Chainkeep
