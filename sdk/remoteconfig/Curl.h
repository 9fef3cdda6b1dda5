// libcurl, opened on the first http:// read instead of linked: its TLS, Kerberos and LDAP dependencies
// would cost every start of the game, and most runs read their remote settings from a file.
#pragma once

#include <curl/curl.h>

#include <string>

namespace sdk::remoteconfig {

/// The entry points the remote source uses, resolved from the shared library.
struct CurlApi {
  decltype(&curl_global_init) global_init;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_poll) multi_poll;
  decltype(&curl_multi_wakeup) multi_wakeup;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_multi_strerror) multi_strerror;
  decltype(&curl_multi_cleanup) multi_cleanup;
};

/// Opens libcurl and runs its global set-up once, from any thread; the library stays loaded for the
/// process. Null when it cannot be opened, with the reason in `error`.
const CurlApi* Curl(std::string& error);

}  // namespace sdk::remoteconfig
