// A subscription to an Event: `Disconnect()` ends it; `ScopedConnection` ends it when it goes out of scope.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
/// What a connection needs of its event, independent of the event's argument types.
class Disconnectable {
 public:
  virtual ~Disconnectable() = default;
  virtual void Disconnect(std::uint64_t id) = 0;
};
}  // namespace detail

class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<detail::Disconnectable> source, std::uint64_t id)
      : source_(std::move(source)), id_(id) {}

  /// Unsubscribes; harmless when already disconnected or when the event is gone.
  void Disconnect() {
    if (auto s = source_.lock()) s->Disconnect(id_);
    source_.reset();
  }
  bool connected() const { return !source_.expired(); }

 private:
  std::weak_ptr<detail::Disconnectable> source_;
  std::uint64_t id_ = 0;
};

class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection c) : connection_(std::move(c)) {}  // NOLINT: implicit by design
  ScopedConnection(ScopedConnection&& o) noexcept : connection_(std::move(o.connection_)) {
    o.connection_ = {};
  }
  ScopedConnection& operator=(ScopedConnection&& o) noexcept {
    if (this != &o) {
      connection_.Disconnect();
      connection_ = std::move(o.connection_);
      o.connection_ = {};
    }
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ~ScopedConnection() { connection_.Disconnect(); }

  void Disconnect() { connection_.Disconnect(); }
  bool connected() const { return connection_.connected(); }

 private:
  Connection connection_;
};

}  // namespace engine
