// Entry point of the stuntline binary.
#include <cstdio>

int main() {
  std::printf("stuntline %s\n", STUNTLINE_VERSION);
  return 0;
}
