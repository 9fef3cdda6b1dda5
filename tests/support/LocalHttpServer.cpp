/*
 * Runs a small HTTP server on a background thread that accepts a connection, answers it and closes
 * it before taking the next. Tests fill the path tables from their own thread under the mutex the
 * server thread reads them with, so paths can be added while it runs.
 */
#include "tests/support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {

LocalHttpServer::LocalHttpServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port; getsockname below reads back which one, for Url.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 8) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("LocalHttpServer: cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Run(); });
}

LocalHttpServer::~LocalHttpServer() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex so a stalled request cannot check the flag, miss the notification and
    // then sleep for good.
    stopping_ = true;
  }
  stopped_.notify_all();             // releases a stalled request
  ::shutdown(listener_, SHUT_RDWR);  // wakes the blocked accept
  thread_.join();
  ::close(listener_);
}

void LocalHttpServer::Serve(const std::string& path, std::string body) {
  std::lock_guard lock(mutex_);
  bodies_[path] = std::move(body);
}

void LocalHttpServer::Stall(const std::string& path) {
  std::lock_guard lock(mutex_);
  stalled_.insert(path);
}

std::string LocalHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::Run() {
  for (;;) {
    int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return;
    Answer(client);
    ::close(client);
  }
}

void LocalHttpServer::Answer(int client) {
  std::string request;
  char buffer[1024];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
    ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    request.append(buffer, static_cast<std::size_t>(n));
  }
  // Counted before the lookup, so stalled and 404 requests count too.
  ++requests_;
  // "GET /path HTTP/1.1"
  const std::size_t start = request.find(' ') + 1;
  const std::string target = request.substr(start, request.find(' ', start) - start);
  // For "GET /a.json?v=2 HTTP/1.1" the target is "/a.json?v=2" and the path "/a.json"; without a
  // query, find gives npos and substr keeps the whole target.
  const std::string path = target.substr(0, target.find('?'));
  std::string status = "404 Not Found";
  std::string body = "not found";
  {
    std::unique_lock lock(mutex_);
    if (stalled_.contains(path)) {
      // Waiting releases the mutex, so Serve and Stall still work, but it holds the only server
      // thread: later connections go unanswered.
      stopped_.wait(lock, [this] { return stopping_; });
      return;
    }
    if (auto it = bodies_.find(path); it != bodies_.end()) {
      status = "200 OK";
      body = it->second;
    }
  }
  const std::string response =
      "HTTP/1.0 " + status +
      "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
      "\r\nConnection: close\r\n\r\n" + body;
  std::size_t sent = 0;
  while (sent < response.size()) {
    // MSG_NOSIGNAL turns a client that hung up into an error return instead of a SIGPIPE that
    // would end the test process.
    ssize_t n = ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

}  // namespace testing_support
