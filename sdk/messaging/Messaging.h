// Stand-in for the push-messaging service: the registration token and received messages as events, and
// the notification-permission request.
//
// Threads: handlers may be added from any thread. Token and message events come on a worker thread by
// default (scripts "TokenReceived", "MessageReceived"), the permission answer too ("RequestPermissionAsync").
// The settings' token is delivered once, after the first token handler subscribes.
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "engine/event/Event.h"
#include "sdk/StandIn.h"
#include "sdk/messaging/Message.h"

namespace sdk::messaging {

class Messaging final : public StandIn {
 public:
  explicit Messaging(ServiceContext& context);

  engine::Connection AddTokenReceived(std::function<void(const std::string& token)> handler);
  engine::Connection AddMessageReceived(std::function<void(const Message& message)> handler);
  Task<> RequestPermissionAsync(std::function<void(const Task<>&)> done);

  /// Hands a new token to the token handlers, as a token refresh would (tests).
  void DeliverToken(std::string token);
  /// Hands a message to the message handlers, as its arrival would (tests).
  void DeliverMessage(Message message);

 private:
  engine::Event<const std::string&> tokenReceived_;
  engine::Event<const Message&> messageReceived_;
  const std::string settingsToken_;
  std::atomic<bool> settingsTokenSent_{false};
};

}  // namespace sdk::messaging
