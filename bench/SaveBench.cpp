// Save latency: AtomicFile::Write against a bare write+fsync+rename of the same bytes, and the cost of
// encoding and decoding a small record graph. Run from a folder on a real disk: the temp folder follows
// TMPDIR.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/RecordFile.h"

namespace {

namespace fs = std::filesystem;

// A fresh directory under the temp folder, removed with its contents when the object goes out of
// scope, so each call of a write benchmark starts without files of an earlier one.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (fs::temp_directory_path() / "stuntline-bench-XXXXXX").string();
    // mkdtemp replaces the six X's inside the string itself, so the pattern holds the real folder
    // name only after the call.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~BenchFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  // A copy would remove the same folder a second time, while the other owner may still be writing
  // into it.
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// 20 KiB of lowercase letters, the same on every call, so both write benchmarks store identical
// bytes. 7919 leaves 15 when divided by 26, so the text starts a, p, e.
std::string Payload() {
  std::string bytes(20 * 1024, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>('a' + (i * 7919) % 26);
  return bytes;
}

struct Item {
  std::string id;
  int price = 0;
  bool owned = false;
};
STUNTLINE_RECORD(Item, "ItemData", id, price, owned)

struct Profile {
  std::string name = "YOU";
  std::vector<int> playCounts;
};
STUNTLINE_RECORD(Profile, "UserData", name, playCounts)

struct Game {
  // The fields hold records in three ways: one behind a shared pointer, a vector by value and a
  // vector of shared pointers.
  std::shared_ptr<Profile> userData;
  std::vector<Item> vehicleDatas;
  std::vector<std::shared_ptr<Item>> wheelDatas;
};
STUNTLINE_RECORD(Game, "GameData", userData, vehicleDatas, wheelDatas)

Game SmallGraph() {
  Game g;
  // The parentheses matter: (10, 3) makes ten counts of 3, where braces would make two counts, 10
  // and 3.
  g.userData = std::make_shared<Profile>(Profile{"Ada", std::vector<int>(10, 3)});
  for (int i = 0; i < 20; ++i) g.vehicleDatas.push_back({"car_" + std::to_string(i), i * 100, i % 2 == 0});
  for (int i = 0; i < 10; ++i)
    g.wheelDatas.push_back(std::make_shared<Item>(Item{"wheel_" + std::to_string(i)}));
  return g;
}

void BM_AtomicFileWrite(benchmark::State& state) {
  BenchFolder folder;
  const fs::path file = folder.path() / "save.json";
  const std::string bytes = Payload();
  for (auto _ : state) {
    if (!engine::AtomicFile::Write(file, bytes)) state.SkipWithError("write failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_AtomicFileWrite)->Unit(benchmark::kMicrosecond);

// The baseline: the temp file lies in the same folder as the target, so the rename stays within
// one file system and replaces the old file in one step.
void BM_RawWriteFsyncRename(benchmark::State& state) {
  BenchFolder folder;
  const fs::path file = folder.path() / "save.json";
  const fs::path temp = folder.path() / "save.json.tmp";
  const std::string bytes = Payload();
  for (auto _ : state) {
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // A short write counts as a failure, and the fsync runs only after a full one. It comes before
    // the rename so that the final name never points at data not yet flushed.
    bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
              ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!ok || std::rename(temp.c_str(), file.c_str()) != 0) state.SkipWithError("write failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_RawWriteFsyncRename)->Unit(benchmark::kMicrosecond);

void BM_RecordFileEncode(benchmark::State& state) {
  const Game graph = SmallGraph();
  for (auto _ : state) benchmark::DoNotOptimize(engine::RecordFile::Encode(graph));
  state.counters["bytes"] = static_cast<double>(engine::RecordFile::Encode(graph).size());
}
BENCHMARK(BM_RecordFileEncode);

// Encoding happens once, before the loop, so only the decoding is timed.
void BM_RecordFileDecode(benchmark::State& state) {
  const std::string bytes = engine::RecordFile::Encode(SmallGraph());
  for (auto _ : state) benchmark::DoNotOptimize(engine::RecordFile::Decode<Game>(bytes));
}
BENCHMARK(BM_RecordFileDecode);

}  // namespace
