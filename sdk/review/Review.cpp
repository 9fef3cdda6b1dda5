#include "sdk/review/Review.h"

#include <atomic>

namespace sdk::review {

// A code outside the enum matches no case and ends like InternalError: 1 gives
// "ServiceUnavailable", 42 gives "InternalError".
const char* ReviewErrorName(int code) {
  switch (static_cast<ReviewErrorCode>(code)) {
    case ReviewErrorCode::NoError:
      return "NoError";
    case ReviewErrorCode::ServiceUnavailable:
      return "ServiceUnavailable";
    case ReviewErrorCode::PlayStoreNotFound:
      return "PlayStoreNotFound";
    case ReviewErrorCode::InternalError:
      break;
  }
  return "InternalError";
}

Review::Review(ServiceContext& context)
    : StandIn(
          "review", context,
          {{"RequestReviewFlow", Delivery::MainNextFrame}, {"LaunchReviewFlow", Delivery::MainNextFrame}}) {}

Task<ReviewInfo> Review::RequestReviewFlow(std::function<void(const Task<ReviewInfo>&)> done) {
  // One atomic counter serves every Review object, so ids do not repeat within a process; a failed
  // request uses up its number too.
  static std::atomic<int> flows{0};
  const std::string id = "flow-" + std::to_string(++flows);
  return RunTask<ReviewInfo>("RequestReviewFlow", nlohmann::ordered_json::object(), std::move(done),
                             [id](const Outcome&) { return std::optional<ReviewInfo>(ReviewInfo{id}); });
}

Task<> Review::LaunchReviewFlow(const ReviewInfo& info, std::function<void(const Task<>&)> done) {
  return RunTask("LaunchReviewFlow", {{"flowId", info.flowId}}, std::move(done));
}

void Review::OpenStorePage(const std::string& url) {
  Record("OpenStorePage", {{"url", url}});
}

}  // namespace sdk::review
