// Stand-in for the store's in-app review service: a request for a review flow, the launch of that flow,
// and the store's page of the application for when no flow can be had. Every call is recorded.
//
// Threads: both answers come on the main thread at the next frame by default (scripts
// "RequestReviewFlow", "LaunchReviewFlow"). A failed request answers the outcome's code and message.
#pragma once

#include <functional>
#include <string>

#include "sdk/StandIn.h"

namespace sdk::review {

/// The handle of a granted review flow, to be launched once.
struct ReviewInfo {
  std::string flowId;
};

/// Error codes the service answers; the names are what the game logs.
enum class ReviewErrorCode { NoError = 0, ServiceUnavailable = 1, PlayStoreNotFound = 2, InternalError = 3 };
const char* ReviewErrorName(int code);

class Review final : public StandIn {
 public:
  explicit Review(ServiceContext& context);

  Task<ReviewInfo> RequestReviewFlow(std::function<void(const Task<ReviewInfo>&)> done);
  Task<> LaunchReviewFlow(const ReviewInfo& info, std::function<void(const Task<>&)> done);
  /// Opens the store's page at `url` (recorded as "review.OpenStorePage").
  void OpenStorePage(const std::string& url);
};

}  // namespace sdk::review
