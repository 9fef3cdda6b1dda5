// A tiny HTTP/1.0 server on 127.0.0.1 for tests of code that downloads: it serves fixed bodies by path
// (404 for any other path; a query is ignored) from one thread, one connection at a time, until destroyed.
// A stalled path stands for a server that accepts a request and never answers.
#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace testing_support {

class LocalHttpServer {
 public:
  /// Listens on an ephemeral port of 127.0.0.1.
  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  /// Serves `body` with status 200 at `path` ("/remote_config.json").
  void Serve(const std::string& path, std::string body);
  /// Holds every request for `path` open without answering until the server is destroyed.
  void Stall(const std::string& path);
  /// "http://127.0.0.1:<port>" followed by `path`.
  std::string Url(const std::string& path) const;
  int requests() const { return requests_.load(); }

 private:
  void Run();
  void Answer(int client);

  int listener_ = -1;
  int port_ = 0;
  std::mutex mutex_;
  std::map<std::string, std::string> bodies_;
  std::set<std::string> stalled_;
  std::condition_variable stopped_;
  bool stopping_ = false;
  std::atomic<int> requests_{0};
  std::thread thread_;
};

}  // namespace testing_support
