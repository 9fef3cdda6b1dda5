// What a soak measures after each level (resident memory, the level's mean frame time, the data folder's
// saves and event logs, what the stand-ins keep), written as CSV, and the bounds a long run must stay in.
#pragma once

#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "sdk/EventLog.h"

namespace soak {

struct LevelFigures {
  /// 1 for the first level played.
  int index = 0;
  std::string level;
  /// "completed" or "failed".
  std::string outcome;
  /// Game time driven in the level, and the mean wall and CPU (this thread's) time of those frames.
  double playedSeconds = 0;
  double frameMicros = 0;
  double frameCpuMicros = 0;
  double residentMb = 0;
  /// What the allocator has handed out and not had back (0 where it does not say, under ASan).
  double heapMb = 0;
  /// The progress saves and preferences; the stand-ins' event logs apart.
  std::uintmax_t saveBytes = 0;
  std::uintmax_t eventLogBytes = 0;
  std::size_t recordedCalls = 0;
  std::size_t analyticsEvents = 0;
  std::size_t attributionEntries = 0;
};

/// Resident memory of this process, from /proc/self/statm; 0 when it cannot be read.
inline double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// CPU time this thread has used, in seconds: unlike wall time, not stretched by other work on the machine.
inline double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline double HeapInUseMb() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

/// The bytes of the files under `folder`: event logs (*.jsonl and those set aside, *.jsonl.1) into
/// `eventLogs`, the rest into `saves`.
inline void FolderBytes(const std::filesystem::path& folder, std::uintmax_t& saves,
                        std::uintmax_t& eventLogs) {
  saves = eventLogs = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error)) continue;
    const std::uintmax_t size = entry.file_size(error);
    if (error) continue;
    const bool eventLog = entry.path().filename().string().find(".jsonl") != std::string::npos;
    (eventLog ? eventLogs : saves) += size;
  }
}

inline bool WriteCsv(const std::filesystem::path& path, const std::vector<LevelFigures>& levels) {
  std::ofstream out(path);
  out << "index,level,outcome,played_s,frame_us,frame_cpu_us,rss_mb,heap_mb,save_bytes,event_log_bytes,"
         "recorded_calls,"
         "analytics_events,attribution_entries\n";
  for (const LevelFigures& l : levels)
    out << l.index << ',' << l.level << ',' << l.outcome << ',' << l.playedSeconds << ',' << l.frameMicros
        << ',' << l.frameCpuMicros << ',' << l.residentMb << ',' << l.heapMb << ',' << l.saveBytes << ','
        << l.eventLogBytes << ',' << l.recordedCalls << ',' << l.analyticsEvents << ','
        << l.attributionEntries << '\n';
  return static_cast<bool>(out.flush());
}

/// The bounds of a long run, measured against its reference level: the one at a fifth of the run (level
/// 100 of 500), by when every open level has been played and the process has warmed up.
struct SoakBounds {
  /// Trends are judged only over runs this long.
  static constexpr int kMinLevels = 50;
  /// The peak of resident memory after the reference level stays within this of its peak up to there.
  /// Peaks, not the reference level's own value: what a level leaves resident depends on the level (the
  /// city's last levels leave about 15 MB more than a jump level), and the first fifth plays each level.
  static constexpr double kResidentMb = 5;
  /// The last tenth of the run's frames against the tenth before the reference level, level by level, in
  /// CPU time (wall time on a shared machine swings with its load).
  static constexpr double kFrameDrift = 1.5;
  /// The saves after the reference level stay within this of their size there (counts that gain a digit).
  static constexpr std::uintmax_t kSaveBytes = 2048;
  /// The stand-ins' two event logs, each a full file set aside and one filling, at any level.
  static constexpr std::uintmax_t kEventLogBytes = 4 * (sdk::EventLog::kFileBytes + 4096);
};

/// Where a long run ended up against its reference level.
struct SoakTrends {
  std::size_t reference = 0;
  /// Peaks up to and including the reference level, and after it.
  double residentUpToReference = 0, residentMostAfter = 0;
  double heapUpToReference = 0, heapMostAfter = 0;
  /// Median over the levels played in both windows of (last tenth's mean frame CPU time) / (earlier
  /// tenth's).
  double frameDrift = 0;
  std::uintmax_t saveAtReference = 0, saveMostAfter = 0;
  /// The most the event logs came to at any level.
  std::uintmax_t eventLogMost = 0;
};

inline SoakTrends Trends(const std::vector<LevelFigures>& levels) {
  SoakTrends t;
  const std::size_t n = levels.size();
  if (n < SoakBounds::kMinLevels) return t;
  t.reference = n / 5 - 1;
  const LevelFigures& ref = levels[t.reference];
  t.saveAtReference = ref.saveBytes;
  for (const LevelFigures& level : levels) t.eventLogMost = std::max(t.eventLogMost, level.eventLogBytes);
  for (std::size_t i = 0; i <= t.reference; ++i) {
    t.residentUpToReference = std::max(t.residentUpToReference, levels[i].residentMb);
    t.heapUpToReference = std::max(t.heapUpToReference, levels[i].heapMb);
  }
  for (std::size_t i = t.reference + 1; i < n; ++i) {
    t.residentMostAfter = std::max(t.residentMostAfter, levels[i].residentMb);
    t.heapMostAfter = std::max(t.heapMostAfter, levels[i].heapMb);
    t.saveMostAfter = std::max(t.saveMostAfter, levels[i].saveBytes);
  }
  // Levels differ in their frame cost, so each level is compared with itself.
  struct Windows {
    double early = 0, late = 0;
    int earlyCount = 0, lateCount = 0;
  };
  std::map<std::string, Windows> byLevel;
  for (std::size_t i = n / 10; i <= t.reference; ++i) {
    byLevel[levels[i].level].early += levels[i].frameCpuMicros;
    ++byLevel[levels[i].level].earlyCount;
  }
  for (std::size_t i = n - n / 10; i < n; ++i) {
    byLevel[levels[i].level].late += levels[i].frameCpuMicros;
    ++byLevel[levels[i].level].lateCount;
  }
  std::vector<double> ratios;
  for (const auto& [level, w] : byLevel)
    if (w.earlyCount > 0 && w.lateCount > 0 && w.early > 0)
      ratios.push_back((w.late / w.lateCount) / (w.early / w.earlyCount));
  if (!ratios.empty()) {
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    t.frameDrift = ratios[ratios.size() / 2];
  }
  return t;
}

}  // namespace soak
