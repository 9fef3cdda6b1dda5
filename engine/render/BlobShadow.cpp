/*
 * Keeps one process-wide list of enabled blob shadows, created on first use.
 */
#include "engine/render/BlobShadow.h"

namespace engine {

LiveList<BlobShadow>& BlobShadow::Live() {
  static LiveList<BlobShadow> live;
  return live;
}

}  // namespace engine
