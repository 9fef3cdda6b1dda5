/*
 * Turns a piece of text into a source and reads that source whole into memory. FromText settles
 * the kind once, and Read and Describe switch on it; refused text keeps its reason, which Read
 * later hands back as the error. Files and HTTP share one result shape: either bytes, or no bytes
 * and a message. An HTTP transfer runs on the calling thread through libcurl's multi interface,
 * and a write callback collects the body in a sink on that thread's stack.
 */
#include "sdk/remoteconfig/RemoteSource.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "sdk/Redact.h"
#include "sdk/remoteconfig/Curl.h"

namespace sdk::remoteconfig {
namespace {

constexpr std::size_t kMaxDescribed = 200;

// tooLarge tells a refusal for size apart from other write errors, which libcurl reports with the
// same result code.
struct Sink {
  std::string bytes;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
};

// libcurl calls this for each piece of the body, and a return of fewer than n bytes aborts the
// transfer. With maxBytes 10 and 8 bytes held, a piece of 2 is kept and a piece of 3 is refused
// whole.
std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const std::size_t n = size * count;
  if (sink->bytes.size() + n > sink->maxBytes) {
    sink->tooLarge = true;
    return 0;  // makes libcurl stop with a write error
  }
  sink->bytes.append(data, n);
  return n;
}

}  // namespace

RemoteSource RemoteSource::FromText(std::string_view text) {
  RemoteSource s;
  s.text_ = text;
  if (text.empty()) return s;
  auto scheme = text.find("://");
  if (scheme == std::string_view::npos) {
    s.kind_ = Kind::File;
    return s;
  }
  s.kind_ = Kind::Http;
  std::string lowerScheme(text.substr(0, scheme));
  std::transform(lowerScheme.begin(), lowerScheme.end(), lowerScheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lowerScheme != "http") {
    s.invalidReason_ = "only http:// URLs are fetched";
  } else if (text.size() > kMaxUrlLength) {
    s.invalidReason_ = "the URL is longer than " + std::to_string(kMaxUrlLength) + " characters";
  } else if (text.size() == scheme + 3) {
    s.invalidReason_ = "the URL has no host";
  } else if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; })) {
    s.invalidReason_ = "the URL holds spaces or control characters";
  }
  // A source has a reason exactly when its kind is Invalid.
  if (!s.invalidReason_.empty()) s.kind_ = Kind::Invalid;
  return s;
}

std::string RemoteSource::Describe() const {
  switch (kind_) {
    case Kind::DataFolderFile:
      return (engine::DataFolder::Path() / kDataFolderFile).string();
    case Kind::File:
      return LoggedValue(text_, kMaxDescribed);
    case Kind::Http:
    case Kind::Invalid:
      return LoggedValue(RedactUrl(text_), kMaxDescribed);
  }
  return text_;
}

RemoteSource::Body RemoteSource::Read(std::size_t maxBytes, double timeoutSeconds,
                                      std::stop_token stop) const {
  switch (kind_) {
    case Kind::DataFolderFile:
      return ReadFile(engine::DataFolder::Path() / kDataFolderFile, maxBytes);
    case Kind::File:
      return ReadFile(text_, maxBytes);
    case Kind::Http:
      return ReadHttp(maxBytes, timeoutSeconds, std::move(stop));
    case Kind::Invalid:
      return {std::nullopt, invalidReason_};
  }
  return {std::nullopt, "unknown source"};
}

RemoteSource::Body RemoteSource::ReadFile(const std::filesystem::path& path, std::size_t maxBytes) const {
  std::error_code ec;
  // With an error code this returns false instead of throwing, so a folder, a missing path and a
  // failed lookup all end here.
  if (!std::filesystem::is_regular_file(path, ec)) return {std::nullopt, "no such file"};
  if (std::filesystem::file_size(path, ec) > maxBytes)
    return {std::nullopt, "larger than " + std::to_string(maxBytes) + " bytes"};
  // The limit goes to the reader as well, since the file can grow after the size check.
  std::optional<std::string> bytes = engine::AtomicFile::Read(path, maxBytes);
  if (!bytes) return {std::nullopt, "unreadable"};
  return {std::move(bytes), {}};
}

RemoteSource::Body RemoteSource::ReadHttp(std::size_t maxBytes, double timeoutSeconds,
                                          std::stop_token stop) const {
  std::string unavailable;
  const CurlApi* api = Curl(unavailable);
  if (!api) return {std::nullopt, unavailable};
  std::unique_ptr<CURL, decltype(api->easy_cleanup)> curl(api->easy_init(), api->easy_cleanup);
  std::unique_ptr<CURLM, decltype(api->multi_cleanup)> multi(api->multi_init(), api->multi_cleanup);
  if (!curl || !multi) return {std::nullopt, "libcurl could not start"};
  Sink sink;
  sink.maxBytes = maxBytes;
  char errorText[CURL_ERROR_SIZE] = {};
  // The fraction of a millisecond is cut: 2.5 seconds gives 2500.
  const long timeoutMs = static_cast<long>(timeoutSeconds * 1000);
  CURL* c = curl.get();
  api->easy_setopt(c, CURLOPT_URL, text_.c_str());
  api->easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http");
  // A redirect therefore arrives as a plain 3xx reply and ends in the status check below.
  api->easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  api->easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // signals do not mix with worker threads
  api->easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
  api->easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  // Refuses a reply whose announced length is over the limit; one that announces no length is
  // caught by Write as it arrives.
  api->easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
  api->easy_setopt(c, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  api->easy_setopt(c, CURLOPT_WRITEFUNCTION, &Write);
  api->easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  api->easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
  api->multi_add_handle(multi.get(), c);

  // The multi interface waits in curl_multi_poll, which a stop request wakes at once; a progress callback
  // would only notice it about once a second on a stalled connection.
  std::string failure;
  {
    // The callback can run on the thread that requests the stop, and curl_multi_wakeup is made for
    // calls from another thread. The callback's destructor waits for a call in progress, so the
    // wakeup cannot meet a multi handle that is already freed.
    std::stop_callback wake(stop, [api, m = multi.get()] { api->multi_wakeup(m); });
    for (int running = 1; running > 0 && failure.empty();) {
      // Tested before each step, so a stop requested before the transfer began ends it with
      // nothing sent.
      if (stop.stop_requested()) {
        failure = "canceled by the shutdown";
        break;
      }
      CURLMcode step = api->multi_perform(multi.get(), &running);
      if (step == CURLM_OK && running > 0) step = api->multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
      if (step != CURLM_OK) failure = api->multi_strerror(step);
    }
  }
  CURLcode result = CURLE_OK;
  int queued = 0;
  while (const CURLMsg* message = api->multi_info_read(multi.get(), &queued)) {
    if (message->msg == CURLMSG_DONE) result = message->data.result;
  }
  api->multi_remove_handle(multi.get(), c);
  // Must come before the result is looked at: after a stop no finished message was queued, and
  // result still holds its initial CURLE_OK.
  if (!failure.empty()) return {std::nullopt, failure};
  if (sink.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
    return {std::nullopt, "larger than " + std::to_string(maxBytes) + " bytes"};
  if (result != CURLE_OK) return {std::nullopt, *errorText ? errorText : api->easy_strerror(result)};
  long status = 0;
  api->easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  // Only 200 counts as success; a 204 is an error too, "HTTP status 204".
  if (status != 200) return {std::nullopt, "HTTP status " + std::to_string(status)};
  return {std::move(sink.bytes), {}};
}

}  // namespace sdk::remoteconfig
