// A push message as the messaging service hands it to the game.
#pragma once

#include <map>
#include <string>

namespace sdk::messaging {

struct Message {
  std::string from;
  std::string messageId;
  std::string title;
  std::string body;
  std::map<std::string, std::string> data;
};

}  // namespace sdk::messaging
