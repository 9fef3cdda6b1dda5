// Where remote-configuration values are fetched from: remote_config.json in the data folder, a file, or an
// http:// URL (read with libcurl, no redirects, bounded in size and time, ended at once on a stop request).
// The text naming it is outside input: anything with a scheme other than http:// is refused.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace sdk::remoteconfig {

class RemoteSource {
 public:
  static constexpr const char* kDataFolderFile = "remote_config.json";
  static constexpr std::size_t kMaxUrlLength = 2048;

  enum class Kind { DataFolderFile, File, Http, Invalid };

  /// "" names the data folder's file, "http://…" a URL, text with another scheme is Invalid, anything else
  /// is a file path.
  static RemoteSource FromText(std::string_view text);

  struct Body {
    std::optional<std::string> bytes;
    /// Why there are no bytes.
    std::string error;
  };
  /// Reads the whole source; blocking, so call it on a worker thread. More than `maxBytes` is an error; a
  /// stop request on `stop` ends an HTTP transfer at once, as an error.
  Body Read(std::size_t maxBytes, double timeoutSeconds, std::stop_token stop) const;

  Kind kind() const { return kind_; }
  /// Why an Invalid source was refused.
  const std::string& invalidReason() const { return invalidReason_; }
  /// For log lines: the path, or the URL without its credentials and query (either may carry a key); cut
  /// and escaped.
  std::string Describe() const;

 private:
  Body ReadFile(const std::filesystem::path& path, std::size_t maxBytes) const;
  Body ReadHttp(std::size_t maxBytes, double timeoutSeconds, std::stop_token stop) const;

  Kind kind_ = Kind::DataFolderFile;
  std::string text_;
  std::string invalidReason_;
};

}  // namespace sdk::remoteconfig
