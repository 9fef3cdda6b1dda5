/*
 * Turns tokens and messages into events: each one is recorded, takes the next step of its script
 * and, on success, reaches the handlers through Deliver. The first token subscription also sends
 * the settings' token down that path. The deferred closures hold `this`, so the object must
 * outlive its pending deliveries.
 */
#include "sdk/messaging/Messaging.h"

#include "engine/log/Debug.h"
#include "sdk/Redact.h"

namespace sdk::messaging {

Messaging::Messaging(ServiceContext& context)
    : StandIn("messaging", context,
              {{"TokenReceived", Delivery::WorkerThread},
               {"MessageReceived", Delivery::WorkerThread},
               {"RequestPermissionAsync", Delivery::WorkerThread}}),
      settingsToken_(context.settings.messaging.token) {}

engine::Connection Messaging::AddTokenReceived(std::function<void(const std::string&)> handler) {
  Record("AddTokenReceived");
  engine::Connection connection = tokenReceived_.Add(std::move(handler));
  // The handler is added first, so it is in place when the token arrives. exchange(true) lets just
  // one of several threads subscribing at once send the token.
  if (!settingsTokenSent_.exchange(true)) DeliverToken(settingsToken_);
  return connection;
}

engine::Connection Messaging::AddMessageReceived(std::function<void(const Message&)> handler) {
  Record("AddMessageReceived");
  return messageReceived_.Add(std::move(handler));
}

Task<> Messaging::RequestPermissionAsync(std::function<void(const Task<>&)> done) {
  return RunTask("RequestPermissionAsync", nlohmann::ordered_json::object(), std::move(done));
}

void Messaging::DeliverToken(std::string token) {
  Record("TokenReceived", {{"token", token}});
  Outcome outcome = script("TokenReceived").Next();
  // The event carries no error, so a scripted failure and a cancel both drop the token, after it
  // was recorded.
  if (outcome.result != Outcome::Result::Success) return;
  Deliver("TokenReceived", outcome, [this, token = std::move(token)] {
    engine::Debug::Log("[messaging] token received " + Redact(token));
    tokenReceived_.Invoke(token);
  });
}

void Messaging::DeliverMessage(Message message) {
  Record("MessageReceived", {{"messageId", message.messageId}});
  Outcome outcome = script("MessageReceived").Next();
  if (outcome.result != Outcome::Result::Success) return;
  Deliver("MessageReceived", outcome, [this, message = std::move(message)] {
    engine::Debug::Log("[messaging] message received " + message.messageId);
    messageReceived_.Invoke(message);
  });
}

}  // namespace sdk::messaging
